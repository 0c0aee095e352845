/*
 * Sets the program up in two phases over one ServiceRegistry. registerServices creates each
 * controller in a fixed order and awaits only the persistence store's initialization. initConfig
 * later reaches the controllers through ServiceRegistry::find, so a registry must be installed as
 * current before it runs. Because teardown runs in reverse registration order, the store is torn
 * down last.
 */
#include "startup.h"

#include "analytics/analytics.h"
#include "controller/account_controller.h"
#include "controller/auto_close_controller.h"
#include "controller/check_box_controller.h"
#include "controller/codes_note_controller.h"
#include "controller/concect_status_controller.h"
#include "controller/hover_controller.h"
#include "controller/language_controller.h"
#include "controller/local_ip_controller.h"
#include "controller/log_controller.h"
#include "controller/note_controller.h"
#include "controller/persistence_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "controller/server_controller.h"
#include "controller/settings_controller.h"
#include "controller/transfer_result_controller.h"
#include "main/service_registry.h"
#include "server/api_config.h"
#include "utils/guard.h"

namespace Startup {

QCoro::Task<> registerServices(ServiceRegistry &registry, std::unique_ptr<PersistenceController> store)
{
    // A caller such as a test may pass its own store; otherwise the default one is created here.
    if (!store)
        store = std::make_unique<PersistenceController>();
    // add runs the store's onInit and returns it. Its initialize() is awaited before any other
    // service is created; if it throws, only the store stays registered.
    co_await registry.add(std::move(store)).initialize();

    registry.add(std::make_unique<LogController>());
    registry.add(std::make_unique<ServerController>());
    registry.add(std::make_unique<SendFilesController>());
    registry.add(std::make_unique<SettingsController>());
    registry.add(std::make_unique<LocalIpController>());
    registry.add(std::make_unique<ReceivedProgressController>());
    registry.add(std::make_unique<SendProgressController>());
    registry.add(std::make_unique<LanguageController>());
    registry.add(std::make_unique<NoteController>());
    registry.add(std::make_unique<TransferResultController>());
    registry.add(std::make_unique<ConnectStatusController>());
    registry.add(std::make_unique<HoverController>());
    registry.add(std::make_unique<AutoCloseController>());
    registry.add(std::make_unique<CodesNoteController>());
    registry.add(std::make_unique<AccountController>());
    registry.add(std::make_unique<CheckBoxController>());
}

QCoro::Task<> initConfig()
{
    // Each co_await completes before the next line runs, so the device id comes before settings;
    // the plain init calls that follow are not awaited.
    co_await ServiceRegistry::find<SendFilesController>().initDeviceId();
    co_await ServiceRegistry::find<SettingsController>().init();
    ServiceRegistry::find<LocalIpController>().init();
    ServiceRegistry::find<ServerController>().init();
    ServiceRegistry::find<ConnectStatusController>().init();
    // The credential store may keep the account waiting (a wallet that asks first); the
    // program is signed out until it answers.
    Guard::spawn(ServiceRegistry::find<AccountController>().init());
    ApiConfig::init();
    // Analytics is not a registry service: it is reached through its own instance() and awaited
    // last.
    co_await Analytics::instance().init();
}

} // namespace Startup
