/*
 * Implements the main screen's actions. initState makes its start-up calls in order and launches
 * the start-config request as a detached coroutine. Navigation goes through the registry's
 * Navigator. Send and receive first pass refuseWhileTransferring, which reads the transfer
 * controller's task count and shows a toast when any task runs.
 */
#include "main_state.h"

#include "analytics/analytics.h"
#include "controller/transfer_result_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "main/window_controller.h"
#include "platform/platform.h"
#include "platform/system_services.h"
#include "platform/user_interface.h"
#include "platform/web_service.h"
#include "utils/dlg_util.h"
#include "utils/guard.h"
#include "utils/util.h"

void MainState::initState()
{
    Platform::system().keepAwake();
    if (Util::isDesktop())
        WindowController::instance().setPreventClose(true);
    Analytics::instance().start();
    // Guard::spawn starts the request without awaiting it, so initState returns before the web
    // service answers.
    Guard::spawn(requestStartConfig());
}

QCoro::Task<> MainState::requestStartConfig()
{
    std::optional<AppConfig> config = co_await Platform::webService().requestStartConfig();
    // A request that yields no configuration ends quietly, without a toast.
    if (!config)
        co_return;
    // Nothing is remembered: the next main screen asks and offers again.
    const std::optional<UpdateNotice> notice = config->updateNotice();
    if (notice)
        DlgUtil::instance().showUpgradeDialog(*notice);
}

bool MainState::refuseWhileTransferring()
{
    const int count = ServiceRegistry::find<TransferResultController>().taskCount();
    if (count < 1)
        return false;
    // The running count fills the translated text: two tasks put 2 into the message.
    Platform::ui().showToast(Translations::text("page.main.cardContent", count), ToastStyle::warning);
    return true;
}

void MainState::clickSendVideo()
{
    if (!Util::isNetConnected()) {
        Platform::ui().showToast(Translations::text("page.main.noNet"), ToastStyle::warning);
        return;
    }
    if (refuseWhileTransferring())
        return;
    // Desktops and phones open different video-selection routes.
    ServiceRegistry::find<Navigator>().pushNamed(
        Util::isDesktop() ? Routes::selectVideoPage : Routes::selectVideoPage1);
}

void MainState::clickReceivedVideo()
{
    if (refuseWhileTransferring())
        return;
    ServiceRegistry::find<Navigator>().pushNamed(Routes::connectPage);
}

void MainState::clickCheckout(bool isReceived)
{
    ServiceRegistry::find<Navigator>().pushNamed(
        isReceived ? Routes::receivedVideoPage : Routes::sendVideoPage);
}

void MainState::clickNote()
{
    ServiceRegistry::find<Navigator>().pushNamed(Routes::notePage);
}

void MainState::clickSettings()
{
    ServiceRegistry::find<Navigator>().pushNamed(Routes::settingsPage);
}
