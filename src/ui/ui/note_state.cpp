/*
 * Implements the history screen's actions on records named by file path. Lookups search the list
 * of the tab the note controller has selected. Files and folders are opened through the platform's
 * openUrl, with a toast on failure. Deleting runs as a detached coroutine that asks first, then
 * removes the record and, on the received tab, the file when that was chosen.
 */
#include "note_state.h"

#include "controller/note_controller.h"
#include "ext/translations.h"
#include "platform/platform.h"
#include "platform/system_services.h"
#include "utils/dlg_util.h"
#include "utils/download_paths.h"
#include "utils/guard.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
NoteController &notes()
{
    return ServiceRegistry::find<NoteController>();
}

void openOrSay(const QString &path)
{
    if (!Platform::system().openUrl(QUrl::fromLocalFile(path)))
        DlgUtil::instance().showCustomToast(Translations::text("page.select.openFileFail"));
}

bool existsOrSay(const QString &path)
{
    if (QFileInfo(path).isFile())
        return true;
    DlgUtil::instance().showCustomToast(Translations::text("toast.fileNoExist"));
    return false;
}
} // namespace

std::optional<FileBean> NoteState::record(const QString &path)
{
    // A path that exists only in the other tab's list gives nullopt.
    const QList<FileBean> &shown = notes().isReceivedTab() ? notes().receivedFiles() : notes().sendFiles();
    for (const FileBean &file : shown) {
        if (file.filePath == path)
            return file;
    }
    return std::nullopt;
}

void NoteState::clickReceivedTab()
{
    // updateTab is skipped when the tab is already selected, so a repeated click sends no change.
    if (!notes().isReceivedTab())
        notes().updateTab(true);
}

void NoteState::clickSendTab()
{
    if (notes().isReceivedTab())
        notes().updateTab(false);
}

void NoteState::clickPlayVideo(const QString &path)
{
    if (existsOrSay(path))
        openOrSay(path);
}

void NoteState::clickFileInfo(const QString &path)
{
    if (const auto file = record(path))
        DlgUtil::instance().showFileInfoDialog(*file);
}

void NoteState::clickSaveVideo(const QString &path)
{
    if (!existsOrSay(path))
        return;
    // Only offered where the system has a photo library; there is none to save into here.
}

void NoteState::clickDeleteVideo(const QString &path)
{
    Guard::spawn(deleteRecord(path));
}

QCoro::Task<> NoteState::deleteRecord(QString path)
{
    // The tab is read before the dialog is awaited, so the answer applies to the tab that was
    // shown when the question was asked.
    const bool received = notes().isReceivedTab();
    const int choice = co_await DlgUtil::instance().showDelFileDialog(received);
    if (choice != DlgUtil::deleteRecord && choice != DlgUtil::deleteRecordAndFile)
        co_return;
    // The tab may have changed while the question was open: the record is looked up
    // in the list it was asked about.
    const QList<FileBean> &list = received ? notes().receivedFiles() : notes().sendFiles();
    const auto found
        = std::find_if(list.begin(), list.end(), [&](const FileBean &f) { return f.filePath == path; });
    if (found == list.end())
        co_return;
    // The record is copied before delNote, because removing it changes the list that found points
    // into.
    const FileBean file = *found;
    notes().delNote(file, received);
    // Only received records take their file along; sent records keep the file even when
    // deleteRecordAndFile was chosen. isFile skips a file that is already gone.
    if (received && choice == DlgUtil::deleteRecordAndFile && QFileInfo(path).isFile())
        QFile::remove(path);
}

void NoteState::clickOpenDir()
{
    // Unlike openOrSay, this does not check the result, so a failure shows no toast.
    Platform::system().openUrl(QUrl::fromLocalFile(DownloadPaths::getDefaultDestinationDirectory()));
}

void NoteState::clickOpenFolder(const QString &path)
{
    // absolutePath gives the folder that holds the file; the file itself need not exist.
    openOrSay(QFileInfo(path).absolutePath());
}
