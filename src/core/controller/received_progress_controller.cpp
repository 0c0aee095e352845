#include "received_progress_controller.h"

void ReceivedProgressController::setIp(const QString &ip)
{
    if (m_ip == ip)
        return;
    m_ip = ip;
    Q_EMIT ipChanged();
}
