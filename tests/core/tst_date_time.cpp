/*
 * Checks DateTime, an instant counted in microseconds since the epoch: writing it as UTC and local
 * ISO text, parsing many ISO 8601 forms, refusing malformed or out-of-range text, flooring to
 * milliseconds, converting to and from QDateTime, and the invalid default value. Each test that
 * reads local time first sets TZ through useTimeZone, so results depend only on the row's zone.
 * initTestCase saves the caller's TZ and cleanupTestCase puts it back. Most rows pair a zone, a
 * microsecond count and the text expected for it, and several check both directions.
 */
#include "bean/date_time.h"

#include <QTest>

#include <limits>

#include <time.h>

namespace {

// Local time follows TZ; tzset makes the C library, and with it QDateTime, see the change.
void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace

// Lets QCOMPARE show instants it finds unequal.
char *toString(const DateTime &value)
{
    // Invalid instants have empty ISO text, which would print as nothing, so they are shown as the
    // word invalid instead.
    return QTest::toString(value.isValid() ? value.toUtcIso() : QStringLiteral("invalid"));
}

class TestDateTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows change TZ and leave it changed, so these two run once around all tests to hand the
    // caller back its own zone.
    void initTestCase();
    void cleanupTestCase();

    void utcIso_data();
    void utcIso();
    void localIso_data();
    void localIso();
    void parseIso_data();
    void parseIso();
    void rejectsInvalidText_data();
    void rejectsInvalidText();
    void millisecondsRoundTowardsPast_data();
    void millisecondsRoundTowardsPast();
    void epochMilliseconds_data();
    void epochMilliseconds();
    void invalidInstant();

private:
    QByteArray m_savedZone;
    bool m_hadZone = false;
};

void TestDateTime::initTestCase()
{
    // Kept apart from the value because qgetenv returns an empty array both when TZ is unset and
    // when it is set empty, and cleanup must tell the two apart.
    m_hadZone = qEnvironmentVariableIsSet("TZ");
    m_savedZone = qgetenv("TZ");
}

void TestDateTime::cleanupTestCase()
{
    if (m_hadZone)
        qputenv("TZ", m_savedZone);
    else
        qunsetenv("TZ");
    tzset();
}

void TestDateTime::utcIso_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("us");
    QTest::addColumn<QString>("expected");

    // Milliseconds always take three digits; six digits appear only when the microsecond part is
    // nonzero, as in the .000500 row, and the row's zone never shows in UTC text. Example:
    // 1709647629123000 µs is 1709647629 s plus 123 ms, which is 2024-03-05 14:07:09.123 UTC.
    QTest::newRow("epoch") << QByteArray("UTC") << Q_INT64_C(0) << QStringLiteral("1970-01-01T00:00:00.000Z");
    QTest::newRow("milliseconds only, Tokyo") << QByteArray("Asia/Tokyo") << Q_INT64_C(1709647629123000)
                                              << QStringLiteral("2024-03-05T14:07:09.123Z");
    QTest::newRow("microseconds, New York") << QByteArray("America/New_York") << Q_INT64_C(1709647629123456)
                                            << QStringLiteral("2024-03-05T14:07:09.123456Z");
    QTest::newRow("microseconds under zero milliseconds") << QByteArray(
        "Asia/Kolkata") << Q_INT64_C(1720094400000500) << QStringLiteral("2024-07-04T12:00:00.000500Z");
    QTest::newRow("one microsecond") << QByteArray("UTC") << Q_INT64_C(1)
                                     << QStringLiteral("1970-01-01T00:00:00.000001Z");
    // Negative counts take the floor: -1 µs falls 999999 µs into the second before the epoch, not
    // at a negative fraction.
    QTest::newRow("one microsecond before epoch")
        << QByteArray("Asia/Tokyo") << Q_INT64_C(-1) << QStringLiteral("1969-12-31T23:59:59.999999Z");
    QTest::newRow("one millisecond before epoch")
        << QByteArray("UTC") << Q_INT64_C(-1000) << QStringLiteral("1969-12-31T23:59:59.999Z");
    QTest::newRow("whole second before epoch") << QByteArray("America/New_York") << Q_INT64_C(-14182940000000)
                                               << QStringLiteral("1969-07-20T20:17:40.000Z");
    QTest::newRow("last four-digit year") << QByteArray("UTC") << Q_INT64_C(253402300799999999)
                                          << QStringLiteral("9999-12-31T23:59:59.999999Z");
    // Years above 9999 get a sign and six digits, and year 0 is written 0000 for 1 BC;
    // -62135596801 s is one second before 0001-01-01, which is -62135596800 s.
    QTest::newRow("five-digit year takes the signed form") << QByteArray(
        "UTC") << Q_INT64_C(253402300800000000) << QStringLiteral("+010000-01-01T00:00:00.000Z");
    QTest::newRow("year zero is 1 BC")
        << QByteArray("UTC") << Q_INT64_C(-62135596801000000) << QStringLiteral("0000-12-31T23:59:59.000Z");
    // The second that holds the oldest instant starts before it, out of reach of 64 bits.
    QTest::newRow("oldest instant") << QByteArray("UTC") << std::numeric_limits<qint64>::min()
                                    << QStringLiteral("-290308-12-21T19:59:05.224192Z");
    QTest::newRow("latest instant") << QByteArray("UTC") << std::numeric_limits<qint64>::max()
                                    << QStringLiteral("+294247-01-10T04:00:54.775807Z");
}

