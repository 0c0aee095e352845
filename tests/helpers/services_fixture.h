#pragma once

#include "controller/persistence_controller.h"
#include "main/navigator.h"
#include "main/service_registry.h"
#include "main/startup.h"
#include "platform/platform.h"
#include "recording_ui.h"
#include "utils/run_blocking.h"

#include <QTemporaryDir>

// Every long-lived service on a fresh registry and a store in a temporary folder, with
// the user interface recorded instead of shown.
struct ServicesFixture
{
    ServicesFixture()
    {
        runBlocking(Startup::registerServices(
            registry, std::make_unique<PersistenceController>(dir.filePath(QStringLiteral("store.json")))));
        registry.add(std::make_unique<Navigator>()).resetTo(Routes::mainPage);
    }

    template<class T>
    T &get()
    {
        return registry.get<T>();
    }

    QTemporaryDir dir;
    ServiceRegistry registry;
    ServiceRegistry::Scope scope { registry };
    RecordingUserInterface ui;
    Platform::Override platform { { .device = nullptr, .ui = &ui } };
};
