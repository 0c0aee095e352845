#include "concect_status_controller.h"

void ConnectStatusController::init()
{
}

void ConnectStatusController::setShowReConnect(bool value)
{
    if (m_showReConnect == value)
        return;
    m_showReConnect = value;
    Q_EMIT showReConnectChanged();
}
