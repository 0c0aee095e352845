#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// An update offered to the user: what it brings (the service writes "\|" where a line
// breaks), where to get it, and whether the user may decline it.
struct UpdateNotice
{
    QString description;
    QUrl downloadUrl;
    bool forced = false;
};

// Download addresses come from the service as text and may name the plain web scheme,
// even inside their query; every such occurrence becomes the secure one.
QString toSecureScheme(QString address);
// The service's line-break mark "\|" as real line breaks.
QString withLineBreaks(QString text);

// One message of the start configuration.
struct MessageInfos
{
    // What the program acts on; other types are read and left alone.
    enum Type { optionalUpdate = 2, forcedUpdate = 3 };

    int ver = 0;
    int messageType = 0;
    QString downloadUrl;
    QString title;

    static MessageInfos fromJson(const QJsonObject &json);
};

struct StartServiceInfo
{
    QString privateUrl;
    QString shareMessage;
    QString agreementUrl;
    QString personalInformationUrl;
    QString sdkShareUrl;
    int protocolVer = 0;

    static StartServiceInfo fromJson(const QJsonObject &json);
};

// The start configuration. Only the messages are acted on; the rest is kept as sent.
struct AppConfig
{
    QList<MessageInfos> messageInfos;
    QJsonArray bhinfo;
    QJsonValue serviceTip;
    StartServiceInfo startServiceInfo;
    QJsonArray banner;
    QJsonValue shareurl;

    // Throws JsonDecodeError when a member has the wrong kind.
    static AppConfig fromJson(const QJsonObject &json);
    // The first update message (type 2 or 3), ready for the update dialog.
    std::optional<UpdateNotice> updateNotice() const;
};

// The answer of the update check.
struct UpdateInfos
{
    qint64 currentVersion = 0;
    QString updateTime;
    QString updateContent;
    QString downloadUrl;

    static UpdateInfos fromJson(const QJsonObject &json);
    // The update as the settings screen offers it: the user asked, so they may decline.
    UpdateNotice notice() const;
};