void TestDateTime::utcIso()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, us);
    QFETCH(QString, expected);
    useTimeZone(zone);

    const DateTime instant = DateTime::fromMicrosecondsSinceEpoch(us);
    // Parsing the expected text must give back the exact count, so no row's text loses precision.
    QCOMPARE(instant.toUtcIso(), expected);
    const std::optional<DateTime> parsed = DateTime::parseIso(expected);
    QVERIFY(parsed);
    QCOMPARE(parsed->microsecondsSinceEpoch(), us);
}

void TestDateTime::localIso_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("us");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("readsBack");

    // Local text has no zone suffix and is shifted by the zone's offset: Kolkata is +05:30, so
    // 20:00 UTC on 5 March reads as 01:30 on the 6th.
    QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo") << Q_INT64_C(1709647629123000)
                           << QStringLiteral("2024-03-05T23:07:09.123") << true;
    QTest::newRow("Kolkata half hour, next day") << QByteArray("Asia/Kolkata") << Q_INT64_C(1709668800000000)
                                                 << QStringLiteral("2024-03-06T01:30:00.000") << true;
    QTest::newRow("New York winter") << QByteArray("America/New_York") << Q_INT64_C(1705320000000000)
                                     << QStringLiteral("2024-01-15T07:00:00.000") << true;
    // 1720094400 s is 12:00 UTC; summer time in New York is -04:00, giving 08:00, with the 500 µs
    // kept as six digits.
    QTest::newRow("New York summer, microseconds")
        << QByteArray("America/New_York") << Q_INT64_C(1720094400000500)
        << QStringLiteral("2024-07-04T08:00:00.000500") << true;
    QTest::newRow("UTC before epoch")
        << QByteArray("UTC") << Q_INT64_C(-1) << QStringLiteral("1969-12-31T23:59:59.999999") << true;
    QTest::newRow("Tokyo before epoch")
        << QByteArray("Asia/Tokyo") << Q_INT64_C(-1) << QStringLiteral("1970-01-01T08:59:59.999999") << true;
    // 01:30 happens twice that night; the text cannot tell which one it was.
    QTest::newRow("New York repeated hour") << QByteArray("America/New_York") << Q_INT64_C(1730615400000000)
                                            << QStringLiteral("2024-11-03T01:30:00.000") << false;
}

