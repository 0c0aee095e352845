#include "bean/date_time.h"

#include <QHashFunctions>
#include <QRegularExpression>
#include <QtNumeric>

#include <chrono>

namespace {

constexpr qint64 usPerMs = 1000;
constexpr qint64 usPerSecond = 1000 * usPerMs;
constexpr qint64 secondsPerDay = 86400;
constexpr qint64 julianDayOfEpoch = 2440588; // 1970-01-01

// Division rounding towards minus infinity, so that instants before 1970 still split
// into a whole part and a non-negative remainder.
constexpr qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Without going through the quotient, which for instants near the oldest a DateTime
// holds would overflow when multiplied back.
constexpr qint64 floorMod(qint64 a, qint64 b)
{
    const qint64 r = a % b;
    return (r != 0 && (r < 0) != (b < 0)) ? r + b : r;
}

// QDate counts 1 BC as year -1; ISO-8601 calls it year 0.
int isoYearFromQt(int year)
{
    return year < 0 ? year + 1 : year;
}

int qtYearFromIso(int year)
{
    return year <= 0 ? year - 1 : year;
}

QString formatIso(const QDate &date, int hour, int minute, int second, qint64 usOfSecond, bool utc)
{
    const int year = isoYearFromQt(date.year());
    QString text;
    // Years outside 0..9999 take the expanded form with a sign and six digits.
    if (year >= 0 && year <= 9999)
        text = QString::asprintf("%04d", year);
    else
        text = QString::asprintf("%c%06d", year < 0 ? '-' : '+', year < 0 ? -year : year);
    text += QString::asprintf("-%02d-%02dT%02d:%02d:%02d.%03d", date.month(), date.day(), hour, minute,
        second, int(usOfSecond / usPerMs));
    if (const int us = int(usOfSecond % usPerMs); us != 0)
        text += QString::asprintf("%03d", us);
    if (utc)
        text += QLatin1Char('Z');
    return text;
}

const QRegularExpression &isoPattern()
{
    // year, month, day, then optionally hour, minute, second, fraction and zone. The
    // separators are optional so that the compact form matches too; the year takes
    // four digits there because the rest could not match otherwise.
    static const QRegularExpression pattern(
        QStringLiteral("^([+-]?[0-9]{4,6})-?([0-9]{2})-?([0-9]{2})"
                       "(?:[T ]([0-9]{2})(?::?([0-9]{2})(?::?([0-9]{2})(?:[.,]([0-9]+))?)?)?"
                       "([zZ]|([+-])([0-9]{2})(?::?([0-9]{2}))?)?)?$"));
    return pattern;
}

// A wall-clock time that the clocks skip when summer time starts still names an
// instant: read it with the offset from before the change, as other platforms do.
std::optional<qint64> localToEpochMs(const QDate &date, const QTime &time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local.toMSecsSinceEpoch();
    const qint64 asUtc = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    constexpr qint64 msPerDay = secondsPerDay * 1000;
    const QDateTime dayBefore = QDateTime::fromMSecsSinceEpoch(asUtc - msPerDay, Qt::LocalTime);
    if (!dayBefore.isValid())
        return std::nullopt;
    return asUtc - qint64(dayBefore.offsetFromUtc()) * 1000;
}

int toInt(QStringView digits)
{
    return digits.isEmpty() ? 0 : digits.toInt();
}

} // namespace

DateTime DateTime::fromMicrosecondsSinceEpoch(qint64 us)
{
    DateTime result;
    result.m_us = us;
    result.m_valid = true;
    return result;
}

DateTime DateTime::fromMillisecondsSinceEpoch(qint64 ms)
{
    return fromMicrosecondsSinceEpoch(ms * usPerMs);
}

DateTime DateTime::fromQDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    return fromMillisecondsSinceEpoch(value.toMSecsSinceEpoch());
}

DateTime DateTime::now()
{
    using namespace std::chrono;
    return fromMicrosecondsSinceEpoch(
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

std::optional<DateTime> DateTime::parseIso(QStringView text)
{
    const QRegularExpressionMatch match = isoPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;

    const int year = qtYearFromIso(match.capturedView(1).toInt());
    const int month = toInt(match.capturedView(2));
    const int day = toInt(match.capturedView(3));
    const int hour = toInt(match.capturedView(4));
    const int minute = toInt(match.capturedView(5));
    const int second = toInt(match.capturedView(6));
    const QDate date(year, month, day);
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    // Digits beyond the microsecond are dropped, not rounded.
    qint64 fraction = 0;
    const QStringView fractionDigits = match.capturedView(7).left(6);
    for (qsizetype i = 0; i < 6; ++i)
        fraction = fraction * 10 + (i < fractionDigits.size() ? fractionDigits[i].unicode() - u'0' : 0);

    qint64 seconds = 0;
    if (match.capturedView(8).isEmpty()) {
        const std::optional<qint64> ms = localToEpochMs(date, QTime(hour, minute, second));
        if (!ms)
            return std::nullopt;
        seconds = floorDiv(*ms, 1000);
    } else {
        qint64 offsetSeconds = 0;
        if (!match.capturedView(9).isEmpty()) {
            const int offsetHours = toInt(match.capturedView(10));
            const int offsetMinutes = toInt(match.capturedView(11));
            if (offsetHours > 23 || offsetMinutes > 59)
                return std::nullopt;
            offsetSeconds = (qint64(offsetHours) * 60 + offsetMinutes) * 60;
            if (match.capturedView(9) == u"-")
                offsetSeconds = -offsetSeconds;
        }
        const qint64 secondOfDay = (qint64(hour) * 60 + minute) * 60 + second;
        seconds = (date.toJulianDay() - julianDayOfEpoch) * secondsPerDay + secondOfDay - offsetSeconds;
    }
    // Six-digit years reach beyond what 64 bits of microseconds can hold. The oldest
    // instants that do fit lie in a second whose start does not: those are counted down
    // from the next second.
    if (seconds < 0 && fraction > 0) {
        ++seconds;
        fraction -= usPerSecond;
    }
    qint64 wholeUs = 0;
    qint64 us = 0;
    if (qMulOverflow(seconds, usPerSecond, &wholeUs) || qAddOverflow(wholeUs, fraction, &us))
        return std::nullopt;
    return fromMicrosecondsSinceEpoch(us);
}

qint64 DateTime::millisecondsSinceEpoch() const
{
    return floorDiv(m_us, usPerMs);
}

QDateTime DateTime::toLocalDateTime() const
{
    if (!m_valid)
        return {};
    return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch(), Qt::LocalTime);
}

QString DateTime::toUtcIso() const
{
    if (!m_valid)
        return {};
    // Computed directly rather than through QDateTime, which would round to milliseconds.
    const qint64 seconds = floorDiv(m_us, usPerSecond);
    const qint64 secondOfDay = floorMod(seconds, secondsPerDay);
    const QDate date = QDate::fromJulianDay(floorDiv(seconds, secondsPerDay) + julianDayOfEpoch);
    return formatIso(date, int(secondOfDay / 3600), int(secondOfDay / 60 % 60), int(secondOfDay % 60),
        floorMod(m_us, usPerSecond), true);
}

QString DateTime::toLocalIso() const
{
    if (!m_valid)
        return {};
    const QDateTime local = toLocalDateTime();
    if (!local.isValid())
        return {};
    const QTime time = local.time();
    return formatIso(
        local.date(), time.hour(), time.minute(), time.second(), floorMod(m_us, usPerSecond), false);
}

size_t qHash(const DateTime &value, size_t seed) noexcept
{
    return qHashMulti(seed, value.microsecondsSinceEpoch(), value.isValid());
}
