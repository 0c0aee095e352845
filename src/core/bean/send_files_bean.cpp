/*
 * Encodes a device's file batch with JsonWriter in a fixed key order and decodes it in two ways.
 * fromJson is strict: every key must be present with its type, and each file goes through
 * FileBean::fromJson. fromMap treats missing or null keys as defaults and reads files with
 * FileBean::fromMap. In both, one failing file aborts the whole batch with JsonDecodeError.
 */
#include "bean/send_files_bean.h"

#include "bean/json_read.h"
#include "bean/json_writer.h"

#include <QHashFunctions>
#include <QStringList>

namespace {

constexpr QStringView kId = u"id";
constexpr QStringView kDeviceName = u"deviceName";
constexpr QStringView kDeviceBrand = u"deviceBrand";
constexpr QStringView kFileBeans = u"fileBeans";
constexpr QStringView kIsWifi = u"isWifi";

bool isAbsent(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    // Null and missing count the same, so a sender that writes "id": null reads as an empty id.
    return value.isUndefined() || value.isNull();
}

QString lenientString(const QJsonObject &object, QStringView key)
{
    return isAbsent(object, key) ? QString() : JsonRead::string(object, key);
}

template<typename Read> QList<FileBean> readFiles(const QJsonArray &array, Read read)
{
    QList<FileBean> files;
    files.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i)
        files.append(read(JsonRead::asObject(array.at(i), QStringLiteral("fileBeans[%1]").arg(i))));
    return files;
}

} // namespace

QByteArray SendFilesBean::toJson() const
{
    JsonWriter out;
    writeJson(out);
    return out.text();
}

void SendFilesBean::writeJson(JsonWriter &out) const
{
    out.beginObject();
    out.key(kId).value(id);
    out.key(kDeviceName).value(deviceName);
    out.key(kDeviceBrand).value(deviceBrand);
    out.key(kFileBeans).beginArray();
    for (const FileBean &file : fileBeans)
        file.writeJson(out);
    out.endArray();
    out.key(kIsWifi).value(isWifi);
    out.endObject();
}

SendFilesBean SendFilesBean::fromJson(const QJsonObject &object)
{
    SendFilesBean bean;
    bean.id = JsonRead::string(object, kId);
    bean.deviceName = JsonRead::string(object, kDeviceName);
    bean.deviceBrand = JsonRead::string(object, kDeviceBrand);
    bean.fileBeans = readFiles(JsonRead::array(object, kFileBeans), &FileBean::fromJson);
    bean.isWifi = JsonRead::boolean(object, kIsWifi);
    return bean;
}

SendFilesBean SendFilesBean::fromMap(const QJsonObject &object)
{
    SendFilesBean bean;
    bean.id = lenientString(object, kId);
    bean.deviceName = lenientString(object, kDeviceName);
    bean.deviceBrand = lenientString(object, kDeviceBrand);
    if (!isAbsent(object, kFileBeans))
        bean.fileBeans = readFiles(JsonRead::array(object, kFileBeans), &FileBean::fromMap);
    // Short-circuits: absent means true, matching the field default, and boolean runs only on a
    // present value, where a non-boolean throws.
    bean.isWifi = isAbsent(object, kIsWifi) || JsonRead::boolean(object, kIsWifi);
    return bean;
}

QString SendFilesBean::toString() const
{
    QStringList files;
    files.reserve(fileBeans.size());
    for (const FileBean &file : fileBeans)
        files.append(file.toString());
    return QStringLiteral(
        "SendFilesBean(id: %1, deviceName: %2, deviceBrand: %3, fileBeans: [%4], isWifi: %5)")
        .arg(id, deviceName, deviceBrand, files.join(QLatin1String(", ")),
            isWifi ? QLatin1String("true") : QLatin1String("false"));
}

size_t qHash(const SendFilesBean &bean, size_t seed) noexcept
{
    // Hashes all five members that the defaulted operator== compares.
    return qHashMulti(seed, bean.id, bean.deviceName, bean.deviceBrand, bean.fileBeans, bean.isWifi);
}
