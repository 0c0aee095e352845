#pragma once

#include "main/service_registry.h"

#include <QList>
#include <QStringList>
#include <QString>

// One local IPv4 address and whether it belongs to a Wi-Fi connection.
struct IpType
{
    Q_GADGET
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(bool isWifi MEMBER isWifi)
public:
    QString address;
    bool isWifi = true;
    friend bool operator==(const IpType &, const IpType &) = default;
};

// The device's local addresses, ranked, and the one it advertises in its pairing code.
class LocalIpController : public Service
{
    Q_OBJECT
    Q_PROPERTY(QList<IpType> ipTypeMap READ ipTypeMap NOTIFY ipTypeMapChanged)
public:
    using Service::Service;

    // Addresses in rank order, each with its Wi-Fi flag.
    const QList<IpType> &ipTypeMap() const { return m_ipTypeMap; }

    void init();

    // The device's IPv4 addresses, best first.
    virtual QStringList getIp() const;

Q_SIGNALS:
    void ipTypeMapChanged();

protected:
    void setIpTypeMap(const QList<IpType> &map);

private:
    QList<IpType> m_ipTypeMap;
};