void TestDateTime::localIso()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, us);
    QFETCH(QString, expected);
    QFETCH(bool, readsBack);
    useTimeZone(zone);

    const DateTime instant = DateTime::fromMicrosecondsSinceEpoch(us);
    QCOMPARE(instant.toLocalIso(), expected);

    const QDateTime local = instant.toLocalDateTime();
    QCOMPARE(local.timeSpec(), Qt::LocalTime);
    // QDateTime holds only milliseconds, so only the first 23 characters, through the
    // milliseconds, are compared: 2024-07-04T08:00:00.000500 becomes 2024-07-04T08:00:00.000.
    QCOMPARE(local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")), expected.left(23));
    QCOMPARE(local.toMSecsSinceEpoch(), instant.millisecondsSinceEpoch());

    if (readsBack) {
        const std::optional<DateTime> parsed = DateTime::parseIso(expected);
        QVERIFY(parsed);
        QCOMPARE(parsed->microsecondsSinceEpoch(), us);
    }
}

void TestDateTime::parseIso_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("us");

    const QByteArray utc("UTC");
    const QByteArray tokyo("Asia/Tokyo");
    const QByteArray newYork("America/New_York");
    const QByteArray kolkata("Asia/Kolkata");

    // The first six rows all name 14:07:09.123 UTC while TZ is set to some other zone, so an
    // offset or Z in the text must win over local time; for example 09:07:09.123-05 plus five
    // hours is 14:07:09.123.
    QTest::newRow("Z") << tokyo << QStringLiteral("2024-03-05T14:07:09.123Z") << Q_INT64_C(1709647629123000);
    QTest::newRow("lowercase z, microseconds")
        << newYork << QStringLiteral("2024-03-05T14:07:09.123456z") << Q_INT64_C(1709647629123456);
    QTest::newRow("offset hh:mm") << newYork << QStringLiteral("2024-03-05T23:07:09.123+09:00")
                                  << Q_INT64_C(1709647629123000);
    QTest::newRow("offset hhmm") << utc << QStringLiteral("2024-03-05T23:07:09.123+0900")
                                 << Q_INT64_C(1709647629123000);
    QTest::newRow("negative offset hh")
        << tokyo << QStringLiteral("2024-03-05T09:07:09.123-05") << Q_INT64_C(1709647629123000);
    QTest::newRow("half-hour offset")
        << tokyo << QStringLiteral("2024-03-05T19:37:09.123+05:30") << Q_INT64_C(1709647629123000);
    QTest::newRow("no zone is local, Tokyo")
        << tokyo << QStringLiteral("2024-03-05T23:07:09.123") << Q_INT64_C(1709647629123000);
    QTest::newRow("no zone is local, Kolkata")
        << kolkata << QStringLiteral("2024-03-06T01:30:00") << Q_INT64_C(1709668800000000);
    QTest::newRow("no zone is local, New York winter")
        << newYork << QStringLiteral("2024-01-15T07:00:00") << Q_INT64_C(1705320000000000);
    // A fraction shorter than six digits is scaled, not read as a count: .0005 is 500 µs.
    QTest::newRow("no zone is local, New York summer")
        << newYork << QStringLiteral("2024-07-04T08:00:00.0005") << Q_INT64_C(1720094400000500);
    // 02:30 does not exist in New York that night; the expected 1710055800 s is 07:30 UTC, which
    // is 02:30 read with the winter offset -05:00 and shows as 03:30 local.
    QTest::newRow("local time skipped by summer time")
        << newYork << QStringLiteral("2024-03-10T02:30:00") << Q_INT64_C(1710055800000000);
    // 1709564400 s is 15:00 UTC on 4 March, the Tokyo midnight that starts 5 March.
    QTest::newRow("date only is local midnight")
        << tokyo << QStringLiteral("2024-03-05") << Q_INT64_C(1709564400000000);
    QTest::newRow("compact with Z") << tokyo << QStringLiteral("20240305T140709Z")
                                    << Q_INT64_C(1709647629000000);
    QTest::newRow("compact local") << tokyo << QStringLiteral("20240305T230709.123")
                                   << Q_INT64_C(1709647629123000);
    QTest::newRow("blank separator") << kolkata << QStringLiteral("2024-03-05 14:07:09Z")
                                     << Q_INT64_C(1709647629000000);
    // Digits after the sixth are dropped, not rounded: ,1234569 gives 123456 µs rather than
    // 123457, and a comma works like a dot.
    QTest::newRow("comma, extra digits truncated")
        << utc << QStringLiteral("2024-03-05T14:07:09,1234569Z") << Q_INT64_C(1709647629123456);
    QTest::newRow("hour only") << tokyo << QStringLiteral("2024-03-05T14Z") << Q_INT64_C(1709647200000000);
    QTest::newRow("hour and minute") << tokyo << QStringLiteral("2024-03-05T14:07Z")
                                     << Q_INT64_C(1709647620000000);
    // 2000 divides by 400 and so has 29 February, while 1900, divisible by 100 only, is refused
    // below.
    QTest::newRow("leap day") << utc << QStringLiteral("2000-02-29T12:00:00Z") << Q_INT64_C(951825600000000);
    QTest::newRow("local before epoch")
        << tokyo << QStringLiteral("1970-01-01T08:59:59.999999") << Q_INT64_C(-1);
    QTest::newRow("signed six-digit year")
        << utc << QStringLiteral("+010000-01-01T00:00:00Z") << Q_INT64_C(253402300800000000);
    QTest::newRow("year one") << utc << QStringLiteral("0001-01-01T00:00:00Z")
                              << Q_INT64_C(-62135596800000000);
}

