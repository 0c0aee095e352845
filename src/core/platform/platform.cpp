#include "platform.h"

#include "platform/device_info.h"
#include "platform/network_info.h"
#include "platform/user_interface.h"

namespace Platform {
namespace {
Facilities &installed()
{
    static SystemDeviceInfo systemDevice;
    static ConsoleUserInterface consoleUi;
    static SystemNetworkInfo systemNetwork;
    static Facilities facilities { &systemDevice, &consoleUi, &systemNetwork };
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

Override::Override(const Facilities &facilities)
    : m_previous(installed())
{
    if (facilities.device)
        installed().device = facilities.device;
    if (facilities.ui)
        installed().ui = facilities.ui;
    if (facilities.network)
        installed().network = facilities.network;
}

Override::~Override()
{
    installed() = m_previous;
}

} // namespace Platform
