#pragma once

#include "main/service_registry.h"

// Watches the peer of the running transfer; showReConnect means none of its addresses
// answered the last heartbeat pass.
class ConnectStatusController : public Service
{
    Q_OBJECT
    Q_PROPERTY(bool showReConnect READ showReConnect NOTIFY showReConnectChanged)
public:
    using Service::Service;

    bool showReConnect() const { return m_showReConnect; }

    void init();

Q_SIGNALS:
    void showReConnectChanged();

protected:
    void setShowReConnect(bool value);

private:
    bool m_showReConnect = false;
};
