/*
 * Forwards changes of the application's state to a stored callback, dropping repeats of the
 * current state and the first activation. resumeChecksServer is one such callback: on each later
 * activation it starts a server check.
 */
#include "life_cycle_watcher.h"

#include "controller/server_controller.h"
#include "utils/guard.h"

#include <QGuiApplication>

LifeCycleWatcher::LifeCycleWatcher(Callback callback, QObject *parent)
    : QObject(parent)
    , m_callback(std::move(callback))
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &LifeCycleWatcher::handleStateChange);
}

void LifeCycleWatcher::handleStateChange(Qt::ApplicationState state)
{
    // Repeated notifications of the current state stop here, so the callback sees only real
    // transitions.
    if (state == m_state)
        return;
    m_state = state;
    if (state == Qt::ApplicationActive && !m_wasActive) {
        m_wasActive = true;
        return;
    }
    m_callback(state);
}

void LifeCycleWatcher::resumeChecksServer(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive)
        return;
    Guard::spawn(ServiceRegistry::find<ServerController>().checkServerStateAndRestart());
}
