#pragma once

class CredentialStore;
class DeviceInfo;
class FrameTicker;
class NetworkInfo;
class SystemServices;
class UserInterface;
class WebService;

// The platform facilities the core takes as given. The program keeps the system's
// own; a test installs doubles with Platform::Override and gets the old ones back
// when it goes out of scope.
namespace Platform {

DeviceInfo &device();
UserInterface &ui();
NetworkInfo &network();
FrameTicker &frameTicker();
SystemServices &system();
WebService &webService();
CredentialStore &credentials();

struct Facilities
{
    DeviceInfo *device = nullptr;
    UserInterface *ui = nullptr;
    NetworkInfo *network = nullptr;
    FrameTicker *frameTicker = nullptr;
    SystemServices *system = nullptr;
    WebService *webService = nullptr;
    CredentialStore *credentials = nullptr;
};

class Override
{
public:
    // Null members keep what is installed now.
    explicit Override(const Facilities &facilities);
    ~Override();
    Override(const Override &) = delete;
    Override &operator=(const Override &) = delete;

private:
    Facilities m_previous;
};

} // namespace Platform
