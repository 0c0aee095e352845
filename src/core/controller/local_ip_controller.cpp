#include "local_ip_controller.h"

#include <QNetworkInterface>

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

QStringList LocalIpController::getIp() const
{
    QStringList addresses;
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            addresses << address.toString();
    }
    return addresses;
}
