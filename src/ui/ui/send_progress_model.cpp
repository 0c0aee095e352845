/*
 * Presents SendProgressController's table to QML as rows. The ProgressRowsModel base is built on
 * that controller and supplies the rows. This class turns each ProgressFileBean into the values
 * the send progress screen draws, with speed, progress and size formatted as text.
 */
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
    : ProgressRowsModel(table(), parent)
{ }

QString SendProgressModel::speedText(double speed)
{
    // Two decimals and no space: 12.3456 gives "12.35MB/s".
    return QString::number(speed, 'f', 2) + QStringLiteral("MB/s");
}

QString SendProgressModel::progressText(double progress)
{
    // Progress is a fraction, so 0.4567 gives "45.67%".
    return QString::number(progress * 100, 'f', 2) + QLatin1Char('%');
}

QVariant SendProgressModel::data(const QModelIndex &index, int role) const
{
    // An invalid or child index returns an empty QVariant before rowAt is touched.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProgressFileBean &entry = rowAt(index.row());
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
        // The status goes out as its text from SendStatusText::transString, not as the enum value.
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
    // These names replace Qt's defaults, so QML has no "display" name. There is no raw size role
    // here, only sizeText.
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