void TestDateTime::parseIso()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, text);
    QFETCH(qint64, us);
    useTimeZone(zone);

    const std::optional<DateTime> parsed = DateTime::parseIso(text);
    QVERIFY(parsed);
    QVERIFY(parsed->isValid());
    QCOMPARE(parsed->microsecondsSinceEpoch(), us);
}

void TestDateTime::rejectsInvalidText_data()
{
    QTest::addColumn<QString>("text");

    // Each field is checked against the calendar, with no hour 24 and no second 60, and an offset
    // must stay below 24 hours.
    QTest::newRow("month 13") << QStringLiteral("2024-13-01T00:00:00Z");
    QTest::newRow("month 0") << QStringLiteral("2024-00-10");
    QTest::newRow("day 32") << QStringLiteral("2024-01-32");
    QTest::newRow("February 30") << QStringLiteral("2024-02-30T10:00:00");
    QTest::newRow("February 29, common year") << QStringLiteral("2023-02-29");
    QTest::newRow("February 29, 1900") << QStringLiteral("1900-02-29Z");
    QTest::newRow("hour 24") << QStringLiteral("2024-01-01T24:00:00Z");
    QTest::newRow("minute 60") << QStringLiteral("2024-01-01T12:60Z");
    QTest::newRow("second 60") << QStringLiteral("2024-01-01T12:00:60Z");
    QTest::newRow("offset beyond a day") << QStringLiteral("2024-01-01T12:00:00+24:00");
    QTest::newRow("empty") << QString();
    QTest::newRow("year only") << QStringLiteral("2024");
    QTest::newRow("one-digit month") << QStringLiteral("2024-1-01");
    QTest::newRow("three-digit year") << QStringLiteral("999-01-01");
    QTest::newRow("seven-digit year") << QStringLiteral("1234567-01-01");
    QTest::newRow("T without time") << QStringLiteral("2024-01-01T");
    QTest::newRow("fraction without digits") << QStringLiteral("2024-01-01T12:00:00.Z");
    QTest::newRow("one-digit offset") << QStringLiteral("2024-01-01T12:00:00+9");
    QTest::newRow("zone without time") << QStringLiteral("2024-01-01Z");
    // The whole text must match; a valid prefix followed by anything else still fails.
    QTest::newRow("trailing text") << QStringLiteral("2024-01-01T12:00:00Zjunk");
    QTest::newRow("slashes") << QStringLiteral("2024/01/01");
    QTest::newRow("non-ASCII digits")
        << QString::fromUtf8("\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x94-01-01");
    // Instants beyond 64-bit microseconds are refused; the last two rows sit one microsecond
    // outside the oldest and latest instants that utcIso formats and reads back.
    QTest::newRow("beyond 64-bit microseconds") << QStringLiteral("+999999-01-01T00:00:00Z");
    QTest::newRow("just before the oldest instant") << QStringLiteral("-290308-12-21T19:59:05.224191Z");
    QTest::newRow("just after the latest instant") << QStringLiteral("+294247-01-10T04:00:54.775808Z");
}

