/*
 * Converts a CodeNoteBean to and from JSON with the keys deviceName, deviceBrand and code, written
 * in that order. Reading takes each key through JsonRead::string, and the hash mixes all three
 * fields so that it agrees with the defaulted equality.
 */
#include "bean/code_note_bean.h"

#include "bean/json_read.h"
#include "bean/json_writer.h"

#include <QHashFunctions>

namespace {

constexpr QStringView kDeviceName = u"deviceName";
constexpr QStringView kDeviceBrand = u"deviceBrand";
constexpr QStringView kCode = u"code";

} // namespace

QByteArray CodeNoteBean::toJson() const
{
    JsonWriter out;
    writeJson(out);
    return out.text();
}

void CodeNoteBean::writeJson(JsonWriter &out) const
{
    out.beginObject();
    out.key(kDeviceName).value(deviceName);
    out.key(kDeviceBrand).value(deviceBrand);
    out.key(kCode).value(code);
    out.endObject();
}

CodeNoteBean CodeNoteBean::fromJson(const QJsonObject &object)
{
    CodeNoteBean bean;
    bean.deviceName = JsonRead::string(object, kDeviceName);
    bean.deviceBrand = JsonRead::string(object, kDeviceBrand);
    bean.code = JsonRead::string(object, kCode);
    return bean;
}

QString CodeNoteBean::toString() const
{
    // Used for logging; the fields appear unquoted.
    return QStringLiteral("CodeNoteBean(deviceName: %1, deviceBrand: %2, code: %3)")
        .arg(deviceName, deviceBrand, code);
}

size_t qHash(const CodeNoteBean &bean, size_t seed) noexcept
{
    return qHashMulti(seed, bean.deviceName, bean.deviceBrand, bean.code);
}
