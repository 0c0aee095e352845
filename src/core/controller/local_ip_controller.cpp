/*
 * Collects the device's IPv4 addresses, ranks them and flags each as Wi-Fi or wired, then hands
 * the chosen one to SendFilesController as the advertised address. A refresh runs through
 * fetchLocalIp at init and on each new connectivity kind, or through switchLocalIp when the user
 * asks. Both refresh paths call getIpAndType, which logs the interfaces and calls getIp. getIp
 * reads the Wi-Fi address and the interface list afresh and ranks them. The stored table
 * m_ipTypeMap signals only when it differs from the last one.
 */
#include "local_ip_controller.h"

#include "controller/send_files_controller.h"
#include "platform/platform.h"
#include "utils/guard.h"
#include "utils/util.h"

#include <algorithm>

namespace {
// A failing query is no Wi-Fi at all: the other addresses still work.
std::optional<QString> wifiAddress(const NetworkInfo &network)
{
    try {
        return network.wifiIpv4();
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Keeps the platform's interface order and each interface's address order; a failed query gives an
// empty list.
QStringList listIpv4(const NetworkInfo &network)
{
    QList<NetworkInterfaceInfo> interfaces;
    try {
        interfaces = network.interfaces();
    } catch (const std::exception &) {
        return {};
    }
    QStringList addresses;
    for (const NetworkInterfaceInfo &iface : std::as_const(interfaces)) {
        for (const NetworkAddress &address : iface.addresses) {
            if (address.family == NetworkAddress::Family::ipv4)
                addresses << address.text;
        }
    }
    return addresses;
}

bool endsWithOne(const QString &address)
{
    return address.endsWith(u".1");
}

// With no Wi-Fi answer, only the generic ranking applies. With one, the Wi-Fi address goes first
// and the listed ones follow.
QStringList rankWithWifi(const QStringList &listed, const std::optional<QString> &wifi)
{
    if (!wifi)
        return rankIpAddresses(listed);
    if (listed.isEmpty())
        return { *wifi };
    // Dedupes against the Wi-Fi address already at the front, so it is never listed twice.
    QStringList addresses { *wifi };
    for (const QString &address : listed) {
        if (!addresses.contains(address))
            addresses << address;
    }
    // An address ending in .1 is usually a gateway's; on this device that means a
    // hotspot or a virtual adapter it provides, so even the Wi-Fi one loses its lead.
    return rankIpAddresses(addresses, endsWithOne(*wifi) ? std::nullopt : wifi);
}

bool hasIpv6(const NetworkInterfaceInfo &iface)
{
    return std::any_of(iface.addresses.cbegin(), iface.addresses.cend(),
        [](const NetworkAddress &address) { return address.family == NetworkAddress::Family::ipv6; });
}

// The platforms do not say which adapter is wired, so this is a guess: the first
// interface named like Windows' Ethernet adapter or holding an IPv6 address. Only that
// one interface's first IPv4 address counts as wired; everything else is Wi-Fi.
std::optional<QString> wiredAddress(const QList<NetworkInterfaceInfo> &interfaces)
{
    // Only the first matching interface is considered, even if a later one also matches.
    const auto wired
        = std::find_if(interfaces.cbegin(), interfaces.cend(), [](const NetworkInterfaceInfo &iface) {
              return iface.name == LocalIpController::wiredInterfaceName || hasIpv6(iface);
          });
    if (wired == interfaces.cend())
        return std::nullopt;
    // An interface that matches but has no IPv4 address yields no wired address at all.
    for (const NetworkAddress &address : wired->addresses) {
        if (address.family == NetworkAddress::Family::ipv4)
            return address.text;
    }
    return std::nullopt;
}

QString addressList(const QList<NetworkAddress> &addresses)
{
    QStringList texts;
    for (const NetworkAddress &address : addresses)
        texts << address.text;
    return u'[' + texts.join(u", ") + u']';
}
} // namespace

QStringList rankIpAddresses(QStringList addresses, const std::optional<QString> &preferred)
{
    const auto priority = [&preferred](const QString &address) {
        if (address == preferred)
            return 10;
        return endsWithOne(address) ? 0 : 1;
    };
    // The sort is stable, so addresses with equal priority keep the order they arrived in.
    std::stable_sort(addresses.begin(), addresses.end(),
        [&priority](const QString &a, const QString &b) { return priority(a) > priority(b); });
    return addresses;
}

bool LocalIpController::isWifi() const
{
    return std::any_of(m_ipTypeMap.cbegin(), m_ipTypeMap.cend(), [](const IpType &ip) { return ip.isWifi; });
}

bool LocalIpController::isNet() const
{
    return std::any_of(m_ipTypeMap.cbegin(), m_ipTypeMap.cend(), [](const IpType &ip) { return !ip.isWifi; });
}

void LocalIpController::init()
{
    // Drops any earlier connection, so calling init again does not make each change refresh twice.
    disconnect(m_connectivity);
    m_connectivity = connect(&Platform::network(), &NetworkInfo::connectivityChanged, this,
        &LocalIpController::onConnectivityChanged);
    Guard::run([this] { fetchLocalIp(); });
}

void LocalIpController::onConnectivityChanged(NetworkInfo::ConnectionKind kind)
{
    // The optional starts empty, so the first signal always refreshes; repeated signals of the
    // same kind are ignored.
    if (m_lastConnectivity == kind)
        return;
    m_lastConnectivity = kind;
    Guard::run([this] { fetchLocalIp(); });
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
    const NetworkInfo &network = Platform::network();
    const std::optional<QString> wifi = wifiAddress(network);
    return rankWithWifi(listIpv4(network), wifi);
}

QList<IpType> LocalIpController::getIpAndType() const
{
    const NetworkInfo &network = Platform::network();
    // The Wi-Fi query here is only for the log; getIp queries it again for the ranking.
    try {
        const std::optional<QString> wifi = network.wifiIpv4();
        Util::writeLog(QStringLiteral("getIp,ip=") + wifi.value_or(QStringLiteral("null")));
    } catch (const std::exception &) {
        // Ranking below treats it as no Wi-Fi; there is no answer to log.
    }

    // Not caught, so a failure to read the interfaces propagates to the caller.
    const QList<NetworkInterfaceInfo> interfaces = network.interfaces();
    const std::optional<QString> wired = wiredAddress(interfaces);
    for (const NetworkInterfaceInfo &iface : interfaces) {
        Util::writeLog(QStringLiteral("Interface Name: ") + iface.name);
        Util::writeLog(QStringLiteral("index: ") + QString::number(iface.index));
        Util::writeLog(QStringLiteral("Addresses: ") + addressList(iface.addresses));
    }

    QList<IpType> map;
    // getIp reads the interfaces a second time; the flags below rest on the first read and the
    // order on the second.
    const QStringList ranked = getIp();
    for (const QString &address : ranked)
        map << IpType { address, address != wired };
    return map;
}

void LocalIpController::fetchLocalIp()
{
    const QList<IpType> map = getIpAndType();
    setIpTypeMap(map);
    // With no address there is nothing to advertise, and the advertised address stays as it was.
    if (!map.isEmpty())
        ServiceRegistry::find<SendFilesController>().updateId(map.first().address, map.first().isWifi);
}

void LocalIpController::switchLocalIp(const QString &current)
{
    Guard::run([this, &current] {
        const QList<IpType> map = getIpAndType();
        setIpTypeMap(map);
        // Picks the highest-ranked address other than current. For the table [A, B, C], current A
        // gives B and current B gives A.
        const auto other = std::find_if(
            map.cbegin(), map.cend(), [&current](const IpType &ip) { return ip.address != current; });
        const QString picked = other != map.cend() ? other->address : current;
        const auto entry = std::find_if(
            map.cbegin(), map.cend(), [&picked](const IpType &ip) { return ip.address == picked; });
        // When current is not in the table, it is advertised as Wi-Fi.
        ServiceRegistry::find<SendFilesController>().updateId(
            picked, entry != map.cend() ? entry->isWifi : true);
    });
}
