/*
 * Encodes a FileBean in two JSON forms that share one field layout. toJson and writeJson write the
 * time as UTC ISO text, while toMap and writeMap write it as local ISO text without a zone.
 * fromJson also accepts the time as milliseconds and requires a duration. fromMap accepts only
 * text and treats a missing or null duration as zero. A date that cannot be read raises
 * JsonDecodeError.
 */
#include "bean/file_bean.h"

#include "bean/json_read.h"
#include "bean/json_writer.h"

#include <QHashFunctions>
#include <QtNumeric>

namespace {

// Keys go out in field order, so that the text matches what other devices write.
constexpr QStringView kFileId = u"fileId";
constexpr QStringView kFileName = u"fileName";
constexpr QStringView kFileFormat = u"fileFormat";
constexpr QStringView kFileSize = u"fileSize";
constexpr QStringView kFilePath = u"filePath";
constexpr QStringView kDateTime = u"dateTime";
constexpr QStringView kDuration = u"duration";

void writeFields(const FileBean &bean, JsonWriter &out, bool utc)
{
    out.beginObject();
    out.key(kFileId).value(bean.fileId);
    out.key(kFileName).value(bean.fileName);
    out.key(kFileFormat).value(bean.fileFormat);
    out.key(kFileSize).value(bean.fileSize);
    out.key(kFilePath).value(bean.filePath);
    out.key(kDateTime);
    // An invalid time is written as JSON null.
    if (bean.dateTime.isValid())
        out.value(utc ? bean.dateTime.toUtcIso() : bean.dateTime.toLocalIso());
    else
        out.null();
    out.key(kDuration).value(bean.duration);
    out.endObject();
}

DateTime parseDateText(const QString &text)
{
    const std::optional<DateTime> parsed = DateTime::parseIso(text);
    if (!parsed)
        throw JsonDecodeError(
            QStringLiteral("key \"%1\" is not an ISO-8601 date-time: %2").arg(kDateTime, text));
    return *parsed;
}

// A peer may give the time as ISO text or as milliseconds since the epoch.
DateTime readDateTime(const QJsonObject &object)
{
    const QJsonValue value = object.value(kDateTime);
    // Example: 1700000000000 ms becomes 1700000000000000 µs; a count beyond about 9.2e15 ms
    // overflows and is rejected.
    if (value.isDouble()) {
        const qint64 ms = JsonRead::integer(object, kDateTime);
        // Times are kept in microseconds: a count that does not fit names no instant.
        qint64 us = 0;
        if (qMulOverflow(ms, qint64(1000), &us))
            throw JsonDecodeError(
                QStringLiteral("key \"%1\" is out of range: %2").arg(kDateTime, QString::number(ms)));
        return DateTime::fromMicrosecondsSinceEpoch(us);
    }
    // Any value that is not a number goes through the text path, so a string that is not ISO-8601
    // fails there.
    return parseDateText(JsonRead::string(object, kDateTime));
}

// The fields both encodings write alike.
FileBean readNamesAndSize(const QJsonObject &object)
{
    FileBean bean;
    bean.fileId = JsonRead::string(object, kFileId);
    bean.fileName = JsonRead::string(object, kFileName);
    bean.fileFormat = JsonRead::string(object, kFileFormat);
    bean.fileSize = JsonRead::integer(object, kFileSize);
    bean.filePath = JsonRead::string(object, kFilePath);
    return bean;
}

} // namespace

QByteArray FileBean::toJson() const
{
    JsonWriter out;
    writeJson(out);
    return out.text();
}

void FileBean::writeJson(JsonWriter &out) const
{
    // true gives the UTC "...Z" form; the map form below passes false for local time.
    writeFields(*this, out, true);
}

FileBean FileBean::fromJson(const QJsonObject &object)
{
    FileBean bean = readNamesAndSize(object);
    bean.dateTime = readDateTime(object);
    bean.duration = JsonRead::integer(object, kDuration);
    return bean;
}

QByteArray FileBean::toMap() const
{
    JsonWriter out;
    writeMap(out);
    return out.text();
}

void FileBean::writeMap(JsonWriter &out) const
{
    writeFields(*this, out, false);
}

FileBean FileBean::fromMap(const QJsonObject &object)
{
    FileBean bean = readNamesAndSize(object);
    // Unlike fromJson, this does not accept a millisecond number.
    bean.dateTime = parseDateText(JsonRead::string(object, kDateTime));
    // History written before durations were kept has no such key.
    const QJsonValue duration = object.value(kDuration);
    bean.duration = duration.isUndefined() || duration.isNull() ? 0 : JsonRead::integer(object, kDuration);
    return bean;
}

QString FileBean::toString() const
{
    return QStringLiteral(
        "FileBean(fileId: %1, fileName: %2, fileFormat: %3, fileSize: %4, filePath: %5,duration:%6)")
        .arg(fileId, fileName, fileFormat, QString::number(fileSize), filePath, QString::number(duration));
}

size_t qHash(const FileBean &bean, size_t seed) noexcept
{
    // Hashes only the path, so beans with the same path share a hash whatever their other fields
    // hold.
    return qHash(bean.filePath, seed);
}
