/*
 * Fills the receiver's progress screen from the rows kept by ProgressRowsModel, which it binds to
 * the registry's ReceivedProgressController. data reads each row's ProgressFileBean and formats
 * the text roles. roleNames gives the names QML uses for them.
 */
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
    : ProgressRowsModel(table(), parent)
{ }

QVariant ReceivedProgressModel::data(const QModelIndex &index, int role) const
{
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
    case FilePathRole:
        return file.filePath;
    case FileFormatRole:
        return file.fileFormat;
    case SizeTextRole:
        return Util::formatFileSize(file.fileSize);
    case IsAudioRole:
        // Audio is decided here from the file name, not the path.
        return Util::isAudio(file.fileName);
    case DurationRole:
        return file.duration;
    case StatusRole:
        // SendStatusText::transString turns the row's status into its text.
        return SendStatusText::transString(entry.sendStatus);
    case ProgressRole:
        return entry.progress;
    case WriteProgressRole:
        return entry.writeProgress;
    case SpeedTextRole:
        // The speed is printed with two decimals: 12.346 gives "12.35MB/s".
        return QString::number(entry.speed, 'f', 2) + QStringLiteral("MB/s");
    case ProgressTextRole:
        // progress is a fraction: 0.4567 times 100 gives "45.67%".
        return QString::number(entry.progress * 100, 'f', 2) + QLatin1Char('%');
    case WriteTextRole:
        // No decimals are kept, and the value rounds rather than truncates: 0.456 gives "46%".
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
