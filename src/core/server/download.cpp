#include "download.h"

#include "controller/received_progress_controller.h"
#include "ext/translations.h"
#include "main/service_registry.h"
#include "platform/platform.h"
#include "platform/user_interface.h"
#include "server/api_client.h"
#include "utils/download_paths.h"
#include "utils/guard.h"
#include "utils/util.h"

#include <QFileInfo>

namespace Download {
namespace {
bool s_running = false;
bool s_lookAgain = false;

bool isDue(SendStatus status)
{
    return status == SendStatus::idle || status == SendStatus::sending;
}

// Enough room for the rest of the file? With no volume known, the check is skipped.
QCoro::Task<bool> hasRoomFor(const FileBean &file)
{
    const std::optional<qint64> free = DownloadPaths::availableSpace();
    if (!free) {
        Util::writeLog(QStringLiteral("free space unknown, not checked for ") + file.fileName);
        co_return true;
    }
    const QFileInfo partial(DownloadPaths::partialFilePath(file));
    const qint64 existing = partial.isFile() ? partial.size() : 0;
    if (file.fileSize - existing <= *free)
        co_return true;
    co_await Platform::ui().showTipDialog(
        Translations::text(Util::isDesktop() ? "dlg.overLimit2" : "dlg.overLimit3"));
    co_return false;
}

// Walks the table once; false when the walk must end the loop (pause, no room).
QCoro::Task<bool> walkTable()
{
    auto &table = ServiceRegistry::find<ReceivedProgressController>();
    QStringList ids;
    for (const ProgressFileBean &entry : table.progressFiles().values())
        ids << entry.fileBean.fileId;
    for (const QString &id : ids) {
        const ProgressFileBean *entry = table.progressFiles().find(id);
        if (!entry || !isDue(entry->sendStatus))
            continue;
        const FileBean file = entry->fileBean;
        const bool room = co_await hasRoomFor(file);
        if (!room)
            co_return false;
        const std::optional<int> result = co_await ApiClient::download(file, table.ip());
        if (!table.progressFiles().contains(id))
            continue; // a new batch replaced the table meanwhile
        if (!result)
            co_return false;
        if (*result == 600) {
            table.updateStatus(id, SendStatus::cancel);
        } else if (*result == 602) {
            table.updateStatus(id, SendStatus::fail);
            // A disk that filled up while the file was written: the user is told, as for a
            // file that would not have fitted, and the rest waits for room to be made.
            const bool roomLeft = co_await hasRoomFor(file);
            if (!roomLeft)
                co_return false;
        } else if (*result == 601) {
            table.updateStatus(id, SendStatus::pause);
            co_return false;
        }
    }
    co_return true;
}

QCoro::Task<> runLoop()
{
    s_running = true;
    try {
        do {
            s_lookAgain = false;
            const bool walkedThrough = co_await walkTable();
            if (!walkedThrough && !s_lookAgain)
                break;
        } while (s_lookAgain);
    } catch (...) {
        s_running = false;
        Q_EMIT loopEvents().stopped();
        throw;
    }
    s_running = false;
    Q_EMIT loopEvents().stopped();
}
} // namespace

void startDownload()
{
    // One loop at a time, so two never append to the same file; a start while it runs
    // makes it look at the table again when it is through.
    if (s_running) {
        s_lookAgain = true;
        return;
    }
    Guard::spawn(runLoop());
}

LoopEvents &loopEvents()
{
    static LoopEvents events;
    return events;
}

bool isRunning()
{
    return s_running;
}

} // namespace Download
