#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

// Where this installation finds its maker's web service. The values come from the
// build (CMake cache variables ORVANTA_WEB_SERVICE_URL, ORVANTA_DOCS_URL,
// ORVANTA_SUPPORT_URL, ORVANTA_ANALYTICS_URL) and an environment variable of the same
// name replaces the build's value. Empty means none: nothing is sent there.
struct WebServiceSettings
{
    QUrl serviceUrl;
    QUrl docsUrl;
    QUrl supportUrl;
    QUrl analyticsUrl;

    static WebServiceSettings fromBuildAndEnvironment();
};

// The values that identify this installation to the web service, and the addresses of
// the maker's documents and support page.
class ApiConfig
{
public:
    static constexpr int productId = 2015;
    static constexpr int defaultChannelId = 2015000;

    struct Values
    {
        QString packageName;
        QString versionName;
        int versionCode = 0;
        QString channelName;
        int channelId = 0;
        QString deviceId;
        QString platform;
    };

    // Fills the installation values from the platform and the channel asset.
    static void init();
    // The same, with settings and a channel asset the caller chooses (tests).
    static void init(const WebServiceSettings &settings, const QString &channelAsset);
    static const Values &values();
    // Read on first use, so the consent dialog finds its documents before init.
    static const WebServiceSettings &settings();

    // The build number as an integer; failing that the version name without its dots
    // (1.2.0 gives 120); failing that 0.
    static int versionCodeOf(const QString &buildNumber, const QString &versionName);
    // The common parameters of every request. The account's fields are added by the
    // request layer, which knows whether someone is signed in.
    static QJsonObject commonParams();

    static bool currentLocalIsChina();
    // The user agreement, the privacy policy and the SDK sharing list on the document
    // site, the Chinese version while the language is Chinese; empty without a site.
    static QUrl getYhxy();
    static QUrl getYszc();
    static QUrl getSdkList();
    // The support page with this installation's values; empty without a support site.
    static QUrl URL_KF(); // NOLINT(readability-identifier-naming): the name the screens know

    static inline const QString channelAsset = QStringLiteral(":/qt/qml/Orvanta/assets/channel");
};
