/*
 * Tests LocalIpController against FakeNetwork, a NetworkInfo whose interface list, Wi-Fi answer
 * and failures each test sets directly. Device bundles the services with that network through a
 * Platform::Override, and results are read from the controller and from the address
 * SendFilesController advertises. The tables cover the ranking of IPv4 addresses and how
 * getIpAndType flags at most one address as wired. They also cover what getIp and getIpAndType
 * log, how init and connectivity reports refresh the map and the advertised address, what a
 * failing refresh keeps, and how switchLocalIp moves between addresses.
 */
#include "helpers/services_fixture.h"

#include "controller/local_ip_controller.h"
#include "controller/log_controller.h"
#include "controller/send_files_controller.h"
#include "platform/network_info.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// Registered so that lists of interfaces can sit in Qt Test data columns and pass through QFETCH.
Q_DECLARE_METATYPE(NetworkInterfaceInfo)

char *toString(const IpType &ip)
{
    // QCOMPARE uses this overload to print IpType values on a mismatch, showing the address with
    // its flag; QTest::toString allocates the text and the framework frees it.
    return QTest::toString(
        ip.address + (ip.isWifi ? QStringLiteral(" (Wi-Fi)") : QStringLiteral(" (wired)")));
}

namespace {
// A network the test describes: its interfaces, its Wi-Fi answer and its failures.
class FakeNetwork : public NetworkInfo
{
    Q_OBJECT
public:
    QList<NetworkInterfaceInfo> interfaces() const override
    {
        // Counted before the failure check, so listings that throw are counted too.
        ++listings;
        // listingsBeforeFailure holds the successes left. At 1 the first listing succeeds and
        // drops it to 0, so the second throws; at 0 every listing throws, and at a negative value
        // none does.
        if (listingsBeforeFailure == 0)
            throw NetworkQueryError("interfaces unavailable");
        if (listingsBeforeFailure > 0)
            --listingsBeforeFailure;
        return list;
    }
    std::optional<QString> wifiIpv4() const override
    {
        // A throwing query is distinct from an empty wifi, which means no Wi-Fi address.
        if (wifiFails)
            throw NetworkQueryError("Wi-Fi unavailable");
        return wifi;
    }
    // Emits connectivityChanged as the platform would, so a test can trigger a refresh whenever it
    // needs one.
    void report(ConnectionKind kind) { Q_EMIT connectivityChanged(kind); }

    QList<NetworkInterfaceInfo> list;
    std::optional<QString> wifi;
    bool wifiFails = false;
    // Negative: every listing succeeds.
    mutable int listingsBeforeFailure = -1;
    // Both counters are mutable because the const interfaces() override updates them.
    mutable int listings = 0;
};

// Any address text containing a colon is marked IPv6 and every other one IPv4, so tests choose the
// family only through the text.
NetworkInterfaceInfo iface(const QString &name, const QStringList &addresses, int index = 1)
{
    NetworkInterfaceInfo info { name, index, {} };
    for (const QString &text : addresses) {
        const bool ipv6 = text.contains(u':');
        info.addresses << NetworkAddress { text,
            ipv6 ? NetworkAddress::Family::ipv6 : NetworkAddress::Family::ipv4 };
    }
    return info;
}

// One interface per address, in order, as a phone or laptop with several adapters lists them.
QList<NetworkInterfaceInfo> onePerAddress(const QStringList &addresses)
{
    QList<NetworkInterfaceInfo> list;
    for (const QString &address : addresses) {
        // Indexes start at 1, and names follow them: if1, if2 and so on.
        const int index = static_cast<int>(list.size()) + 1;
        list << iface(QStringLiteral("if%1").arg(index), { address }, index);
    }
    return list;
}

IpType wifiIp(const QString &address)
{
    return { address, true };
}

IpType wiredIp(const QString &address)
{
    return { address, false };
}

// A null QString stands for no value in the tables; an empty but non-null string would still
// become a present value.
std::optional<QString> optionalText(const QString &text)
{
    return text.isNull() ? std::nullopt : std::optional(text);
}

// Interfaces with this name are the ones the tables expect to be flagged wired even without an
// IPv6 address.
const QString ethernet = QStringLiteral("以太网");

QString readLog()
{
    QFile file(LogController::getLogFilePath());
    // A log file that does not exist yet reads as empty text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Each log line begins with a millisecond timestamp. MultilineOption makes ^ match at every
    // line start, so each stamp becomes "T -> " and the log can be compared exactly.
    static const QRegularExpression stamp(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} -> "),
        QRegularExpression::MultilineOption);
    return QString::fromUtf8(file.readAll()).replace(stamp, QStringLiteral("T -> "));
}

