#include "send_progress_controller.h"

void SendProgressController::setIpList(const QStringList &list)
{
    if (m_ipList == list)
        return;
    m_ipList = list;
    Q_EMIT ipListChanged();
}
