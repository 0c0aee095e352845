#include "received_progress_model.h"

#include "controller/received_progress_controller.h"
#include "utils/format_util.h"

namespace {
ReceivedProgressController &table()
{
    return ServiceRegistry::find<ReceivedProgressController>();
}
} // namespace

ReceivedProgressModel::ReceivedProgressModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(
        &table(), &ProgressTableController::progressFilesChanged, this, &ReceivedProgressModel::onChanged);
    m_rows = table().progressFiles().values();
}

void ReceivedProgressModel::onChanged(const QString &fileId)
{
    const QList<ProgressFileBean> &now = table().progressFiles().values();
    if (!fileId.isEmpty() && now.size() == m_rows.size()) {
        for (qsizetype row = 0; row < m_rows.size(); ++row) {
            if (m_rows.at(row).fileBean.fileId != fileId)
                continue;
            if (now.at(row).fileBean.fileId != fileId)
                break; // the table moved under us; rebuild
            m_rows[row] = now.at(row);
            Q_EMIT dataChanged(index(int(row)), index(int(row)));
            return;
        }
    }
    const int before = count();
    beginResetModel();
    m_rows = now;
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

int ReceivedProgressModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ReceivedProgressModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProgressFileBean &entry = m_rows.at(index.row());
    const FileBean &file = entry.fileBean;
    switch (role) {
    case Qt::DisplayRole:
    case FileNameRole:
        return file.fileName;
    case FileIdRole:
        return file.fileId;
    case FilePathRole:
        return file.filePath;
    case FileFormatRole:
        return file.fileFormat;
    case SizeTextRole:
        return Util::formatFileSize(file.fileSize);
    case IsAudioRole:
        return Util::isAudio(file.fileName);
    case DurationRole:
        return file.duration;
    case StatusRole:
        return SendStatusText::transString(entry.sendStatus);
    case ProgressRole:
        return entry.progress;
    case WriteProgressRole:
        return entry.writeProgress;
    case SpeedTextRole:
        return QString::number(entry.speed, 'f', 2) + QStringLiteral("MB/s");
    case ProgressTextRole:
        return QString::number(entry.progress * 100, 'f', 2) + QLatin1Char('%');
    case WriteTextRole:
        return QString::number(entry.writeProgress * 100, 'f', 0) + QLatin1Char('%');
    default:
        return {};
    }
}

QHash<int, QByteArray> ReceivedProgressModel::roleNames() const
{
    return {
        { FileIdRole, "fileId" },
        { FileNameRole, "fileName" },
        { FilePathRole, "filePath" },
        { FileFormatRole, "fileFormat" },
        { SizeTextRole, "sizeText" },
        { IsAudioRole, "isAudio" },
        { DurationRole, "duration" },
        { StatusRole, "status" },
        { ProgressRole, "progress" },
        { WriteProgressRole, "writeProgress" },
        { SpeedTextRole, "speedText" },
        { ProgressTextRole, "progressText" },
        { WriteTextRole, "writeText" },
    };
}
