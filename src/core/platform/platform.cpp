#include "platform.h"

#include "platform/device_info.h"
#include "platform/frame_ticker.h"
#include "platform/network_info.h"
#include "platform/system_services.h"
#include "platform/user_interface.h"
#include "platform/web_service.h"

namespace Platform {
namespace {
Facilities &installed()
{
    static SystemDeviceInfo systemDevice;
    static ConsoleUserInterface consoleUi;
    static SystemNetworkInfo systemNetwork;
    static TimerFrameTicker timerTicker;
    static ConsoleSystemServices consoleSystem;
    static UnconfiguredWebService noWebService;
    static Facilities facilities { &systemDevice, &consoleUi, &systemNetwork, &timerTicker, &consoleSystem,
        &noWebService };
    return facilities;
}
} // namespace

DeviceInfo &device()
{
    return *installed().device;
}

UserInterface &ui()
{
    return *installed().ui;
}

NetworkInfo &network()
{
    return *installed().network;
}

FrameTicker &frameTicker()
{
    return *installed().frameTicker;
}

SystemServices &system()
{
    return *installed().system;
}

WebService &webService()
{
    return *installed().webService;
}

Override::Override(const Facilities &facilities)
    : m_previous(installed())
{
    if (facilities.device)
        installed().device = facilities.device;
    if (facilities.ui)
        installed().ui = facilities.ui;
    if (facilities.network)
        installed().network = facilities.network;
    if (facilities.frameTicker)
        installed().frameTicker = facilities.frameTicker;
    if (facilities.system)
        installed().system = facilities.system;
    if (facilities.webService)
        installed().webService = facilities.webService;
}

Override::~Override()
{
    installed() = m_previous;
}

} // namespace Platform
