/*
 * Runs the splash screen's start-up once. start() launches run() as a detached coroutine. On
 * non-desktop builds, run() first gets consent through showAgreementDialog, then awaits the second
 * start-up phase and a one-second pause. It then replaces the splash route with the main page, but
 * only if the splash is still current.
 */
#include "splash_sequence.h"

#include "controller/persistence_controller.h"
#include "main/navigator.h"
#include "main/startup.h"
#include "platform/platform.h"
#include "platform/system_services.h"
#include "platform/web_service.h"
#include "utils/dlg_util.h"
#include "utils/guard.h"
#include "utils/util.h"

#include <QCoroTimer>

#include <chrono>

namespace {
bool splashShown()
{
    return ServiceRegistry::find<Navigator>().currentRoute() == Routes::splashPage;
}
} // namespace

void SplashSequence::start()
{
    // A second call from QML is ignored, so the dialogs and start-up run at most once per object.
    if (m_started)
        return;
    m_started = true;
    Guard::spawn(run());
}

QCoro::Task<> SplashSequence::run()
{
    using namespace std::chrono_literals;
    // A false result from the consent step ends the sequence before any start-up work.
    if (!Util::isDesktop() && !co_await showAgreementDialog())
        co_return;
    co_await Startup::initConfig();
    co_await QCoro::sleepFor(1s);
    // The user may have left the splash during the wait; replacing the route then would drop
    // whatever screen is current.
    if (splashShown())
        ServiceRegistry::find<Navigator>().pushReplacementNamed(Routes::mainPage);
}

QCoro::Task<bool> SplashSequence::showAgreementDialog()
{
    auto &store = ServiceRegistry::find<PersistenceController>();
    // A missing flag counts as no consent.
    if (store.getBool(PersistenceController::keyAgreePrivacy).value_or(false))
        co_return true;
    DlgUtil &dialogs = DlgUtil::instance();
    for (;;) {
        // Read each time: the documents follow the language, which may change meanwhile.
        const WebService &web = Platform::webService();
        if (co_await dialogs.showAgreementDialog(web.userAgreementUrl(), web.privacyPolicyUrl())) {
            co_await store.setBool(PersistenceController::keyAgreePrivacy, true);
            co_return true;
        }
        if (!co_await dialogs.showAgreementEnsureDialog()) {
            Platform::system().exitApp(0);
            co_return false;
        }
        // Once the splash is no longer the current route, the loop stops asking and reports no
        // consent.
        if (!splashShown())
            co_return false;
    }
}
