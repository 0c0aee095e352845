#include "send_progress_model.h"

#include "controller/send_progress_controller.h"
#include "utils/format_util.h"
#include "video_thumbnail.h"

namespace {
SendProgressController &table()
{
    return ServiceRegistry::find<SendProgressController>();
}
} // namespace

SendProgressModel::SendProgressModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(&table(), &ProgressTableController::progressFilesChanged, this, &SendProgressModel::onChanged);
    m_rows = table().progressFiles().values();
}

void SendProgressModel::onChanged(const QString &fileId)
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

QString SendProgressModel::speedText(double speed)
{
    return QString::number(speed, 'f', 2) + QStringLiteral("MB/s");
}

QString SendProgressModel::progressText(double progress)
{
    return QString::number(progress * 100, 'f', 2) + QLatin1Char('%');
}

int SendProgressModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SendProgressModel::data(const QModelIndex &index, int role) const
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
    case FileFormatRole:
        return file.fileFormat;
    case FilePathRole:
        return file.filePath;
    case DurationRole:
        return file.duration;
    case SizeTextRole:
        return Util::formatFileSize(file.fileSize);
    case IsAudioRole:
        return Util::isAudio(file.filePath);
    case ThumbnailRole:
        return VideoThumbnail::cached(file.filePath);
    case StatusRole:
        return SendStatusText::transString(entry.sendStatus);
    case ProgressRole:
        return entry.progress;
    case WriteProgressRole:
        return entry.writeProgress;
    case SpeedTextRole:
        return speedText(entry.speed);
    case ProgressTextRole:
        return progressText(entry.progress);
    default:
        return {};
    }
}

QHash<int, QByteArray> SendProgressModel::roleNames() const
{
    return {
        { FileIdRole, "fileId" },
        { FileNameRole, "fileName" },
        { FileFormatRole, "fileFormat" },
        { FilePathRole, "filePath" },
        { DurationRole, "duration" },
        { SizeTextRole, "sizeText" },
        { IsAudioRole, "isAudio" },
        { ThumbnailRole, "thumbnail" },
        { StatusRole, "status" },
        { ProgressRole, "progress" },
        { WriteProgressRole, "writeProgress" },
        { SpeedTextRole, "speedText" },
        { ProgressTextRole, "progressText" },
    };
}
