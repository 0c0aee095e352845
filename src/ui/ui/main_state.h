#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// What the main screen does; the screen itself only draws. Made once per main screen.
class MainState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // Once the screen exists: keep the device awake for the rest of the run, let the
    // close button ask first (desktops), start the usage analytics, and ask the web
    // service for its start configuration without waiting for it.
    Q_INVOKABLE void initState();

    // Send: the network comes first, then a running transfer refuses with a toast.
    Q_INVOKABLE void clickSendVideo();
    // Receive: only a running transfer refuses; no network test.
    Q_INVOKABLE void clickReceivedVideo();
    // Back to the running transfer's progress screen.
    Q_INVOKABLE void clickCheckout(bool isReceived);
    Q_INVOKABLE void clickNote();
    Q_INVOKABLE void clickSettings();

    // Offers the first update the start configuration announces. Static: the answer
    // may come after this screen is gone.
    static QCoro::Task<> requestStartConfig();

private:
    // Shows the running-tasks toast and returns true when a transfer runs.
    static bool refuseWhileTransferring();
};
