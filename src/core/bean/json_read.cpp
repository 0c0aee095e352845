/*
 * Typed accessors over a decoded QJsonObject, each throwing JsonDecodeError instead of returning a
 * default. Every accessor first goes through required, which rejects a missing key, then checks
 * the JSON type and reports a mismatch through wrongType. parseObject turns raw bytes into the
 * object that these accessors read. Error texts name the key and, for type errors, the expected
 * and the actual type.
 */
#include "bean/json_read.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace JsonRead {

namespace {

QJsonValue required(const QJsonObject &object, QStringView key)
{
    QJsonValue value = object.value(key);
    // Only an absent key is undefined; an explicit null counts as present and then fails the
    // caller's type check instead.
    if (value.isUndefined())
        throw JsonDecodeError(QStringLiteral("missing key \"%1\"").arg(key));
    return value;
}

[[noreturn]] void wrongType(QStringView key, QLatin1String expected, const QJsonValue &value)
{
    // Indexed by QJsonValue::Type, whose values Null to Object run from 0 to 5; Undefined has a
    // value outside that range and falls to "undefined".
    static const char *const names[] = { "null", "bool", "number", "string", "array", "object" };
    const int type = int(value.type());
    const QLatin1String actual
        = type >= 0 && type < 6 ? QLatin1String(names[type]) : QLatin1String("undefined");
    throw JsonDecodeError(QStringLiteral("key \"%1\" should be %2, not %3").arg(key, expected, actual));
}

} // namespace

QString string(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = required(object, key);
    if (!value.isString())
        wrongType(key, QLatin1String("a string"), value);
    return value.toString();
}

qint64 integer(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = required(object, key);
    if (!value.isDouble())
        wrongType(key, QLatin1String("an integer"), value);
    // Qt keeps integral JSON numbers as 64-bit integers, so toInteger is exact for them;
    // the double only tells whether there is a fraction or the value is out of range.
    const double number = value.toDouble();
    constexpr double limit = 9223372036854775808.0; // 2^63
    // A number like 1.5 fails because trunc gives 1. 2^63 itself fails the upper bound, since
    // qint64 only reaches 2^63 - 1, while -2^63 is accepted.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -limit || number >= limit)
        throw JsonDecodeError(QStringLiteral("key \"%1\" should be an integer, not %2")
                                  .arg(key, QString::number(number, 'g', 17)));
    return value.toInteger();
}

bool boolean(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = required(object, key);
    if (!value.isBool())
        wrongType(key, QLatin1String("a boolean"), value);
    return value.toBool();
}

QJsonArray array(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = required(object, key);
    if (!value.isArray())
        wrongType(key, QLatin1String("an array"), value);
    return value.toArray();
}

QJsonObject object(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = required(object, key);
    if (!value.isObject())
        wrongType(key, QLatin1String("an object"), value);
    return value.toObject();
}

QJsonObject asObject(const QJsonValue &value, QStringView what)
{
    if (!value.isObject())
        wrongType(what, QLatin1String("an object"), value);
    return value.toObject();
}

QJsonObject parseObject(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Checked before the object test, so text that does not parse reports its byte offset rather
    // than "not an object".
    if (error.error != QJsonParseError::NoError)
        throw JsonDecodeError(
            QStringLiteral("invalid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!document.isObject())
        throw JsonDecodeError(QStringLiteral("JSON text is not an object"));
    return document.object();
}

} // namespace JsonRead
