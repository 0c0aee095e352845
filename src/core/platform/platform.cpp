/*
 * Keeps one table of platform facilities behind the accessor functions and lets a scope swap
 * entries of it. installed() builds the system implementations as function statics on first call
 * and points the table at them, and each accessor dereferences the table's current entry. Override
 * copies the whole table, replaces only the members it is given that are not null, and its
 * destructor writes the copy back.
 */
#include "platform.h"

#include "platform/credential_store.h"
#include "platform/device_info.h"
#include "platform/frame_ticker.h"
#include "platform/network_info.h"
#include "platform/system_services.h"
#include "platform/user_interface.h"
#include "platform/web_service.h"

namespace Platform {
namespace {
// The statics are built in order on the first call, so the table is filled only after every object
// it points to exists.
Facilities &installed()
{
    static SystemDeviceInfo systemDevice;
    static ConsoleUserInterface consoleUi;
    static SystemNetworkInfo systemNetwork;
    static TimerFrameTicker timerTicker;
    static ConsoleSystemServices consoleSystem;
    static WexaWebService wexa;
    static KeychainCredentialStore keychain;
    static Facilities facilities { &systemDevice, &consoleUi, &systemNetwork, &timerTicker, &consoleSystem,
        &wexa, &keychain };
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

CredentialStore &credentials()
{
    return *installed().credentials;
}

// The copy is taken before any member changes, so the destructor restores exactly what was there,
// including the members this override left alone.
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
    if (facilities.credentials)
        installed().credentials = facilities.credentials;
}

// The whole table is written back, so overrides must end in the reverse order of their creation;
// ending an outer one first would also undo an inner one.
Override::~Override()
{
    installed() = m_previous;
}

} // namespace Platform
