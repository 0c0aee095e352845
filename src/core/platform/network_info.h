#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <stdexcept>

// One address of a network interface, as text ("192.168.1.5", "2001:db8::5").
struct NetworkAddress
{
    enum class Family { ipv4, ipv6 };

    QString text;
    Family family = Family::ipv4;
    friend bool operator==(const NetworkAddress &, const NetworkAddress &) = default;
};

struct NetworkInterfaceInfo
{
    QString name;
    int index = 0;
    QList<NetworkAddress> addresses;
    friend bool operator==(const NetworkInterfaceInfo &, const NetworkInterfaceInfo &) = default;
};

// The platform could not answer a question about the network.
class NetworkQueryError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What the platform tells about this device's network: its interfaces and addresses,
// which address is the Wi-Fi one, and when connectivity changes.
class NetworkInfo : public QObject
{
    Q_OBJECT
public:
    // How the device is connected, as reported after a change.
    enum class ConnectionKind { none, wifi, ethernet, mobile, bluetooth, other };
    Q_ENUM(ConnectionKind)

    using QObject::QObject;

    // Interfaces in the platform's order, without loopback and link-local addresses;
    // an interface left with no address is not listed. Throws NetworkQueryError.
    virtual QList<NetworkInterfaceInfo> interfaces() const = 0;
    // The IPv4 address of the current Wi-Fi connection, if there is one. Throws
    // NetworkQueryError.
    virtual std::optional<QString> wifiIpv4() const = 0;
    // How the device is connected now; none when no interface has an address.
    virtual ConnectionKind connectionKind() const;

Q_SIGNALS:
    // Emitted on every report of the platform, even one equal to the last.
    void connectivityChanged(NetworkInfo::ConnectionKind kind);
};

// Reads the interfaces from QNetworkInterface. Connectivity is followed once someone
// listens for changes: on Linux through the kernel's link and address events (Qt's
// backends there need NetworkManager or a default route), elsewhere through
// QNetworkInformation.
class SystemNetworkInfo : public NetworkInfo
{
    Q_OBJECT
public:
    using NetworkInfo::NetworkInfo;

    QList<NetworkInterfaceInfo> interfaces() const override;
    std::optional<QString> wifiIpv4() const override;
    ConnectionKind connectionKind() const override { return kindFromInterfaces(); }

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    void watchConnectivity();
    bool watchKernelEvents();
    void watchSystemBackend();
    // What the interfaces say now, for platforms whose events carry no kind.
    ConnectionKind kindFromInterfaces() const;
    bool m_watching = false;
};
