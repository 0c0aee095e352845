#include "progress_table_controller.h"

namespace {
template<class T, class Signal>
void assign(ProgressTableController *owner, T &field, const T &value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(owner->*changed)();
}
} // namespace

void ProgressTableController::setDeviceName(const QString &value)
{
    assign(this, m_deviceName, value, &ProgressTableController::deviceNameChanged);
}

void ProgressTableController::setProgress(double value)
{
    assign(this, m_progress, value, &ProgressTableController::progressChanged);
}

void ProgressTableController::setFileCount(int value)
{
    assign(this, m_fileCount, value, &ProgressTableController::fileCountChanged);
}

void ProgressTableController::setTotalSize(qint64 value)
{
    assign(this, m_totalSize, value, &ProgressTableController::totalSizeChanged);
}

void ProgressTableController::setRemainingTime(double value)
{
    assign(this, m_remainingTime, value, &ProgressTableController::remainingTimeChanged);
}

void ProgressTableController::setSpeed(double value)
{
    assign(this, m_speed, value, &ProgressTableController::speedChanged);
}

void ProgressTableController::setCurrentFileId(const QString &value)
{
    assign(this, m_currentFileId, value, &ProgressTableController::currentFileIdChanged);
}
