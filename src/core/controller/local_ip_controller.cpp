#include "local_ip_controller.h"

void LocalIpController::init()
{
}

void LocalIpController::setIpTypeMap(const QList<IpType> &map)
{
    if (m_ipTypeMap == map)
        return;
    m_ipTypeMap = map;
    Q_EMIT ipTypeMapChanged();
}
