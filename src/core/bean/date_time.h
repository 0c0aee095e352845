#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// An instant with microsecond precision. Records keep their times as instants; the
// encodings decide whether they are written in UTC ("...Z") or in local time.
class DateTime
{
public:
    DateTime() = default; // invalid

    static DateTime fromMicrosecondsSinceEpoch(qint64 us);
    static DateTime fromMillisecondsSinceEpoch(qint64 ms);
    static DateTime fromQDateTime(const QDateTime &value);
    static DateTime now();

    // ISO-8601 text: "2024-01-02T03:04:05.123456Z", with a "+hh:mm" offset, or with no
    // zone at all, which is read as local time. Also the compact and blank-separated
    // forms ("20240102T030405", "2024-01-02 03:04:05"). Nothing for anything else.
    static std::optional<DateTime> parseIso(QStringView text);

    bool isValid() const { return m_valid; }
    qint64 microsecondsSinceEpoch() const { return m_us; }
    qint64 millisecondsSinceEpoch() const;

    // The local date-time, to millisecond precision, for display.
    QDateTime toLocalDateTime() const;

    // "yyyy-MM-ddTHH:mm:ss.mmm[uuu]Z": UTC, milliseconds always, microseconds only when
    // they are not zero.
    QString toUtcIso() const;
    // The same form in local time, without a zone designator.
    QString toLocalIso() const;

    friend bool operator==(const DateTime &, const DateTime &) = default;

private:
    qint64 m_us = 0;
    bool m_valid = false;
};

size_t qHash(const DateTime &value, size_t seed = 0) noexcept;
