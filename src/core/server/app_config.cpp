/*
 * Turns the service's start configuration and update-check answer into plain structs, reading
 * through JsonRead so that a present member of the wrong kind throws, while a missing or null
 * member falls back to an empty value. AppConfig::fromJson decodes each message and keeps the
 * other members as raw JSON. updateNotice then picks the first update message. Both notices pass
 * their text through withLineBreaks and their address through toSecureScheme.
 */
#include "app_config.h"

#include "bean/json_read.h"

namespace {
// Members the program only keeps may be missing; a present one must have its kind.
QString optionalString(const QJsonObject &json, QStringView key)
{
    // A missing key and a JSON null are treated alike and read as empty; any other value is left
    // to JsonRead::string to check.
    return json.contains(key) && !json.value(key).isNull() ? JsonRead::string(json, key) : QString();
}

int optionalInt(const QJsonObject &json, QStringView key)
{
    // A missing or null value gives 0; the cast narrows the value JsonRead::integer returns to the
    // int the structs keep.
    return json.contains(key) && !json.value(key).isNull() ? static_cast<int>(JsonRead::integer(json, key))
                                                           : 0;
}

QJsonArray optionalArray(const QJsonObject &json, QStringView key)
{
    return json.contains(key) && !json.value(key).isNull() ? JsonRead::array(json, key) : QJsonArray();
}
} // namespace

QString withLineBreaks(QString text)
{
    // The replacement is literal, not a pattern: the two characters backslash and bar become one
    // newline, so "a\|b" turns into two lines.
    return text.replace(QStringLiteral("\\|"), QStringLiteral("\n"));
}

QString toSecureScheme(QString address)
{
    return address.replace(QStringLiteral("http://"), QStringLiteral("https://"), Qt::CaseInsensitive);
}

MessageInfos MessageInfos::fromJson(const QJsonObject &json)
{
    // Unlike ver, messageType has no fallback, so a missing one is left to JsonRead::integer.
    return { optionalInt(json, u"ver"), static_cast<int>(JsonRead::integer(json, u"messageType")),
        optionalString(json, u"downloadUrl"), optionalString(json, u"title") };
}

StartServiceInfo StartServiceInfo::fromJson(const QJsonObject &json)
{
    return { optionalString(json, u"privateUrl"), optionalString(json, u"shareMessage"),
        optionalString(json, u"agreementUrl"), optionalString(json, u"personalInformationUrl"),
        optionalString(json, u"sdkShareUrl"), optionalInt(json, u"protocolVer") };
}

AppConfig AppConfig::fromJson(const QJsonObject &json)
{
    AppConfig config;
    // Each entry must itself be an object.
    for (const QJsonValue &entry : optionalArray(json, u"messageInfos"))
        config.messageInfos << MessageInfos::fromJson(JsonRead::asObject(entry, u"messageInfos"));
    config.bhinfo = optionalArray(json, u"bhinfo");
    // serviceTip and shareurl are copied as they come; a missing one is an undefined QJsonValue.
    config.serviceTip = json.value(u"serviceTip");
    // When absent or null, startServiceInfo keeps its defaults: empty strings and protocolVer 0.
    if (json.contains(u"startServiceInfo") && !json.value(u"startServiceInfo").isNull())
        config.startServiceInfo = StartServiceInfo::fromJson(JsonRead::object(json, u"startServiceInfo"));
    config.banner = optionalArray(json, u"banner");
    config.shareurl = json.value(u"shareurl");
    return config;
}

std::optional<UpdateNotice> AppConfig::updateNotice() const
{
    for (const MessageInfos &message : messageInfos) {
        if (message.messageType != MessageInfos::optionalUpdate
            && message.messageType != MessageInfos::forcedUpdate)
            continue;
        // Returning on the first match means any later update message is never looked at.
        return UpdateNotice { withLineBreaks(message.title), QUrl(toSecureScheme(message.downloadUrl)),
            message.messageType == MessageInfos::forcedUpdate };
    }
    return std::nullopt;
}

UpdateInfos UpdateInfos::fromJson(const QJsonObject &json)
{
    UpdateInfos infos;
    // Kept as the full qint64, not narrowed like the int members.
    infos.currentVersion = json.contains(u"currentVersion") && !json.value(u"currentVersion").isNull()
        ? JsonRead::integer(json, u"currentVersion")
        : 0;
    infos.updateTime = optionalString(json, u"updateTime");
    infos.updateContent = optionalString(json, u"updateContent");
    infos.downloadUrl = optionalString(json, u"downloadUrl");
    return infos;
}

UpdateNotice UpdateInfos::notice() const
{
    return { withLineBreaks(updateContent), QUrl(toSecureScheme(downloadUrl)), false };
}
