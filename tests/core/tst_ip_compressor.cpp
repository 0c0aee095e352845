/*
 * Checks that IpCompressor turns a dotted IPv4 address into a short code and back. It also checks
 * how decompressIp reads any text, how a part above 255 carries, which malformed addresses
 * compressIp refuses with which message, and that Util::checkIp counts only dot-separated parts.
 * Each data function fills a table, and Qt Test feeds its rows one at a time through QFETCH into
 * the slot of the same name without the suffix.
 */
#include "utils/ip_compressor.h"
#include "utils/util.h"

#include <QTest>

#include <stdexcept>

class TestIpCompressor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addressAndCodeMapBothWays_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("code");
        QTest::newRow("home router range") << QStringLiteral("192.168.1.5") << QStringLiteral("DAMTAJF");
        QTest::newRow("three-digit last part")
            << QStringLiteral("192.168.0.101") << QStringLiteral("DAMTADF");
        QTest::newRow("windows hotspot") << QStringLiteral("192.168.137.1") << QStringLiteral("DAMUCJB");
        QTest::newRow("172.16/12") << QStringLiteral("172.16.5.20") << QStringLiteral("CZBABJX");
        QTest::newRow("10/8 has six symbols") << QStringLiteral("10.0.0.2") << QStringLiteral("FAAAAC");
        QTest::newRow("zero is one symbol") << QStringLiteral("0.0.0.0") << QStringLiteral("A");
        QTest::newRow("largest") << QStringLiteral("255.255.255.255") << QStringLiteral("D999999");
        QTest::newRow("smallest of seven") << QStringLiteral("64.0.0.0") << QStringLiteral("BAAAAAA");
        QTest::newRow("largest of six") << QStringLiteral("63.255.255.255") << QStringLiteral("999999");
    }
    void addressAndCodeMapBothWays()
    {
        QFETCH(QString, address);
        QFETCH(QString, code);
        QCOMPARE(IpCompressor::compressIp(address), code);
        QCOMPARE(IpCompressor::decompressIp(code), address);
    }

    // Decoding never fails: extra leading symbols, an eighth symbol, unknown or lower-case symbols
    // and empty text all still yield an address.
    void everyTextDecodesToSomeAddress_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("address");
        QTest::newRow("leading zero digits") << QStringLiteral("AADAMTAJF") << QStringLiteral("192.168.1.5");
        QTest::newRow("too long keeps the low 32 bits")
            << QStringLiteral("DAMTAJFA") << QStringLiteral("21.0.32.160");
        QTest::newRow("symbol outside the alphabet is -1")
            << QStringLiteral("DAMTAJ1") << QStringLiteral("192.168.0.255");
        QTest::newRow("lower case is outside the alphabet")
            << QStringLiteral("damtajf") << QStringLiteral("189.239.123.223");
        QTest::newRow("empty") << QString() << QStringLiteral("0.0.0.0");
    }
    void everyTextDecodesToSomeAddress()
    {
        QFETCH(QString, code);
        QFETCH(QString, address);
        QCOMPARE(IpCompressor::decompressIp(code), address);
    }

    void aPartAbove255CarriesIntoThePartBefore()
    {
        const QString code = IpCompressor::compressIp(QStringLiteral("192.168.1.300"));
        QCOMPARE(code, QStringLiteral("DAMTAUP"));
        QCOMPARE(IpCompressor::decompressIp(code), QStringLiteral("192.168.2.44"));
    }

    void emptyAddressGivesEmptyCode() { QCOMPARE(IpCompressor::compressIp(QString()), QString()); }

    void malformedAddressesAreRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::newRow("three parts") << QStringLiteral("192.168.1") << QStringLiteral("Invalid IPv4 address");
        QTest::newRow("five parts") << QStringLiteral("192.168.1.5.7")
                                    << QStringLiteral("Invalid IPv4 address");
        QTest::newRow("a part that is no number")
            << QStringLiteral("192.168.x.5") << QStringLiteral("Invalid number: x");
        // An empty part between two dots counts as a number that failed to parse, so the message
        // ends right after the colon and space.
        QTest::newRow("an empty part") << QStringLiteral("192.168..5") << QStringLiteral("Invalid number: ");
    }
    void malformedAddressesAreRefused()
    {
        QFETCH(QString, address);
        QFETCH(QString, message);
        // Only std::invalid_argument is caught: another exception type leaves the slot and fails
        // the test, and a normal return reaches QFAIL.
        try {
            IpCompressor::compressIp(address);
            QFAIL("no error raised");
        } catch (const std::invalid_argument &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }

    // Only the shape is tested: exactly four dot-separated parts pass whatever they hold, so
    // "A.B.C.D" and "..." (four empty parts) count as addresses.
    void checkIpCountsOnlyTheParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isIp");
        QTest::newRow("address") << QStringLiteral("1.2.3.4") << true;
        QTest::newRow("letters in four parts") << QStringLiteral("A.B.C.D") << true;
        QTest::newRow("three dots alone") << QStringLiteral("...") << true;
        QTest::newRow("three parts") << QStringLiteral("1.2.3") << false;
        QTest::newRow("five parts") << QStringLiteral("1.2.3.4.5") << false;
        QTest::newRow("pairing code") << QStringLiteral("DAMTAJF") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void checkIpCountsOnlyTheParts()
    {
        QFETCH(QString, text);
        QFETCH(bool, isIp);
        QCOMPARE(Util::checkIp(text), isIp);
    }
};

// Runs the slots without a GUI application; the moc include supplies the meta-object code for the
// Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestIpCompressor)
#include "tst_ip_compressor.moc"
