#pragma once

#include <QObject>

#include <functional>

// Calls back on every change of the application's lifecycle state. The first
// activation at start-up is not a return to the foreground and is not reported.
class LifeCycleWatcher : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(Qt::ApplicationState)>;

    explicit LifeCycleWatcher(Callback callback, QObject *parent = nullptr);

    void handleStateChange(Qt::ApplicationState state);

    // The shell's callback: on each resume, check the own server and restart it.
    static void resumeChecksServer(Qt::ApplicationState state);

private:
    Callback m_callback;
    bool m_wasActive = false;
    Qt::ApplicationState m_state = Qt::ApplicationInactive;
};