void TestDateTime::rejectsInvalidText()
{
    QFETCH(QString, text);
    // With a zone set, rows that carry no offset are read as local time, so each failure must come
    // from the text itself.
    useTimeZone("Asia/Tokyo");
    QVERIFY(!DateTime::parseIso(text));
}

void TestDateTime::millisecondsRoundTowardsPast_data()
{
    QTest::addColumn<qint64>("us");
    QTest::addColumn<qint64>("ms");

    // Milliseconds are the floor of µs / 1000: -1 gives -1 and -1001 gives -2, where truncation
    // would give 0 and -1; -1000 divides exactly to -1.
    QTest::newRow("positive, partial") << Q_INT64_C(1500) << Q_INT64_C(1);
    QTest::newRow("positive, below one") << Q_INT64_C(999) << Q_INT64_C(0);
    QTest::newRow("negative, partial") << Q_INT64_C(-1) << Q_INT64_C(-1);
    QTest::newRow("negative, whole") << Q_INT64_C(-1000) << Q_INT64_C(-1);
    QTest::newRow("negative, just past whole") << Q_INT64_C(-1001) << Q_INT64_C(-2);
}

void TestDateTime::millisecondsRoundTowardsPast()
{
    QFETCH(qint64, us);
    QFETCH(qint64, ms);
    useTimeZone("America/New_York");

    const DateTime instant = DateTime::fromMicrosecondsSinceEpoch(us);
    QCOMPARE(instant.millisecondsSinceEpoch(), ms);
    QCOMPARE(instant.toLocalDateTime().toMSecsSinceEpoch(), ms);
}

void TestDateTime::epochMilliseconds_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("utc");

    QTest::newRow("2024") << Q_INT64_C(1709647629123) << QStringLiteral("2024-03-05T14:07:09.123Z");
    QTest::newRow("before epoch") << Q_INT64_C(-1) << QStringLiteral("1969-12-31T23:59:59.999Z");
}

void TestDateTime::epochMilliseconds()
{
    QFETCH(qint64, ms);
    QFETCH(QString, utc);
    useTimeZone("Asia/Kolkata");

    const DateTime instant = DateTime::fromMillisecondsSinceEpoch(ms);
    // A millisecond count is scaled by 1000 with nothing added, and a QDateTime in local time maps
    // back to the same instant whatever the zone, here +05:30.
    QCOMPARE(instant.microsecondsSinceEpoch(), ms * 1000);
    QCOMPARE(instant.toUtcIso(), utc);
    QCOMPARE(DateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime)), instant);
}

void TestDateTime::invalidInstant()
{
    const DateTime invalid;
    QVERIFY(!invalid.isValid());
    // The invalid value does not equal the epoch instant, so being invalid is kept apart from a
    // count of zero.
    QVERIFY(!(invalid == DateTime::fromMicrosecondsSinceEpoch(0)));
    // Invalidity carries both ways: an invalid QDateTime gives the invalid DateTime, which gives
    // an invalid QDateTime and empty text in both ISO forms.
    QCOMPARE(DateTime::fromQDateTime(QDateTime()), invalid);
    QVERIFY(!invalid.toLocalDateTime().isValid());
    QVERIFY(invalid.toUtcIso().isEmpty());
    QVERIFY(invalid.toLocalIso().isEmpty());
}

QTEST_GUILESS_MAIN(TestDateTime)
#include "tst_date_time.moc"
