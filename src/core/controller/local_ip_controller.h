#pragma once

#include "main/service_registry.h"
#include "platform/network_info.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <optional>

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

// Puts the preferred address first and addresses whose last part is 1 (routers,
// hotspots, virtual adapters) last; the others keep their order.
QStringList rankIpAddresses(QStringList addresses, const std::optional<QString> &preferred = std::nullopt);

// The device's local addresses, ranked, and the one it advertises in its pairing code.
// Refreshed at start-up, on every change of connectivity and when the user switches.
class LocalIpController : public Service
{
    Q_OBJECT
    Q_PROPERTY(QList<IpType> ipTypeMap READ ipTypeMap NOTIFY ipTypeMapChanged)
    Q_PROPERTY(bool isWifi READ isWifi NOTIFY ipTypeMapChanged)
    Q_PROPERTY(bool isNet READ isNet NOTIFY ipTypeMapChanged)
public:
    // Interfaces with this name are wired whatever their addresses: it is what the
    // Chinese edition of Windows calls its Ethernet adapter.
    static constexpr QStringView wiredInterfaceName = u"以太网";

    using Service::Service;

    // Addresses in rank order, each with its Wi-Fi flag.
    const QList<IpType> &ipTypeMap() const { return m_ipTypeMap; }
    // Whether some address is a Wi-Fi one, and whether some is wired; both false
    // while no address is known.
    bool isWifi() const;
    bool isNet() const;

    // Follows connectivity from now on and advertises the best address right away.
    void init();

    // The device's IPv4 addresses, best first. Read afresh on every call.
    virtual QStringList getIp() const;
    // The ranked addresses, each flagged as Wi-Fi or wired, with the interfaces
    // written to the log. Throws NetworkQueryError when the interfaces cannot be read.
    QList<IpType> getIpAndType() const;

    // Advertises the next best address after the one advertised now, or the same one
    // again when there is no other.
    Q_INVOKABLE void switchLocalIp(const QString &current);

Q_SIGNALS:
    void ipTypeMapChanged();

protected:
    void setIpTypeMap(const QList<IpType> &map);

private:
    void fetchLocalIp();
    void onConnectivityChanged(NetworkInfo::ConnectionKind kind);

    QList<IpType> m_ipTypeMap;
    std::optional<NetworkInfo::ConnectionKind> m_lastConnectivity;
    QMetaObject::Connection m_connectivity;
};
