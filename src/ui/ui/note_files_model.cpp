/*
 * Shows the history records of the tab the note controller marks as selected. The constructor
 * subscribes to tab switches, to each list's change signal, and to language changes. reload
 * rereads the tab flag and copies that tab's list, resetting the model. data builds the display
 * strings from each stored FileBean, with the info line's translation key chosen by the tab.
 */
#include "note_files_model.h"

#include "controller/note_controller.h"
#include "ext/translations.h"
#include "utils/format_util.h"

namespace {
NoteController &notes()
{
    return ServiceRegistry::find<NoteController>();
}
} // namespace

NoteFilesModel::NoteFilesModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(&notes(), &NoteController::isReceivedTabChanged, this, &NoteFilesModel::reload);
    // A change to the hidden tab's list is ignored, since its rows are not shown; a tab switch
    // reloads anyway.
    connect(&notes(), &NoteController::receivedFilesChanged, this, [this] {
        if (notes().isReceivedTab())
            reload();
    });
    connect(&notes(), &NoteController::sendFilesChanged, this, [this] {
        if (!notes().isReceivedTab())
            reload();
    });
    // The info line is written in the current language.
    connect(&Translations::instance(), &Translations::languageChanged, this, &NoteFilesModel::reload);
    // This does the same as reload but without the reset signals, because no view can be attached
    // during construction.
    m_received = notes().isReceivedTab();
    m_rows = m_received ? notes().receivedFiles() : notes().sendFiles();
}

void NoteFilesModel::reload()
{
    const int before = count();
    beginResetModel();
    // m_received is refreshed together with m_rows, so InfoTextRole picks the key that matches the
    // rows.
    m_received = notes().isReceivedTab();
    m_rows = m_received ? notes().receivedFiles() : notes().sendFiles();
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

QString NoteFilesModel::formatDateTime(const QDateTime &time)
{
    // Seconds are dropped; minutes are the finest unit shown.
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

int NoteFilesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant NoteFilesModel::data(const QModelIndex &index, int role) const
{
    // This rejects out-of-range and child indexes before at(), which expects a valid row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FileBean &file = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case FileNameRole:
        return file.fileName;
    case FilePathRole:
        return file.filePath;
    case FileFormatRole:
        return file.fileFormat;
    case DurationRole:
        return file.duration;
    case IsAudioRole:
        // The audio and video flags are decided from the file path, not from the stored
        // fileFormat.
        return Util::isAudio(file.filePath);
    case IsVideoRole:
        return Util::isVideo(file.filePath);
    case InfoTextRole:
        return Translations::text(m_received ? "page.select.fileInfoReceived" : "page.select.fileInfoSend",
            Util::formatFileSize(file.fileSize), file.fileFormat, formatDateTime(file.localDateTime()));
    case ShortInfoRole:
        // Two spaces separate the size and the time.
        return Util::formatFileSize(file.fileSize) + QStringLiteral("  ")
            + formatDateTime(file.localDateTime());
    default:
        return {};
    }
}

QHash<int, QByteArray> NoteFilesModel::roleNames() const
{
    return {
        { FileNameRole, "fileName" },
        { FilePathRole, "filePath" },
        { FileFormatRole, "fileFormat" },
        { DurationRole, "duration" },
        { IsAudioRole, "isAudio" },
        { IsVideoRole, "isVideo" },
        { InfoTextRole, "infoText" },
        { ShortInfoRole, "shortInfo" },
    };
}
