#pragma once

#include "main/service_registry.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

class ApiServer;
class SimpleServer;

// Owns the embedded HTTP server of the transfer protocol: starts it once at start-up
// and, on each return to the foreground, restarts it when the device's own addresses
// no longer reach it. Nothing polls in between.
class ServerController : public Service
{
    Q_OBJECT
    Q_PROPERTY(bool isListening READ isListening NOTIFY isListeningChanged)
public:
    explicit ServerController(quint16 port = 9999, QObject *parent = nullptr);
    ~ServerController() override;

    bool isListening() const;
    quint16 port() const { return m_port; }

    // Starts the server without waiting for it; called once in the second start-up phase.
    virtual void init();
    // Closes any running server and starts a new one; false when the port cannot be bound.
    QCoro::Task<bool> startServer();
    // Closes the server at once, cutting open connections.
    void stopServer();
    // Completes once the peers have closed every open connection, or after the limit:
    // lets the last answers reach them before the program ends.
    QCoro::Task<> waitForOpenConnections(std::chrono::milliseconds limit);
    // True when the own server answers a heartbeat on one of the device's addresses.
    QCoro::Task<bool> checkServerState();
    virtual QCoro::Task<> checkServerStateAndRestart();

Q_SIGNALS:
    void isListeningChanged();

private:
    quint16 m_port;
    std::unique_ptr<ApiServer> m_api;
    std::unique_ptr<SimpleServer> m_server;
};