// The services on a temporary store, with the network the test describes.
struct Device
{
    LocalIpController &controller() { return services.get<LocalIpController>(); }
    const SendFilesBean &advertised() { return services.get<SendFilesController>().sendFilesBean(); }

    // Members are destroyed in reverse order, so the override goes before the network it points
    // to, and the services go last.
    ServicesFixture services;
    FakeNetwork network;
    // Routes the platform's network queries to the fake for as long as this Device lives.
    Platform::Override platform { { .network = &network } };
};
} // namespace

class TestLocalIpController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QFile::remove(LogController::getLogFilePath()); }

    // Per these rows, the input order is kept except that the preferred address moves to the front
    // and addresses whose last part is exactly 1 move to the back, keeping their relative order.
    void rankingPutsThePreferredFirstAndDotOneLast_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QStringList>("ranked");
        QTest::newRow("preferred first, .1 last")
            << QStringList { QStringLiteral("192.168.137.1"), QStringLiteral("192.168.1.5"),
                   QStringLiteral("10.0.0.7") }
            << QStringLiteral("192.168.1.5")
            << QStringList { QStringLiteral("192.168.1.5"), QStringLiteral("10.0.0.7"),
                   QStringLiteral("192.168.137.1") };
        QTest::newRow("no preferred")
            << QStringList { QStringLiteral("192.168.56.1"), QStringLiteral("192.168.1.20") } << QString()
            << QStringList { QStringLiteral("192.168.1.20"), QStringLiteral("192.168.56.1") };
        QTest::newRow("equal priorities keep their order")
            << QStringList { QStringLiteral("10.0.1.1"), QStringLiteral("10.0.0.9"),
                   QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.3") }
            << QString()
            << QStringList { QStringLiteral("10.0.0.9"), QStringLiteral("10.0.0.3"),
                   QStringLiteral("10.0.1.1"), QStringLiteral("10.0.0.1") };
        // 21 and 11 end in the digit 1, but neither last part equals 1, so neither is lowered.
        QTest::newRow("only a last part of exactly 1 is lowered")
            << QStringList { QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.21"),
                   QStringLiteral("10.0.0.11") }
            << QString()
            << QStringList { QStringLiteral("10.0.0.21"), QStringLiteral("10.0.0.11"),
                   QStringLiteral("10.0.0.1") };
        QTest::newRow("a preferred .1 still comes first")
            << QStringList { QStringLiteral("10.0.0.7"), QStringLiteral("192.168.43.1") }
            << QStringLiteral("192.168.43.1")
            << QStringList { QStringLiteral("192.168.43.1"), QStringLiteral("10.0.0.7") };
        // A preferred address that is not listed is never added, and the list is ranked as if none
        // were given.
        QTest::newRow("a preferred address not listed changes nothing")
            << QStringList { QStringLiteral("192.168.56.1"), QStringLiteral("10.0.0.7") }
            << QStringLiteral("192.168.1.5")
            << QStringList { QStringLiteral("10.0.0.7"), QStringLiteral("192.168.56.1") };
        QTest::newRow("empty") << QStringList() << QStringLiteral("192.168.1.5") << QStringList();
    }
    void rankingPutsThePreferredFirstAndDotOneLast()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QString, preferred);
        QFETCH(QStringList, ranked);
        QCOMPARE(rankIpAddresses(addresses, optionalText(preferred)), ranked);
    }

    // Per these rows, getIp prefers the Wi-Fi address unless its last part is 1 and treats a
    // throwing Wi-Fi query as no Wi-Fi. It puts a Wi-Fi address the listing lacks at the front,
    // and when the listing throws, only the Wi-Fi address remains.
    void getIpRanksAroundTheWifiAddress_data()
    {
        QTest::addColumn<QString>("wifi");
        QTest::addColumn<bool>("wifiFails");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("listingFails");
        QTest::addColumn<QStringList>("ranked");
        QTest::newRow("Wi-Fi first, hotspot last")
            << QStringLiteral("192.168.1.5") << false
            << QStringList { QStringLiteral("192.168.137.1"), QStringLiteral("192.168.1.5"),
                   QStringLiteral("10.0.0.7") }
            << false
            << QStringList { QStringLiteral("192.168.1.5"), QStringLiteral("10.0.0.7"),
                   QStringLiteral("192.168.137.1") };
        QTest::newRow("Wi-Fi ending in .1 is not preferred")
            << QStringLiteral("192.168.43.1") << false
            << QStringList { QStringLiteral("192.168.43.1"), QStringLiteral("10.0.0.7") } << false
            << QStringList { QStringLiteral("10.0.0.7"), QStringLiteral("192.168.43.1") };
        QTest::newRow("Wi-Fi ending in 21 is preferred")
            << QStringLiteral("10.0.0.21") << false
            << QStringList { QStringLiteral("192.168.56.3"), QStringLiteral("10.0.0.21") } << false
            << QStringList { QStringLiteral("10.0.0.21"), QStringLiteral("192.168.56.3") };
        QTest::newRow("no Wi-Fi") << QString() << false
                                  << QStringList { QStringLiteral("192.168.56.1"),
                                         QStringLiteral("192.168.1.20") }
                                  << false
                                  << QStringList { QStringLiteral("192.168.1.20"),
                                         QStringLiteral("192.168.56.1") };
        QTest::newRow("failing Wi-Fi query counts as none")
            << QStringLiteral("192.168.1.5") << true
            << QStringList { QStringLiteral("192.168.56.1"), QStringLiteral("192.168.1.20") } << false
            << QStringList { QStringLiteral("192.168.1.20"), QStringLiteral("192.168.56.1") };
        QTest::newRow("Wi-Fi not among the listed")
            << QStringLiteral("192.168.1.5") << false << QStringList { QStringLiteral("10.0.0.7") } << false
            << QStringList { QStringLiteral("192.168.1.5"), QStringLiteral("10.0.0.7") };
        QTest::newRow("Wi-Fi and failing listing") << QStringLiteral("192.168.1.5") << false << QStringList()
                                                   << true << QStringList { QStringLiteral("192.168.1.5") };
        QTest::newRow("no Wi-Fi and failing listing")
            << QString() << false << QStringList() << true << QStringList();
    }
    void getIpRanksAroundTheWifiAddress()
    {
        QFETCH(QString, wifi);
        QFETCH(bool, wifiFails);
        QFETCH(QStringList, listed);
        QFETCH(bool, listingFails);
        QFETCH(QStringList, ranked);
        Device device;
        device.network.wifi = optionalText(wifi);
        device.network.wifiFails = wifiFails;
        // IPv6 addresses are listed too but never ranked.
        device.network.list = onePerAddress(listed)
            << iface(QStringLiteral("eth9"), { QStringLiteral("2001:db8::9") });
        // 0 makes every listing throw, while -1 lets all of them succeed.
        device.network.listingsBeforeFailure = listingFails ? 0 : -1;
        QCOMPARE(device.controller().getIp(), ranked);
    }

    // Per these rows, an interface qualifies when it has the ethernet name or any IPv6 address.
    // Only the first qualifying interface counts, and only its first IPv4 address is flagged
    // wired, while every other address is flagged Wi-Fi, in the order getIp ranks them.
    void getIpAndTypeFlagsOneWiredAddress_data()
    {
        QTest::addColumn<QString>("wifi");
        QTest::addColumn<QList<NetworkInterfaceInfo>>("interfaces");
        QTest::addColumn<QList<IpType>>("expected");
        QTest::newRow("interface named 以太网, without IPv6")
            << QString()
            << QList { iface(QStringLiteral("wlan0"), { QStringLiteral("192.168.1.5") }),
                   iface(ethernet, { QStringLiteral("192.168.1.20") }) }
            << QList { wifiIp(QStringLiteral("192.168.1.5")), wiredIp(QStringLiteral("192.168.1.20")) };
        QTest::newRow("IPv6 makes even the Wi-Fi adapter wired")
            << QStringLiteral("192.168.1.5")
            << QList { iface(QStringLiteral("wlan0"),
                           { QStringLiteral("192.168.1.5"), QStringLiteral("2001:db8::5") }),
                   iface(QStringLiteral("usb0"), { QStringLiteral("10.0.0.7") }) }
            << QList { wiredIp(QStringLiteral("192.168.1.5")), wifiIp(QStringLiteral("10.0.0.7")) };
        QTest::newRow("only the first qualifying interface")
            << QString()
            << QList { iface(QStringLiteral("eth0"),
                           { QStringLiteral("2001:db8::7"), QStringLiteral("10.0.0.7") }),
                   iface(ethernet, { QStringLiteral("192.168.1.20") }) }
            << QList { wiredIp(QStringLiteral("10.0.0.7")), wifiIp(QStringLiteral("192.168.1.20")) };
        QTest::newRow("only the first IPv4 address of it")
            << QString()
            << QList { iface(ethernet, { QStringLiteral("192.168.1.20"), QStringLiteral("192.168.2.20") }) }
            << QList { wiredIp(QStringLiteral("192.168.1.20")), wifiIp(QStringLiteral("192.168.2.20")) };
        // The first qualifying interface has no IPv4 address, so nothing is wired and the later
        // ethernet interface is not tried.
        QTest::newRow("first qualifying interface without IPv4: nothing wired")
            << QString()
            << QList { iface(QStringLiteral("eth0"), { QStringLiteral("2001:db8::7") }),
                   iface(ethernet, { QStringLiteral("192.168.1.20") }) }
            << QList { wifiIp(QStringLiteral("192.168.1.20")) };
        QTest::newRow("nothing qualifies")
            << QStringLiteral("192.168.1.5")
            << QList { iface(QStringLiteral("virbr0"), { QStringLiteral("192.168.122.1") }),
                   iface(QStringLiteral("wlan0"), { QStringLiteral("192.168.1.5") }) }
            << QList { wifiIp(QStringLiteral("192.168.1.5")), wifiIp(QStringLiteral("192.168.122.1")) };
        QTest::newRow("no interfaces") << QString() << QList<NetworkInterfaceInfo>() << QList<IpType>();
    }
    void getIpAndTypeFlagsOneWiredAddress()
    {
        QFETCH(QString, wifi);
        QFETCH(QList<NetworkInterfaceInfo>, interfaces);
        QFETCH(QList<IpType>, expected);
        Device device;
        device.network.wifi = optionalText(wifi);
        device.network.list = interfaces;
        QCOMPARE(device.controller().getIpAndType(), expected);
    }

    // The log must hold the start line, then the Wi-Fi answer (ip=null for none, and no line when
    // the query throws), then a name, index and address block for each interface, IPv6 addresses
    // included.
    void getIpAndTypeLogsTheWifiAnswerAndEveryInterface_data()
    {
        QTest::addColumn<QString>("wifi");
        QTest::addColumn<bool>("wifiFails");
        QTest::addColumn<QString>("wifiLine");
        QTest::newRow("Wi-Fi address")
            << QStringLiteral("192.168.1.5") << false << QStringLiteral("T -> getIp,ip=192.168.1.5\n\n");
        QTest::newRow("no Wi-Fi") << QString() << false << QStringLiteral("T -> getIp,ip=null\n\n");
        QTest::newRow("failing Wi-Fi query") << QString() << true << QString();
    }
    void getIpAndTypeLogsTheWifiAnswerAndEveryInterface()
    {
        QFETCH(QString, wifi);
        QFETCH(bool, wifiFails);
        QFETCH(QString, wifiLine);
        Device device;
        device.network.wifi = optionalText(wifi);
        device.network.wifiFails = wifiFails;
        device.network.list = {
            iface(
                QStringLiteral("wlan0"), { QStringLiteral("192.168.1.5"), QStringLiteral("2001:db8::5") }, 3),
            iface(ethernet, { QStringLiteral("192.168.1.20") }, 7),
        };
        // Both methods run, yet the expected text holds the Wi-Fi line and each interface block
        // only once.
        device.controller().getIp();
        device.controller().getIpAndType();
        // QTRY_VERIFY spins the event loop until the log controller stops writing, so the file is
        // complete before it is read.
        QTRY_VERIFY(!device.services.get<LogController>().isWriting());
        QCOMPARE(readLog(),
            QStringLiteral("T -> start app\n") + wifiLine
                + QStringLiteral("T -> Interface Name: wlan0\n\n"
                                 "T -> index: 3\n\n"
                                 "T -> Addresses: [192.168.1.5, 2001:db8::5]\n\n"
                                 "T -> Interface Name: 以太网\n\n"
                                 "T -> index: 7\n\n"
                                 "T -> Addresses: [192.168.1.20]\n\n"));
    }

    void initAdvertisesTheBestAddressAndFollowsConnectivity()
    {
        Device device;
        device.network.wifi = QStringLiteral("192.168.1.5");
        device.network.list = { iface(ethernet, { QStringLiteral("192.168.1.20") }),
            iface(QStringLiteral("wlan0"), { QStringLiteral("192.168.1.5") }) };
        // Made before init so the first map is counted; the three changes expected at the end come
        // from init, the Ethernet report and the Wi-Fi report.
        QSignalSpy mapChanged(&device.controller(), &LocalIpController::ipTypeMapChanged);

        device.controller().init();
        QCOMPARE(device.controller().ipTypeMap(),
            (QList { wifiIp(QStringLiteral("192.168.1.5")), wiredIp(QStringLiteral("192.168.1.20")) }));
        QCOMPARE(mapChanged.size(), 1);
        // The first map entry becomes the advertised address, with its Wi-Fi flag.
        QCOMPARE(device.advertised().id, QStringLiteral("192.168.1.5"));
        QVERIFY(device.advertised().isWifi);

        // Wi-Fi goes away: the cable is all that is left.
        device.network.wifi.reset();
        device.network.list = { iface(ethernet, { QStringLiteral("192.168.1.20") }) };
        device.network.report(NetworkInfo::ConnectionKind::ethernet);
        QCOMPARE(device.controller().ipTypeMap(), QList { wiredIp(QStringLiteral("192.168.1.20")) });
        QCOMPARE(device.advertised().id, QStringLiteral("192.168.1.20"));
        QVERIFY(!device.advertised().isWifi);

        // A report equal to the last one is not a change.
        device.network.list = { iface(QStringLiteral("wlan0"), { QStringLiteral("10.0.0.7") }) };
        // The count shows that the repeated Ethernet report did not list interfaces at all, so the
        // new list is not seen yet.
        const int listings = device.network.listings;
        device.network.report(NetworkInfo::ConnectionKind::ethernet);
        QCOMPARE(device.network.listings, listings);
        QCOMPARE(device.advertised().id, QStringLiteral("192.168.1.20"));

        // A different kind of connection refreshes, and this picks up the list set above.
        device.network.report(NetworkInfo::ConnectionKind::wifi);
        QCOMPARE(device.controller().ipTypeMap(), QList { wifiIp(QStringLiteral("10.0.0.7")) });
        QCOMPARE(device.advertised().id, QStringLiteral("10.0.0.7"));
        QVERIFY(device.advertised().isWifi);
        QCOMPARE(mapChanged.size(), 3);
    }

    void aFailingRefreshKeepsWhatItCannotReplace_data()
    {
        QTest::addColumn<QString>("wifi");
        // How many listings still succeed: the first one finds the wired address,
        // the second ranks.
        QTest::addColumn<int>("listingsBeforeFailure");
        QTest::addColumn<QList<IpType>>("map");
        QTest::addColumn<QString>("advertised");
        QTest::addColumn<bool>("escapes");
        const QList before { wifiIp(QStringLiteral("10.0.0.7")) };
        // When the first listing fails, the map and the advertised address stay as they were, and
        // the error is logged as escaped.
        QTest::newRow("no interfaces, no Wi-Fi")
            << QString() << 0 << before << QStringLiteral("10.0.0.7") << true;
        QTest::newRow("no interfaces, Wi-Fi")
            << QStringLiteral("192.168.1.5") << 0 << before << QStringLiteral("10.0.0.7") << true;
        // With one listing left, the wired search succeeds and the ranking falls back to the Wi-Fi
        // address alone, which replaces the map and is advertised.
        QTest::newRow("ranking without interfaces, Wi-Fi")
            << QStringLiteral("192.168.1.5") << 1 << QList { wifiIp(QStringLiteral("192.168.1.5")) }
            << QStringLiteral("192.168.1.5") << false;
        // The map becomes empty, yet the advertised address stays, since there is nothing to
        // replace it with.
        QTest::newRow("ranking without interfaces, no Wi-Fi")
            << QString() << 1 << QList<IpType>() << QStringLiteral("10.0.0.7") << false;
    }
    void aFailingRefreshKeepsWhatItCannotReplace()
    {
        QFETCH(QString, wifi);
        QFETCH(int, listingsBeforeFailure);
        QFETCH(QList<IpType>, map);
        QFETCH(QString, advertised);
        QFETCH(bool, escapes);
        Device device;
        device.network.list = { iface(QStringLiteral("wlan0"), { QStringLiteral("10.0.0.7") }) };
        device.controller().init();
        QCOMPARE(device.advertised().id, QStringLiteral("10.0.0.7"));

        device.network.wifi = optionalText(wifi);
        device.network.listingsBeforeFailure = listingsBeforeFailure;
        // Even a report of no connection runs a refresh with the failures set above.
        device.network.report(NetworkInfo::ConnectionKind::none);
        QCOMPARE(device.controller().ipTypeMap(), map);
        QCOMPARE(device.advertised().id, advertised);
        QTRY_VERIFY(!device.services.get<LogController>().isWriting());
        // escapes states whether the failure left the controller and was logged with this prefix.
        QCOMPARE(readLog().contains(QStringLiteral("runZonedGuarded Error: ")), escapes);
    }

    // Per these rows, switchLocalIp advertises the Wi-Fi address after the current one and wraps
    // to the first, passing over the wired address while a Wi-Fi one exists. An unlisted current
    // address goes to the first, a single address is advertised again with its own flag, and with
    // no address the current one stays.
    void switchLocalIpAdvertisesTheNextAddress_data()
    {
        QTest::addColumn<QList<NetworkInterfaceInfo>>("interfaces");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<bool>("isWifi");
        const QList twoWifiOneWired { iface(QStringLiteral("wlan0"), { QStringLiteral("192.168.1.5") }),
            iface(QStringLiteral("wlan1"), { QStringLiteral("192.168.1.6") }),
            iface(ethernet, { QStringLiteral("192.168.1.20") }) };
        QTest::newRow("from the first Wi-Fi to the second, not to the cable")
            << twoWifiOneWired << QStringLiteral("192.168.1.5") << QStringLiteral("192.168.1.6") << true;
        QTest::newRow("from the second back to the first")
            << twoWifiOneWired << QStringLiteral("192.168.1.6") << QStringLiteral("192.168.1.5") << true;
        QTest::newRow("from an address that is gone")
            << twoWifiOneWired << QStringLiteral("10.0.0.7") << QStringLiteral("192.168.1.5") << true;
        QTest::newRow("single address is advertised again")
            << QList { iface(QStringLiteral("wlan0"), { QStringLiteral("192.168.1.5") }) }
            << QStringLiteral("192.168.1.5") << QStringLiteral("192.168.1.5") << true;
        QTest::newRow("single wired address keeps its flag")
            << QList { iface(ethernet, { QStringLiteral("192.168.1.20") }) } << QStringLiteral("192.168.1.20")
            << QStringLiteral("192.168.1.20") << false;
        QTest::newRow("no address at all") << QList<NetworkInterfaceInfo>() << QStringLiteral("192.168.1.5")
                                           << QStringLiteral("192.168.1.5") << true;
    }
    void switchLocalIpAdvertisesTheNextAddress()
    {
        QFETCH(QList<NetworkInterfaceInfo>, interfaces);
        QFETCH(QString, current);
        QFETCH(QString, picked);
        QFETCH(bool, isWifi);
        Device device;
        device.network.list = interfaces;
        // Seeds the advertised address before the switch, passing the row's flag negated.
        device.services.get<SendFilesController>().updateId(current, !isWifi);

        device.controller().switchLocalIp(current);
        QCOMPARE(device.advertised().id, picked);
        QCOMPARE(device.advertised().isWifi, isWifi);
        // The switch also refreshes the map, so it must equal a fresh getIpAndType.
        QCOMPARE(device.controller().ipTypeMap(), device.controller().getIpAndType());
    }

    void switchLocalIpKeepsEverythingWhenTheInterfacesFail()
    {
        Device device;
        device.network.list = { iface(
            QStringLiteral("wlan0"), { QStringLiteral("192.168.1.5"), QStringLiteral("192.168.1.6") }) };
        device.controller().init();
        // After a successful init, every later listing throws.
        device.network.listingsBeforeFailure = 0;
        device.controller().switchLocalIp(QStringLiteral("192.168.1.5"));
        QCOMPARE(device.advertised().id, QStringLiteral("192.168.1.5"));
        // Both wlan0 addresses are still in the map, so the failed listing replaced nothing.
        QCOMPARE(device.controller().ipTypeMap().size(), 2);
    }

    // isWifi and isNet report whether the map holds a Wi-Fi-flagged address and a wired one.
    void wifiAndWiredChoicesFollowTheFlags_data()
    {
        QTest::addColumn<QList<NetworkInterfaceInfo>>("interfaces");
        QTest::addColumn<bool>("isWifi");
        QTest::addColumn<bool>("isNet");
        QTest::newRow("no address") << QList<NetworkInterfaceInfo>() << false << false;
        QTest::newRow("Wi-Fi only") << QList {
            iface(QStringLiteral("wlan0"), { QStringLiteral("192.168.1.5") })
        } << true << false;
        QTest::newRow("wired only") << QList { iface(ethernet, { QStringLiteral("192.168.1.20") }) } << false
                                    << true;
        QTest::newRow("both") << QList { iface(QStringLiteral("wlan0"), { QStringLiteral("192.168.1.5") }),
            iface(ethernet, { QStringLiteral("192.168.1.20") }) }
                              << true << true;
    }
    void wifiAndWiredChoicesFollowTheFlags()
    {
        QFETCH(QList<NetworkInterfaceInfo>, interfaces);
        QFETCH(bool, isWifi);
        QFETCH(bool, isNet);
        Device device;
        device.network.list = interfaces;
        // Both stay false until init has built a map.
        QVERIFY(!device.controller().isWifi());
        QVERIFY(!device.controller().isNet());
        device.controller().init();
        QCOMPARE(device.controller().isWifi(), isWifi);
        QCOMPARE(device.controller().isNet(), isNet);
    }
};

// Runs the slots without a GUI application; the moc include provides the meta-object code for the
// Q_OBJECT classes in this file, FakeNetwork among them.
QTEST_GUILESS_MAIN(TestLocalIpController)
#include "tst_local_ip_controller.moc"
