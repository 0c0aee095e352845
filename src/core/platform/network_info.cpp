#include "network_info.h"

#include <QLoggingCategory>
#include <QMetaMethod>
#include <QNetworkInformation>
#include <QNetworkInterface>

Q_LOGGING_CATEGORY(lcNetwork, "orvanta.network")

namespace {
bool isListed(const QHostAddress &address)
{
    return !address.isLoopback() && !address.isLinkLocal();
}

// An interface that is down may still hold an address; a peer could not reach it.
bool isUsable(const QNetworkInterface &iface)
{
    return iface.flags().testFlag(QNetworkInterface::IsUp);
}

NetworkInfo::ConnectionKind currentKind(const QNetworkInformation &info)
{
    if (info.reachability() == QNetworkInformation::Reachability::Disconnected)
        return NetworkInfo::ConnectionKind::none;
    switch (info.transportMedium()) {
    case QNetworkInformation::TransportMedium::WiFi:
        return NetworkInfo::ConnectionKind::wifi;
    case QNetworkInformation::TransportMedium::Ethernet:
        return NetworkInfo::ConnectionKind::ethernet;
    case QNetworkInformation::TransportMedium::Cellular:
        return NetworkInfo::ConnectionKind::mobile;
    case QNetworkInformation::TransportMedium::Bluetooth:
        return NetworkInfo::ConnectionKind::bluetooth;
    case QNetworkInformation::TransportMedium::Unknown:
        break;
    }
    return NetworkInfo::ConnectionKind::other;
}
} // namespace

QList<NetworkInterfaceInfo> SystemNetworkInfo::interfaces() const
{
    QList<NetworkInterfaceInfo> result;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        if (!isUsable(iface))
            continue;
        NetworkInterfaceInfo info;
        // The name the user knows: on Windows the adapter's friendly name.
        info.name = iface.humanReadableName();
        info.index = iface.index();
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress ip = entry.ip();
            if (!isListed(ip))
                continue;
            if (ip.protocol() == QAbstractSocket::IPv4Protocol)
                info.addresses << NetworkAddress { ip.toString(), NetworkAddress::Family::ipv4 };
            else if (ip.protocol() == QAbstractSocket::IPv6Protocol)
                info.addresses << NetworkAddress { ip.toString(), NetworkAddress::Family::ipv6 };
        }
        if (!info.addresses.isEmpty())
            result << info;
    }
    return result;
}

std::optional<QString> SystemNetworkInfo::wifiIpv4() const
{
    // Qt names no "current Wi-Fi connection"; the first wireless adapter that is up
    // stands for it.
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        if (iface.type() != QNetworkInterface::Wifi || !isUsable(iface))
            continue;
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && isListed(entry.ip()))
                return entry.ip().toString();
        }
    }
    return std::nullopt;
}

void SystemNetworkInfo::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&NetworkInfo::connectivityChanged))
        watchConnectivity();
}

void SystemNetworkInfo::watchConnectivity()
{
    if (m_watching)
        return;
    m_watching = true;
    if (!QNetworkInformation::loadDefaultBackend()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        // Without a backend there is nothing to report: addresses are then read only
        // at start-up and when the user switches.
        qCInfo(lcNetwork) << "no connectivity backend; changes will not be noticed";
        return;
    }
    QNetworkInformation *info = QNetworkInformation::instance();
    const auto report = [this, info] { Q_EMIT connectivityChanged(currentKind(*info)); };
    connect(info, &QNetworkInformation::reachabilityChanged, this, report);
    connect(info, &QNetworkInformation::transportMediumChanged, this, report);
}
