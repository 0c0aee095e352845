#include "main_state.h"

#include "controller/transfer_result_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "main/window_controller.h"
#include "platform/platform.h"
#include "platform/system_services.h"
#include "platform/user_interface.h"
#include "platform/web_service.h"
#include "utils/util.h"

void MainState::initState()
{
    Platform::system().keepAwake();
    if (Util::isDesktop())
        WindowController::instance().setPreventClose(true);
    Platform::webService().requestStartConfig();
}

bool MainState::refuseWhileTransferring()
{
    const int count = ServiceRegistry::find<TransferResultController>().taskCount();
    if (count < 1)
        return false;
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
