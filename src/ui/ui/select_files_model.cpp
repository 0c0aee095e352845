/*
 * Shows the send batch's files to QML as a flat list model. The constructor copies the batch's
 * file list and subscribes to the batch's change signal, and each change replaces that copy
 * through a full model reset. Rows are read only from the copy, so drawing never reaches into the
 * controller.
 */
#include "select_files_model.h"

#include "controller/send_files_controller.h"
#include "utils/format_util.h"
#include "video_thumbnail.h"

SelectFilesModel::SelectFilesModel(QObject *parent)
    : QAbstractListModel(parent)
{
    auto &batch = ServiceRegistry::find<SendFilesController>();
    connect(&batch, &SendFilesController::sendFilesBeanChanged, this, &SelectFilesModel::reload);
    m_files = batch.sendFilesBean().fileBeans;
}

void SelectFilesModel::reload()
{
    // Kept so countChanged fires only when the row count really moves; a batch that goes from 3
    // files to a different 3 files emits nothing.
    const int before = count();
    // The batch changes as a whole (files put in front, one taken out), so the rows are
    // rebuilt rather than matched up.
    beginResetModel();
    m_files = ServiceRegistry::find<SendFilesController>().sendFilesBean().fileBeans;
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

int SelectFilesModel::rowCount(const QModelIndex &parent) const
{
    // Rows exist only at the top level, so any valid parent has no children.
    return parent.isValid() ? 0 : count();
}

QVariant SelectFilesModel::data(const QModelIndex &index, int role) const
{
    // An out-of-range or child index returns an empty QVariant before at() is reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FileBean &file = m_files.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case FileNameRole:
        return file.fileName;
    case FileIdRole:
        return file.fileId;
    case FileFormatRole:
        return file.fileFormat;
    case FileSizeRole:
        return file.fileSize;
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
    default:
        return {};
    }
}

QHash<int, QByteArray> SelectFilesModel::roleNames() const
{
    // These names replace Qt's default role names, so QML has no "display" name and reads the file
    // name as fileName.
    return {
        { FileIdRole, "fileId" },
        { FileNameRole, "fileName" },
        { FileFormatRole, "fileFormat" },
        { FileSizeRole, "fileSize" },
        { FilePathRole, "filePath" },
        { DurationRole, "duration" },
        { SizeTextRole, "sizeText" },
        { IsAudioRole, "isAudio" },
        { ThumbnailRole, "thumbnail" },
    };
}
