#pragma once

#include "main/service_registry.h"
#include "platform/network_info.h"

#include <QCoroTask>
#include <QMetaObject>

#include <optional>

// Watches the peer of the running transfer; showReConnect means none of its addresses
// answered the last heartbeat pass. A pass runs when a transfer starts or ends and when
// connectivity changes, never on a timer.
class ConnectStatusController : public Service
{
    Q_OBJECT
    Q_PROPERTY(bool showReConnect READ showReConnect NOTIFY showReConnectChanged)
public:
    using Service::Service;

    bool showReConnect() const { return m_showReConnect; }

    // Follows the transfer flag and the platform's connectivity from now on.
    void init();
    // Heartbeats the peer's addresses in order until one answers; false at once when
    // no transfer runs. Passes may overlap: the last one to end decides.
    QCoro::Task<> updateShowReConnect();

Q_SIGNALS:
    void showReConnectChanged();

protected:
    void setShowReConnect(bool value);

private:
    void onConnectivityChanged(NetworkInfo::ConnectionKind kind);
    void startPass();

    bool m_showReConnect = false;
    std::optional<NetworkInfo::ConnectionKind> m_lastConnectivity;
    QMetaObject::Connection m_transferWatch;
    QMetaObject::Connection m_connectivityWatch;
};
