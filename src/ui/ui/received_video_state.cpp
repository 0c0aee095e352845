#include "received_video_state.h"

#include "controller/auto_close_controller.h"
#include "controller/note_controller.h"
#include "controller/persistence_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/transfer_result_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "platform/platform.h"
#include "platform/system_services.h"
#include "server/api_client.h"
#include "server/download.h"
#include "utils/dlg_util.h"
#include "utils/download_paths.h"
#include "utils/format_util.h"
#include "utils/guard.h"
#include "utils/util.h"

#include <QCoroTimer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using namespace std::chrono_literals;

namespace {
ReceivedProgressController &table()
{
    return ServiceRegistry::find<ReceivedProgressController>();
}

AutoCloseController &autoClose()
{
    return ServiceRegistry::find<AutoCloseController>();
}

void openOrSay(const QString &path)
{
    if (!Platform::system().openUrl(QUrl::fromLocalFile(path)))
        DlgUtil::instance().showCustomToast(Translations::text("page.select.openFileFail"));
}

// The received copy: the history's record of the file, else the batch's entry.
QString localPathOf(const QString &fileId)
{
    const ProgressFileBean *entry = table().progressFiles().find(fileId);
    if (!entry)
        return {};
    return ServiceRegistry::find<NoteController>().findNote(entry->fileBean).filePath;
}

// Still waiting or moving: what a pause or a cancel may change. A file that was
// written out in the meantime keeps its end.
bool isOpen(SendStatus status)
{
    return status == SendStatus::idle || status == SendStatus::sending || status == SendStatus::pause;
}

// Sets the status here and tells the sender; the answer is not used, the status here
// stands either way. The stopped download may have set it already.
QCoro::Task<> setAndReport(QString fileId, SendStatus status)
{
    const ProgressFileBean *found = table().progressFiles().find(fileId);
    if (!found || (!isOpen(found->sendStatus) && found->sendStatus != status))
        co_return;
    table().updateStatus(fileId, status);
    ProgressFileBean entry = *table().progressFiles().find(fileId);
    entry.sendStatus = status;
    QStringList sender;
    sender << table().ip();
    co_await ApiClient::syncProgressInfo(sender, entry, false);
}
} // namespace

ReceivedVideoState::ReceivedVideoState(QObject *parent)
    : QObject(parent)
{
    connect(&ServiceRegistry::find<TransferResultController>(), &TransferResultController::isTransferChanged,
        this, &ReceivedVideoState::onTransferChanged);
    connect(
        &autoClose(), &AutoCloseController::closePageChanged, this, &ReceivedVideoState::onClosePageChanged);
}

void ReceivedVideoState::initState()
{
    autoClose().init();
}

QString ReceivedVideoState::summary(int fileCount, qint64 totalSize, double remainingTime)
{
    return Translations::text("page.send.countPrefix", fileCount) + QStringLiteral("  ")
        + Util::formatFileSize(totalSize) + QStringLiteral("  ")
        + Translations::text("page.received.timePrefix", Util::formatDuration(remainingTime));
}

void ReceivedVideoState::onTransferChanged()
{
    if (ServiceRegistry::find<TransferResultController>().isTransfer())
        return;
    if (ServiceRegistry::find<Navigator>().currentRoute() != Routes::receivedVideoPage)
        return;
    if (!ServiceRegistry::find<PersistenceController>().isAutoClose())
        return;
    // After the frame that shows the ended transfer, so the closing buttons are drawn
    // before they start counting.
    QMetaObject::invokeMethod(
        &autoClose(), [] { autoClose().startAutoClose(); }, Qt::QueuedConnection);
}

void ReceivedVideoState::onClosePageChanged()
{
    const bool closePage = autoClose().closePage();
    auto &navigator = ServiceRegistry::find<Navigator>();
    Util::writeLog(QStringLiteral("received auto close,curRoute=") + navigator.currentRoute()
        + QStringLiteral(",closePage=") + (closePage ? QStringLiteral("true") : QStringLiteral("false")));
    // Another screen on top keeps this one: closing would pop that screen instead.
    if (!closePage || navigator.currentRoute() != Routes::receivedVideoPage)
        return;
    autoClose().closeTimer();
    navigator.pop();
}

void ReceivedVideoState::clickPauseVideo(const QString &fileId)
{
    Guard::spawn(pause(fileId));
}

QCoro::Task<> ReceivedVideoState::pause(QString fileId)
{
    table().cancelDownload(QStringLiteral("pause"));
    // The download ends on its own turn; the row follows once it had time to stop.
    co_await QCoro::sleepFor(300ms);
    co_await setAndReport(fileId, SendStatus::pause);
}

void ReceivedVideoState::clickResumeVideo(const QString &fileId)
{
    Guard::spawn(resume(fileId));
}

QCoro::Task<> ReceivedVideoState::resume(QString fileId)
{
    const ProgressFileBean *found = table().progressFiles().find(fileId);
    if (!found || found->sendStatus != SendStatus::pause)
        co_return;
    table().updateStatus(fileId, SendStatus::sending);
    Download::startDownload();
    ProgressFileBean entry = *table().progressFiles().find(fileId);
    QStringList sender;
    sender << table().ip();
    co_await ApiClient::syncProgressInfo(sender, entry, false);
}

void ReceivedVideoState::clickDeleteVideo(const QString &fileId)
{
    Guard::spawn(cancelTask(fileId));
}

QCoro::Task<> ReceivedVideoState::cancelTask(QString fileId)
{
    const int choice = co_await DlgUtil::instance().showDelTaskDialog(true);
    if (choice != DlgUtil::deleteRecord && choice != DlgUtil::deleteRecordAndFile)
        co_return;
    const ProgressFileBean *found = table().progressFiles().find(fileId);
    if (!found)
        co_return;
    const FileBean file = found->fileBean;
    const SendStatus now = found->sendStatus;
    if (now == SendStatus::sending) {
        table().cancelDownload(QStringLiteral("cancel"));
        co_await QCoro::sleepFor(300ms);
        co_await setAndReport(fileId, SendStatus::cancel);
    } else if (now == SendStatus::idle) {
        co_await setAndReport(fileId, SendStatus::cancel);
    } else if (now == SendStatus::pause) {
        co_await setAndReport(fileId, SendStatus::cancel);
        // The loop stopped at this file; it goes on with the next waiting one.
        Download::startDownload();
    }
    if (choice != DlgUtil::deleteRecordAndFile)
        co_return;
    // What was saved lies in the file's partial copy until it is complete. The file of
    // the same name in the folder may be another one received earlier: it stays.
    const QString partial = DownloadPaths::partialFilePath(file);
    // Late enough for the stopped download to have closed its file.
    co_await QCoro::sleepFor(1s);
    if (QFileInfo(partial).isFile())
        QFile::remove(partial);
}

void ReceivedVideoState::clickPlayVideo(const QString &fileId)
{
    openOrSay(localPathOf(fileId));
}

void ReceivedVideoState::clickOpenDir(const QString &fileId)
{
    openOrSay(QFileInfo(localPathOf(fileId)).absolutePath());
}

void ReceivedVideoState::clickReConnect()
{
    Guard::spawn([]() -> QCoro::Task<> { co_await DlgUtil::instance().showConnectDialog(); }());
}

void ReceivedVideoState::clickBack()
{
    ServiceRegistry::find<Navigator>().pop();
    autoClose().closeTimer();
}

void ReceivedVideoState::clickComeToNote()
{
    autoClose().closeTimer();
    ServiceRegistry::find<NoteController>().updateTab(true);
    ServiceRegistry::find<Navigator>().pushReplacementNamed(Routes::notePage);
}
