/*
 * Keeps one progress entry per file of a batch and derives the batch-wide figures from those
 * entries. startTable seeds the table and the totals; updateStatus and updateProgress change one
 * entry, then count recomputes the mean progress and the remaining time, and restore announces
 * that entry. Every setter goes through assign, so each property signal fires only on an actual
 * change. updateFlags hands the side and the unfinished count to the device-wide
 * TransferResultController.
 */
#include "progress_table_controller.h"

#include "controller/transfer_result_controller.h"

namespace {
constexpr double mebibyte = 1024.0 * 1024.0;

// Stores the value and emits the given signal through a pointer to member, but only when the value
// differs, so a repeated identical report notifies no one; doubles compare exactly.
template<class T, class Signal>
void assign(ProgressTableController *owner, T &field, const T &value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(owner->*changed)();
}
} // namespace

void ProgressTableController::startTable(const SendFilesBean &batch)
{
    // The speed is reset before the remaining time is computed below, so the first estimate
    // assumes 1 MiB/s: 10485760 bytes in total gives 10 seconds.
    setSpeed(1.0);
    setDeviceName(batch.deviceName);
    setProgress(0.0);
    setFileCount(int(batch.fileBeans.size()));

    // Built apart and assigned whole, so listeners never see a half-filled table.
    ProgressFileMap table;
    qint64 total = 0;
    for (const FileBean &file : batch.fileBeans) {
        ProgressFileBean entry;
        entry.fileBean = file;
        table.insert(file.fileId, entry);
        total += file.fileSize;
    }
    setTotalSize(total);
    setRemainingTime(double(total) / mebibyte / m_speed);
    m_progressFiles = table;
    // The empty id tells listeners that the whole table was replaced.
    Q_EMIT progressFilesChanged(QString());
    updateFlags();
}

void ProgressTableController::updateStatus(const QString &fileId, SendStatus status)
{
    // The status changes first because it decides which entries count and which are unfinished;
    // updateFlags runs last so the flags see the new status.
    m_progressFiles[fileId].sendStatus = status;
    count();
    restore(fileId);
    updateFlags();
}

void ProgressTableController::updateProgress(const QString &fileId, double value, std::optional<double> speed)
{
    ProgressFileBean &entry = m_progressFiles[fileId];
    // Without a reported speed, the current speed is kept.
    const double newSpeed = speed.value_or(m_speed);
    entry.progress = value;
    entry.speed = newSpeed;
    // The speed is set before count so the remaining time uses it.
    setSpeed(newSpeed);
    setCurrentFileId(fileId);
    count();
    restore(fileId);
}

int ProgressTableController::getProgressFilesSize() const
{
    int unfinished = 0;
    for (const ProgressFileBean &entry : m_progressFiles.values()) {
        if (isUnfinished(entry.sendStatus))
            ++unfinished;
    }
    return unfinished;
}

void ProgressTableController::count()
{
    int n = 0;
    double p = 0.0;
    double remainingBytes = 0.0;
    for (const ProgressFileBean &entry : m_progressFiles.values()) {
        // Entries that isCountedInTotals rejects add to neither the mean nor the remaining bytes.
        if (!isCountedInTotals(entry.sendStatus))
            continue;
        ++n;
        p += entry.progress;
        remainingBytes += (1.0 - entry.progress) * double(entry.fileBean.fileSize);
    }
    // An unweighted mean of the per-file fractions: files at 0.5 and 1.0 give 0.75 whatever their
    // sizes; with no counted file the result is 0.
    setProgress(n == 0 ? 0.0 : p / n);
    // A 2 MiB file at 0.25 leaves 1.5 MiB; at 0.5 MiB/s that gives 3 seconds.
    setRemainingTime(remainingBytes / mebibyte / m_speed);
}

void ProgressTableController::updateFlags()
{
    // Both tables write to the same service, so the flags show the side that called last.
    ServiceRegistry::find<TransferResultController>().updateData(isReceivingSide(), getProgressFilesSize());
}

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
