#include "platform/network_info.h"

#include <QHostAddress>
#include <QTest>

class TestNetworkInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Whatever this machine has, a peer must be able to reach every listed address:
    // loopback and link-local ones are left out, and each says its own family.
    void systemListingHoldsOnlyReachableAddresses()
    {
        SystemNetworkInfo network;
        const QList<NetworkInterfaceInfo> interfaces = network.interfaces();
        QStringList ipv4;
        for (const NetworkInterfaceInfo &iface : interfaces) {
            QVERIFY(!iface.name.isEmpty());
            QVERIFY(!iface.addresses.isEmpty());
            for (const NetworkAddress &address : iface.addresses) {
                const QHostAddress host(address.text);
                QVERIFY2(!host.isNull(), qPrintable(address.text));
                QVERIFY2(!host.isLoopback() && !host.isLinkLocal(), qPrintable(address.text));
                QCOMPARE(host.protocol() == QAbstractSocket::IPv4Protocol,
                    address.family == NetworkAddress::Family::ipv4);
                if (address.family == NetworkAddress::Family::ipv4)
                    ipv4 << address.text;
            }
        }
        if (const std::optional<QString> wifi = network.wifiIpv4())
            QVERIFY2(ipv4.contains(*wifi), qPrintable(*wifi));
    }
};

QTEST_GUILESS_MAIN(TestNetworkInfo)
#include "tst_network_info.moc"
