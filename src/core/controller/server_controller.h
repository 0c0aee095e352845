#pragma once

#include "main/service_registry.h"

#include <QCoroTask>

// Owns the embedded HTTP server of the transfer protocol.
class ServerController : public Service
{
    Q_OBJECT
    Q_PROPERTY(bool isListening READ isListening NOTIFY isListeningChanged)
public:
    using Service::Service;

    bool isListening() const { return m_listening; }

    // Starts the server without waiting for it; called once in the second start-up phase.
    virtual void init();
    // Probes the own server through the device's addresses and restarts it when none
    // answers; run on each return to the foreground.
    virtual QCoro::Task<> checkServerStateAndRestart();

Q_SIGNALS:
    void isListeningChanged();

private:
    bool m_listening = false;
};
