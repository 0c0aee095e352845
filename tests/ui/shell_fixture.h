#pragma once

#include "controller/persistence_controller.h"
#include "helpers/recording_system.h"
#include "main/app_start.h"
#include "main/service_registry.h"
#include "main/startup.h"
#include "platform/platform.h"
#include "utils/dlg_util.h"
#include "utils/run_blocking.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// What every screen test sets once: test paths, the style the app uses, and windows
// that may close without ending the test.
inline void prepareScreenTests()
{
    QStandardPaths::setTestModeEnabled(true);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// A store in which the phone's user already agreed to the terms, so the splash goes on
// to the main screen without asking.
inline void agreeInStore(const QString &dir)
{
    PersistenceController store(dir + QStringLiteral("/store.json"));
    runBlocking(store.initialize());
    runBlocking(store.setBool(PersistenceController::keyAgreePrivacy, true));
}

// A running shell on its own registry and store, as the app starts it.
class ShellFixture
{
public:
    // A store folder of the test's own lets a second shell start on the first one's
    // store, as a restart does.
    explicit ShellFixture(std::function<void(ServiceRegistry &)> beforeFirstPhase = {}, QString storeDir = {})
        : m_storeDir(storeDir.isEmpty() ? m_dir.path() : storeDir)
        , m_scope(registry)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        started = startShell(engine, registry, [this, beforeFirstPhase] {
            if (beforeFirstPhase)
                beforeFirstPhase(registry);
            runBlocking(
                Startup::registerServices(registry, std::make_unique<PersistenceController>(storePath())));
        });
    }

    QString storePath() const { return m_storeDir + QStringLiteral("/store.json"); }

    // The object of that name among the window's objects and, since delegates of a
    // Repeater have no QObject parent, among its items.
    template<class T = QQuickItem> T *find(const QString &objectName) const
    {
        if (!window())
            return nullptr;
        if (auto *found = window()->findChild<T *>(objectName))
            return found;
        QList<QQuickItem *> items { window()->contentItem() };
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            if (item->objectName() == objectName) {
                if (auto *typed = qobject_cast<T *>(item))
                    return typed;
            }
            if (auto *found = item->findChild<T *>(objectName))
                return found;
            items << item->childItems();
        }
        return nullptr;
    }

    // Waits until the stack of screens has stopped moving.
    bool settle() const
    {
        auto *stack = window()->findChild<QQuickItem *>(QStringLiteral("screenStack"));
        const bool still = QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }, 3000);
        QTest::qWait(50);
        return still;
    }

    // Clicks the middle of an item the way a pointer does, once the screens stand still.
    void click(QQuickItem *item) const
    {
        QVERIFY(item);
        QVERIFY(settle());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    }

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
    QString m_storeDir;

public:
    ServiceRegistry registry;
    RecordingSystem system;
    FakeWebService web;

private:
    ServiceRegistry::Scope m_scope;
    Platform::Override m_ui {
        { .device = nullptr, .ui = &DlgUtil::instance(), .system = &system, .webService = &web }
    };

public:
    QQmlApplicationEngine engine;
    bool started = false;
};
