#pragma once

#include "controller/persistence_controller.h"
#include "main/app_start.h"
#include "main/service_registry.h"
#include "main/startup.h"
#include "platform/platform.h"
#include "utils/dlg_util.h"
#include "utils/run_blocking.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

// A running shell on its own registry and store, as the app starts it.
class ShellFixture
{
public:
    explicit ShellFixture(std::function<void(ServiceRegistry &)> beforeFirstPhase = {})
        : m_scope(registry)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        started = startShell(engine, registry, [this, beforeFirstPhase] {
            if (beforeFirstPhase)
                beforeFirstPhase(registry);
            runBlocking(Startup::registerServices(registry, std::make_unique<PersistenceController>(storePath())));
        });
    }

    QString storePath() const { return m_dir.filePath(QStringLiteral("store.json")); }

    QQuickWindow *window() const
    {
        const auto roots = engine.rootObjects();
        return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.last());
    }

    // The route name of the screen the shell's stack shows; "" when there is none.
    QString currentScreen() const
    {
        auto *stack = window() ? window()->findChild<QQuickItem *>(QStringLiteral("screenStack")) : nullptr;
        auto *screen = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        return screen ? screen->objectName() : QString();
    }

    // Saves what the window shows, for a person to look at.
    void saveScreenshot(const QString &name) const
    {
        const QString dir = QStringLiteral(ORVANTA_SCREENSHOT_DIR);
        QDir().mkpath(dir);
        QVERIFY(window()->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

private:
    QTemporaryDir m_dir;

public:
    ServiceRegistry registry;

private:
    ServiceRegistry::Scope m_scope;
    Platform::Override m_ui { { .device = nullptr, .ui = &DlgUtil::instance() } };

public:
    QQmlApplicationEngine engine;
    bool started = false;
};
