/*
 * Runs the send progress screen's actions against the shared SendProgressController table and
 * reports changes to the receiver through ApiClient. Pause and resume change the table only after
 * the receiver has accepted the new status. Cancel changes the table first and reports afterwards.
 * The constructor also ties the screen to the auto-close countdown: the end of a transfer starts
 * it, and its close signal pops the screen if the screen is still on top.
 */
#include "send_video_state.h"

#include "controller/auto_close_controller.h"
#include "controller/note_controller.h"
#include "controller/persistence_controller.h"
#include "controller/send_progress_controller.h"
#include "controller/transfer_result_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "platform/platform.h"
#include "platform/system_services.h"
#include "server/api_client.h"
#include "utils/dlg_util.h"
#include "utils/format_util.h"
#include "utils/guard.h"
#include "utils/util.h"

#include <QFileInfo>
#include <QUrl>

namespace {
SendProgressController &table()
{
    return ServiceRegistry::find<SendProgressController>();
}

AutoCloseController &autoClose()
{
    return ServiceRegistry::find<AutoCloseController>();
}

void openOrSay(const QString &path)
{
    // A failed open, whether of a file or a folder, ends in the same toast.
    if (!Platform::system().openUrl(QUrl::fromLocalFile(path)))
        DlgUtil::instance().showCustomToast(Translations::text("page.select.openFileFail"));
}

QCoro::Task<> report(ProgressFileBean entry)
{
    // The delivery result is not looked at.
    co_await ApiClient::syncProgressInfo(table().ipList(), entry, true);
}
} // namespace

SendVideoState::SendVideoState(QObject *parent)
    : QObject(parent)
{
    connect(&ServiceRegistry::find<TransferResultController>(), &TransferResultController::isTransferChanged,
        this, &SendVideoState::onTransferChanged);
    connect(&autoClose(), &AutoCloseController::closePageChanged, this, &SendVideoState::onClosePageChanged);
}

void SendVideoState::initState()
{
    autoClose().init();
}

QString SendVideoState::summary(int fileCount, qint64 totalSize, double remainingTime)
{
    // Three parts joined by two spaces: the item count, the formatted size, and the remaining
    // time.
    return Translations::text("page.send.countPrefix", fileCount) + QStringLiteral("  ")
        + Util::formatFileSize(totalSize) + QStringLiteral("  ")
        + Translations::text("page.received.timePrefix", Util::formatDuration(remainingTime));
}

void SendVideoState::onTransferChanged()
{
    // Only the change to not transferring matters. While a transfer still runs, or when auto-close
    // is off in the settings, nothing starts.
    if (ServiceRegistry::find<TransferResultController>().isTransfer())
        return;
    if (!ServiceRegistry::find<PersistenceController>().isAutoClose())
        return;
    // After the frame that shows the ended transfer, so the closing buttons are drawn
    // before they start counting.
    QMetaObject::invokeMethod(
        &autoClose(), [] { autoClose().startAutoClose(); }, Qt::QueuedConnection);
}

void SendVideoState::onClosePageChanged()
{
    const bool closePage = autoClose().closePage();
    auto &navigator = ServiceRegistry::find<Navigator>();
    // Every change is logged, including the ones that close nothing.
    Util::writeLog(QStringLiteral("send auto close,curRoute=") + navigator.currentRoute()
        + QStringLiteral(",closePage=") + (closePage ? QStringLiteral("true") : QStringLiteral("false")));
    // Another screen on top keeps this one: closing would pop that screen instead.
    if (!closePage || navigator.currentRoute() != Routes::sendVideoPage)
        return;
    // The countdown is stopped before popping, so it does not keep running once the screen is
    // gone.
    autoClose().closeTimer();
    navigator.pop();
}

void SendVideoState::clickPauseVideo(const QString &fileId)
{
    Guard::spawn(changeStatus(fileId, SendStatus::pause));
}

void SendVideoState::clickResumeVideo(const QString &fileId)
{
    Guard::spawn(changeStatus(fileId, SendStatus::sending));
}

QCoro::Task<> SendVideoState::changeStatus(QString fileId, SendStatus status)
{
    // A file no longer in the table ends the task with nothing sent.
    const ProgressFileBean *found = table().progressFiles().find(fileId);
    if (!found)
        co_return;
    // The table is told only once the receiver has it, so both sides stay alike; a lost
    // report leaves the row as it was.
    ProgressFileBean entry = *found;
    entry.sendStatus = status;
    const bool delivered = co_await ApiClient::syncProgressInfo(table().ipList(), entry, true);
    // The row may have been removed during the await, so it is looked up again before the status
    // is updated.
    if (delivered && table().progressFiles().contains(fileId))
        table().updateStatus(fileId, status);
}

void SendVideoState::clickDeleteVideo(const QString &fileId)
{
    Guard::spawn(cancelTask(fileId));
}

QCoro::Task<> SendVideoState::cancelTask(QString fileId)
{
    const int choice = co_await DlgUtil::instance().showDelTaskDialog(false);
    // Only the dialog's cancel answer stops here; any other answer goes on to cancel the file.
    if (choice == DlgUtil::cancel)
        co_return;
    const ProgressFileBean *found = table().progressFiles().find(fileId);
    if (!found)
        co_return;
    const SendStatus now = found->sendStatus;
    if (now != SendStatus::idle && now != SendStatus::sending && now != SendStatus::pause)
        co_return; // it ended while the question was open
    table().updateStatus(fileId, SendStatus::cancel);
    // The cancel stands here whether or not the receiver hears of it.
    Guard::spawn(report(*table().progressFiles().find(fileId)));
}

void SendVideoState::clickPlayVideo(const QString &path)
{
    openOrSay(path);
}

void SendVideoState::clickOpenDir(const QString &path)
{
    // Opens the folder holding the file: "/v/a.mp4" opens "/v".
    openOrSay(QFileInfo(path).absolutePath());
}

void SendVideoState::clickReConnect()
{
    DlgUtil::instance().showCodeDialog();
}

void SendVideoState::clickBack()
{
    // The countdown is stopped before leaving, as in onClosePageChanged.
    autoClose().closeTimer();
    ServiceRegistry::find<Navigator>().pop();
}

void SendVideoState::clickComeToNote()
{
    autoClose().closeTimer();
    ServiceRegistry::find<NoteController>().updateTab(false);
    ServiceRegistry::find<Navigator>().pushReplacementNamed(Routes::notePage);
}
