/*
 * Reports the host's usable addresses and its connection kind, and starts watching for
 * connectivity changes once something connects to connectivityChanged. On Linux it listens to
 * route netlink events for links and for IPv4 and IPv6 addresses, then recomputes the kind from
 * the interface list. Elsewhere, or when that socket cannot be opened or bound, it loads a
 * QNetworkInformation backend and maps its reachability and transport medium. The base
 * NetworkInfo::connectionKind only tells none from other, by whether interfaces() lists anything.
 */
#include "network_info.h"

#include <QLoggingCategory>
#include <QMetaMethod>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QSocketNotifier>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcNetwork, "orvanta.network")

namespace {
// Loopback and link-local addresses (169.254.x.x, fe80::) are left out of every list and out of
// the addressed test in kindFromInterfaces.
bool isListed(const QHostAddress &address)
{
    return !address.isLoopback() && !address.isLinkLocal();
}

// An interface that is down may still hold an address; a peer could not reach it.
bool isUsable(const QNetworkInterface &iface)
{
    return iface.flags().testFlag(QNetworkInterface::IsUp);
}

// Disconnected wins over any medium. Every other reachability counts as connected, and an Unknown
// medium falls through to other.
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
            // Addresses of any other protocol are skipped.
            if (ip.protocol() == QAbstractSocket::IPv4Protocol)
                info.addresses << NetworkAddress { ip.toString(), NetworkAddress::Family::ipv4 };
            else if (ip.protocol() == QAbstractSocket::IPv6Protocol)
                info.addresses << NetworkAddress { ip.toString(), NetworkAddress::Family::ipv6 };
        }
        // An interface left with no listed address, for example one holding only an fe80::
        // address, is omitted from the result.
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
        // Only wireless adapters that are up count. The first listed IPv4 address in Qt's
        // interface order is returned, so with two wireless adapters up the earlier one wins.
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
    // connectNotify runs for every connect, so watching starts with the first connection to
    // connectivityChanged and watchConnectivity's flag keeps it from starting twice.
    if (signal == QMetaMethod::fromSignal(&NetworkInfo::connectivityChanged))
        watchConnectivity();
}

NetworkInfo::ConnectionKind NetworkInfo::connectionKind() const
{
    // A NetworkQueryError from interfaces() reads as no connection instead of propagating.
    try {
        return interfaces().isEmpty() ? ConnectionKind::none : ConnectionKind::other;
    } catch (const NetworkQueryError &) {
        return ConnectionKind::none;
    }
}

void SystemNetworkInfo::watchConnectivity()
{
    if (m_watching)
        return;
    m_watching = true;
    // The kernel watch is tried first. The system backend is loaded only when the kernel watch
    // cannot be set up, so at most one source reports.
    if (!watchKernelEvents())
        watchSystemBackend();
}

void SystemNetworkInfo::watchSystemBackend()
{
    // The platform's default backend is tried first, then any backend that offers Reachability.
    if (!QNetworkInformation::loadDefaultBackend()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        // Without a backend there is nothing to report: addresses are then read only
        // at start-up and when the user switches.
        qCInfo(lcNetwork) << "no connectivity backend; changes will not be noticed";
        return;
    }
    QNetworkInformation *info = QNetworkInformation::instance();
    // info is the process-wide QNetworkInformation instance. report reads both reachability and
    // medium on either signal, so each emission carries the whole current kind.
    const auto report = [this, info] { Q_EMIT connectivityChanged(currentKind(*info)); };
    connect(info, &QNetworkInformation::reachabilityChanged, this, report);
    connect(info, &QNetworkInformation::transportMediumChanged, this, report);
}

NetworkInfo::ConnectionKind SystemNetworkInfo::kindFromInterfaces() const
{
    ConnectionKind kind = ConnectionKind::none;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        // A cable pulled out (or a peer's end of a virtual link taken down) leaves the
        // interface up but not running.
        const auto flags = iface.flags();
        // Example: an Ethernet port that is up but has no carrier lacks IsRunning and is skipped.
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        const bool addressed = std::any_of(entries.cbegin(), entries.cend(),
            [](const QNetworkAddressEntry &entry) { return isListed(entry.ip()); });
        if (!addressed)
            continue;
        // The first addressed wireless interface returns wifi at once. Any other addressed type
        // counts as ethernet, and none remains only when no interface qualifies.
        if (iface.type() == QNetworkInterface::Wifi)
            return ConnectionKind::wifi;
        kind = ConnectionKind::ethernet;
    }
    return kind;
}

#ifdef Q_OS_LINUX
bool SystemNetworkInfo::watchKernelEvents()
{
    // Non-blocking, so the drain loop below ends when the queue is empty instead of waiting;
    // close-on-exec keeps the descriptor out of child processes.
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0)
        return false;
    sockaddr_nl local {};
    local.nl_family = AF_NETLINK;
    // Subscribes to link changes and to IPv4 and IPv6 address changes.
    local.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        ::close(fd);
        return false;
    }
    // The notifier is a child of this object, so it goes with it; its destroyed signal then closes
    // the socket.
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, fd] {
        // One change comes as a burst of messages; their content is not needed, only
        // the state they leave behind.
        char buffer[8192];
        // recv returns -1 once the queue is drained, and the loop also ends on 0 or any error.
        while (::recv(fd, buffer, sizeof buffer, 0) > 0) { }
        // A burst yields one emission, not one per message.
        Q_EMIT connectivityChanged(kindFromInterfaces());
    });
    // This connection has no context object; the lambda runs when the notifier is destroyed, which
    // closes the descriptor exactly once.
    connect(notifier, &QObject::destroyed, [fd] { ::close(fd); });
    return true;
}
#else
bool SystemNetworkInfo::watchKernelEvents()
{
    // Other platforms have no kernel watch, so watchConnectivity always falls back to the system
    // backend there.
    return false;
}
#endif
