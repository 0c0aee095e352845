#include "platform.h"

#include "platform/device_info.h"
#include "platform/user_interface.h"

namespace Platform {
namespace {
Facilities &installed()
{
    static SystemDeviceInfo systemDevice;
    static ConsoleUserInterface consoleUi;
    static Facilities facilities { &systemDevice, &consoleUi };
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

Override::Override(const Facilities &facilities)
    : m_previous(installed())
{
    if (facilities.device)
        installed().device = facilities.device;
    if (facilities.ui)
        installed().ui = facilities.ui;
}

Override::~Override()
{
    installed() = m_previous;
}

} // namespace Platform
