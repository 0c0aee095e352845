/*
 * Resolves where the web service, documents and support page live and which values identify this
 * installation. Each setting comes from its environment variable or, when that is unset, from the
 * build's definition; the settings are cached on the first settings() call or set by init().
 * init() also reads the device facility and the channel asset into one static Values that
 * commonParams and URL_KF read. Document addresses are the docs site plus a language folder; the
 * support address is built once and cached until the next init.
 */
#include "api_config.h"

#include "ext/applocale_ext.h"
#include "platform/device_info.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QUrlQuery>

#include <optional>

namespace {
// Set in this file's compile definitions from the CMake cache; empty by default.
QUrl configured(const char *variable, const char *fromBuild)
{
    // A variable that is set but empty still replaces the build's value, and so turns that address
    // off; blanks around the value are trimmed.
    const QString value
        = qEnvironmentVariableIsSet(variable) ? qEnvironmentVariable(variable) : QString::fromUtf8(fromBuild);
    return QUrl(value.trimmed(), QUrl::StrictMode);
}

std::optional<WebServiceSettings> &currentSettings()
{
    // Empty until init or the first settings() call fills it.
    static std::optional<WebServiceSettings> settings;
    return settings;
}

ApiConfig::Values &currentValues()
{
    static ApiConfig::Values values;
    return values;
}

std::optional<QUrl> &supportPage()
{
    static std::optional<QUrl> url;
    return url;
}

// The site path gets a language folder and the name, e.g. a site path /legal with Chinese gives
// /legal/zh/user-agreement.html; a trailing slash on the site is not doubled.
QUrl document(const QString &name)
{
    const QUrl site = ApiConfig::settings().docsUrl;
    // Without a docs site every document address is empty.
    if (site.isEmpty())
        return {};
    const QString language = ApiConfig::currentLocalIsChina() ? QStringLiteral("zh") : QStringLiteral("en");
    QString path = site.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QUrl url = site;
    url.setPath(path + language + QLatin1Char('/') + name);
    return url;
}

// A missing or unreadable asset gives an empty channel, which init replaces with the default.
QString readChannel(const QString &asset)
{
    QFile file(asset);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}
} // namespace

WebServiceSettings WebServiceSettings::fromBuildAndEnvironment()
{
    return { configured("ORVANTA_WEB_SERVICE_URL", ORVANTA_WEB_SERVICE_URL),
        configured("ORVANTA_DOCS_URL", ORVANTA_DOCS_URL),
        configured("ORVANTA_SUPPORT_URL", ORVANTA_SUPPORT_URL),
        configured("ORVANTA_ANALYTICS_URL", ORVANTA_ANALYTICS_URL) };
}

void ApiConfig::init()
{
    init(WebServiceSettings::fromBuildAndEnvironment(), channelAsset);
}

void ApiConfig::init(const WebServiceSettings &settings, const QString &asset)
{
    currentSettings() = settings;
    // The cached support address was built from the old values, so it is dropped here and rebuilt
    // on the next URL_KF call.
    supportPage().reset();
    const DeviceInfo &device = Platform::device();
    Values values;
    values.packageName = QCoreApplication::applicationName();
    values.versionName = device.versionName();
    values.versionCode = versionCodeOf(device.buildNumber(), values.versionName);
    values.channelName = readChannel(asset);
    bool isNumber = false;
    values.channelId = values.channelName.toInt(&isNumber);
    // A channel that is empty or not an integer, e.g. "store", falls back to defaultChannelId for
    // both name and id; "2015001" is kept as the name and parsed as the id.
    if (values.channelName.isEmpty() || !isNumber) {
        values.channelName = QString::number(defaultChannelId);
        values.channelId = defaultChannelId;
    }
    values.deviceId = device.deviceId();
    values.platform = device.deviceBrand();
    currentValues() = values;
}

const ApiConfig::Values &ApiConfig::values()
{
    return currentValues();
}

const WebServiceSettings &ApiConfig::settings()
{
    // Filled lazily so the documents can be found before init; a later init replaces these
    // settings.
    if (!currentSettings())
        currentSettings() = WebServiceSettings::fromBuildAndEnvironment();
    return *currentSettings();
}

int ApiConfig::versionCodeOf(const QString &buildNumber, const QString &versionName)
{
    bool isNumber = false;
    // A build number of " 42 " gives 42 after trimming; an empty or non-numeric one falls through
    // to the version name.
    const int build = buildNumber.trimmed().toInt(&isNumber);
    if (isNumber)
        return build;
    // 1.2.0 becomes 120; a name like 1.2-beta becomes 12-beta, fails the parse and gives 0.
    const int fromName = QString(versionName).remove(QLatin1Char('.')).toInt(&isNumber);
    return isNumber ? fromName : 0;
}

QJsonObject ApiConfig::commonParams()
{
    // TimeStamp is taken fresh on each call, while messageId and deviceNumber are always sent
    // empty.
    const Values &v = values();
    return {
        { QStringLiteral("messageId"), QString() },
        { QStringLiteral("ProductId"), productId },
        { QStringLiteral("ChannelNo"), v.channelId },
        { QStringLiteral("Platform"), v.platform },
        { QStringLiteral("TimeStamp"), QDateTime::currentMSecsSinceEpoch() },
        { QStringLiteral("InnerVersion"), v.versionCode },
        { QStringLiteral("DeviceId"), v.deviceId },
        { QStringLiteral("deviceNumber"), QJsonObject() },
    };
}

bool ApiConfig::currentLocalIsChina()
{
    // The languages are resolved to the six the program has; simplified Chinese is the
    // only one whose code is "zh".
    return LocaleSettings::instance().currentLocale() == AppLocale::zhCn;
}

QUrl ApiConfig::getYhxy()
{
    return document(QStringLiteral("user-agreement.html"));
}

QUrl ApiConfig::getYszc()
{
    return document(QStringLiteral("privacy-policy.html"));
}

QUrl ApiConfig::getSdkList()
{
    return document(QStringLiteral("sdk-list.html"));
}

QUrl ApiConfig::URL_KF()
{
    // Built once per init and served from the cache after that.
    if (supportPage())
        return *supportPage();
    QUrl url = settings().supportUrl;
    if (!url.isEmpty()) {
        const Values &v = values();
        QString path = url.path();
        // A trailing slash is dropped so the path never holds two slashes before kefu2.
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        url.setPath(path + QStringLiteral("/kefu2"));
        // The brand's first letter is upper-cased, e.g. "acme" becomes "Acme"; an empty brand
        // stays empty.
        QString brand = v.platform;
        if (!brand.isEmpty())
            brand[0] = brand[0].toUpper();
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("ProductId"), QString::number(productId));
        query.addQueryItem(QStringLiteral("Version"), v.versionName);
        // The device id fills three separate parameters.
        query.addQueryItem(QStringLiteral("Imei"), v.deviceId);
        query.addQueryItem(QStringLiteral("UniqueId"), v.deviceId);
        query.addQueryItem(QStringLiteral("AndroidId"), v.deviceId);
        query.addQueryItem(QStringLiteral("channelid"), QString::number(v.channelId));
        query.addQueryItem(QStringLiteral("mobilebrand"), brand);
        url.setQuery(query);
    }
    // An empty address is cached too, so a missing support site is not looked up again until the
    // next init.
    supportPage() = url;
    return url;
}
