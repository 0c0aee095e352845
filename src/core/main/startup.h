#pragma once

#include <QCoroTask>

#include <memory>

class PersistenceController;
class ServiceRegistry;

namespace Startup {

// The first phase: opens the store (which applies the language), then creates and
// registers every long-lived service in its fixed order. Throws when the store cannot
// be opened or a service cannot start; the caller then shows the error screen.
QCoro::Task<> registerServices(
    ServiceRegistry &registry, std::unique_ptr<PersistenceController> store = nullptr);

// The second phase, run once the user may proceed: device identity, settings, local
// addresses, the HTTP server, the connection watch, the account's token, the web
// service's installation values and the analytics queue.
QCoro::Task<> initConfig();

} // namespace Startup
