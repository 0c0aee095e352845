// The maker's web service from the program's side: the installation values, the
// request envelope, the answer rules, the start configuration and the update check,
// against a stand-in of the service on loopback.
#include "helpers/fake_wexa_service.h"
#include "helpers/fixed_network.h"
#include "helpers/memory_credentials.h"
#include "helpers/services_fixture.h"

#include "controller/account_controller.h"
#include "ext/applocale_ext.h"
#include "platform/device_info.h"
#include "server/api_config.h"
#include "server/wexa_api.h"
#include "utils/run_blocking.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {
// Fixed device data for the requests. version and build are plain fields so that data rows can
// change them before the request is built.
class BuildDevice : public DeviceInfo
{
public:
    QString deviceName() const override { return QStringLiteral("Studio PC"); }
    QString deviceBrand() const override { return QStringLiteral("windows"); }
    QString versionName() const override { return version; }
    QString buildNumber() const override { return build; }
    QString deviceId() const override { return QStringLiteral("device-42"); }

    // The default build "7" is why other tests expect InnerVersion 7 and a Version query item of
    // 2.3.1.
    QString version = QStringLiteral("2.3.1");
    QString build = QStringLiteral("7");
};

// Records only plain toasts. theUpdateCheckAnswers separately checks that the inherited toasts
// list stays empty.
class ToastRecorder : public RecordingUserInterface
{
public:
    void showPlainToast(const QString &text) override { plainToasts << text; }
    QStringList plainToasts;
};

// One entry of the start configuration's messageInfos. Only type decides whether the entry is
// offered as an update: 2 is optional, 3 is forced, and any other type is skipped.
QJsonObject messageInfo(int type, const QString &title, const QString &url)
{
    return { { QStringLiteral("ver"), 1 }, { QStringLiteral("messageType"), type },
        { QStringLiteral("title"), title }, { QStringLiteral("downloadUrl"), url } };
}

// The data member of an upgrade answer. content and url are what the test reads back through
// UpdateInfos::notice().
QJsonObject updateInfos(const QString &content, const QString &url)
{
    return { { QStringLiteral("currentVersion"), 240 },
        { QStringLiteral("updateTime"), QStringLiteral("2026-12-01") },
        { QStringLiteral("updateContent"), content }, { QStringLiteral("downloadUrl"), url } };
}
} // namespace

class TestWebApi : public QObject
{
    Q_OBJECT

    // Every test runs on its own services, network, credentials and stand-in service.
    struct World
    {
        // Members are built in declaration order and destroyed in reverse. device, ui, network and
        // credentials must exist before platform takes their addresses, and platform must be
        // undone before they go away.
        ServicesFixture services;
        ToastRecorder ui;
        BuildDevice device;
        FixedNetwork network;
        MemoryCredentials credentials;
        Platform::Override platform {
            { .device = &device, .ui = &ui, .network = &network, .credentials = &credentials }
        };
        FakeWexaService service;
        // The channel asset paths point into this directory. A name that is never written, such as
        // "no-channel", makes every test use the default ChannelNo of 2015000.
        QTemporaryDir dir;

        // With withService false, serviceUrl stays empty. nothingIsSentWithoutAnAddressOrANetwork
        // uses this to check that no request is made without an address.
        void configure(bool withService = true)
        {
            WebServiceSettings settings;
            if (withService)
                settings.serviceUrl = service.url();
            ApiConfig::init(settings, dir.filePath(QStringLiteral("no-channel")));
        }
    };

private Q_SLOTS:
    // Test mode sends QStandardPaths lookups to test locations, so the settings and user info
    // written by the persistence controller stay out of the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Two settings are process-wide and outlive a test's World: the extra CA certificates added by
    // aCertificateNobodyVouchesForIsRefused, and the locale changed by
    // theDocumentsFollowTheLanguage. Both are reset here so that a later test starts from the
    // defaults.
    void cleanup()
    {
        WexaApi::setExtraCaCertificatesForTesting({});
        LocaleSettings::instance().setLocale(AppLocale::en);
    }

    void theInstallationValues_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QByteArray>("channel"); // empty: no asset
        QTest::addColumn<int>("innerVersion");
        QTest::addColumn<int>("channelNo");
        // An integer build number is sent as InnerVersion exactly as it is.
        QTest::newRow("integer build number") << "7"
                                              << "2.3.1" << QByteArray() << 7 << 2015000;
        // A build number that is not an integer falls back to the version's digits joined
        // together: 2.3.1 gives 231, and 1.2.0 in the next row gives 120.
        QTest::newRow("build number not an integer") << "7b"
                                                     << "2.3.1" << QByteArray() << 231 << 2015000;
        QTest::newRow("no build number") << ""
                                         << "1.2.0" << QByteArray() << 120 << 2015000;
        // The trailing newline in the asset is tolerated, so 2015008 replaces the default 2015000.
        QTest::newRow("channel asset") << "7"
                                       << "2.3.1" << QByteArray("2015008\n") << 7 << 2015008;
        // Asset content that does not parse as a number leaves the default 2015000 in place, just
        // as a missing asset does.
        QTest::newRow("unreadable channel") << "7"
                                            << "2.3.1" << QByteArray("web") << 7 << 2015000;
    }
    void theInstallationValues()
    {
        QFETCH(QString, build);
        QFETCH(QString, version);
        QFETCH(QByteArray, channel);
        QFETCH(int, innerVersion);
        QFETCH(int, channelNo);
        World world;
        world.device.build = build;
        world.device.version = version;
        // The file is written only for non-empty rows, so the empty rows check a channel file that
        // does not exist.
        const QString asset = world.dir.filePath(QStringLiteral("channel"));
        if (!channel.isEmpty()) {
            QFile file(asset);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(channel);
        }
        world.service.answer(WexaApi::startConfigPath, envelope(200, true, QJsonObject()));
        ApiConfig::init({ world.service.url(), {}, {}, {} }, asset);

        QVERIFY(runBlocking(WexaApi::requestStartConfig()));
        QCOMPARE(world.service.requests.size(), 1);
        const QJsonObject body = world.service.requests.first().json();
        QCOMPARE(body.value(u"InnerVersion").toInt(), innerVersion);
        QCOMPARE(body.value(u"ChannelNo").toInt(), channelNo);
        QCOMPARE(body.value(u"ProductId").toInt(), 2015);
        QCOMPARE(body.value(u"Platform").toString(), QStringLiteral("windows"));
        QCOMPARE(body.value(u"DeviceId").toString(), QStringLiteral("device-42"));
        // messageId goes out as an empty string and deviceNumber as an empty object, not left out,
        // so the body always has the same keys.
        QCOMPARE(body.value(u"messageId").toString(), QString());
        QVERIFY(body.value(u"deviceNumber").isObject());
        QVERIFY(body.value(u"deviceNumber").toObject().isEmpty());
        // TimeStamp is in milliseconds since the epoch. A minute of slack covers a slow machine
        // without accepting a timestamp in seconds.
        QVERIFY(qAbs(body.value(u"TimeStamp").toInteger() - QDateTime::currentMSecsSinceEpoch()) < 60000);
        QCOMPARE(world.service.requests.first().path, QStringLiteral("/api/v1/start-info/start-config"));
        QCOMPARE(
            world.service.requests.first().headers.value("content-type"), QByteArray("application/json"));
    }

    void theAccountTravelsOnlyWhileSignedIn_data()
    {
        QTest::addColumn<QString>("storedUser"); // "" for none
        QTest::addColumn<bool>("tokenInStore");
        QTest::addColumn<bool>("signedIn");
        const QString user = QStringLiteral("{\"userCode\":\"u-17\",\"nickName\":\"Mia\"}");
        QTest::newRow("signed in") << user << true << true;
        QTest::newRow("signed out") << QString() << false << false;
        // A headless machine with no Secret Service: the token cannot be read.
        QTest::newRow("account without its token") << user << false << false;
        // A stored userCode of the literal text "null" counts as signed out even when a token
        // exists for "u-17".
        QTest::newRow("user code null") << QStringLiteral("{\"userCode\":\"null\"}") << true << false;
    }
    // The token is kept in the credentials store under AccountController::tokenKey, separate from
    // the user info in persistence. A row can therefore have one without the other.
    void theAccountTravelsOnlyWhileSignedIn()
    {
        QFETCH(QString, storedUser);
        QFETCH(bool, tokenInStore);
        QFETCH(bool, signedIn);
        World world;
        world.configure();
        if (tokenInStore)
            world.credentials.secrets.insert(
                AccountController::tokenKey(QStringLiteral("u-17")), QStringLiteral("t0k3n"));
        if (!storedUser.isEmpty())
            runBlocking(world.services.get<PersistenceController>().setUserInfo(storedUser));
        auto &account = world.services.get<AccountController>();
        // onInit runs before the awaited init, the order the controller needs, so that isLoggedIn
        // reflects the stored account before the request.
        account.onInit();
        runBlocking(account.init());
        QCOMPARE(account.isLoggedIn(), signedIn);

        world.service.answer(WexaApi::commonUpgradePath, envelope(200, true, updateInfos({}, {})));
        QVERIFY(runBlocking(WexaApi::requestCheckUpdate()));
        const FakeWexaService::Request &request = world.service.requests.first();
        const QJsonObject body = request.json();
        // UserCode, AccessToken and the authorization header travel together: either all three are
        // present or none is.
        QCOMPARE(body.contains(u"UserCode"), signedIn);
        QCOMPARE(body.contains(u"AccessToken"), signedIn);
        QCOMPARE(request.headers.contains("authorization"), signedIn);
        if (signedIn) {
            QCOMPARE(body.value(u"UserCode").toString(), QStringLiteral("u-17"));
            QCOMPARE(body.value(u"AccessToken").toString(), QStringLiteral("t0k3n"));
            QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer t0k3n"));
        }
    }

    // The answers report failure, and the results are deliberately ignored. Only the two request
    // bodies and headers that the service recorded are checked.
    void eachRequestReadsTheAccountAfresh()
    {
        World world;
        world.configure();
        world.service.answer(WexaApi::commonUpgradePath, envelope(200, false));
        auto &account = world.services.get<AccountController>();
        QVERIFY(runBlocking(
            account.signIn({ QStringLiteral("u-1"), QStringLiteral("Ann"), {} }, QStringLiteral("s3"))));
        runBlocking(WexaApi::requestCheckUpdate());
        runBlocking(account.logout());
        runBlocking(WexaApi::requestCheckUpdate());
        // Two requests, one before and one after logout. This shows that the account is read when
        // each request is built and is not cached from the first one.
        QCOMPARE(world.service.requests.size(), 2);
        QCOMPARE(world.service.requests.at(0).json().value(u"UserCode").toString(), QStringLiteral("u-1"));
        QVERIFY(!world.service.requests.at(1).json().contains(u"UserCode"));
        QVERIFY(!world.service.requests.at(1).headers.contains("authorization"));
        // Signing out forgets the secret too, and the clear-text store never held it.
        QVERIFY(world.credentials.secrets.isEmpty());
        QCOMPARE(world.services.get<PersistenceController>().getUserInfo(), std::nullopt);
    }

    // Keys passed to WexaApi::post win over the common ones: ProductId becomes 9 instead of 2015.
    // Common keys that are not overridden, such as InnerVersion 7 from the default build, are
    // still sent.
    void anOperationKeyReplacesACommonOne()
    {
        World world;
        world.configure();
        world.service.answer(QStringLiteral("/api/v1/echo"), envelope(200, true, 5));
        const std::optional<QJsonValue> data = runBlocking(WexaApi::post(
            { { QStringLiteral("ProductId"), 9 }, { QStringLiteral("code"), QStringLiteral("x") } },
            QStringLiteral("/api/v1/echo")));
        // post returns only the envelope's data value, here 5, and not the whole answer.
        QCOMPARE(data, std::optional<QJsonValue>(QJsonValue(5)));
        const QJsonObject body = world.service.requests.first().json();
        QCOMPARE(body.value(u"ProductId").toInt(), 9);
        QCOMPARE(body.value(u"code").toString(), QStringLiteral("x"));
        QCOMPARE(body.value(u"InnerVersion").toInt(), 7);
    }

    void theUpdateCheckAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("hasUpdate");
        QTest::addColumn<QString>("plainToast");
        const auto json = [](const QJsonObject &object) { return QJsonDocument(object).toJson(); };
        // The literal holds a backslash followed by a pipe. notice() turns that pair into a
        // newline, giving "Faster\nSmaller".
        const QJsonObject update
            = updateInfos(QStringLiteral("Faster\\|Smaller"), QStringLiteral("http://dl.example/o.exe"));
        QTest::newRow("update") << json(envelope(200, true, update)) << 200 << true << QString();
        QTest::newRow("200 but not succeeded")
            << json(envelope(200, false, update)) << 200 << false << QString();
        // A status of -2 is the only failure that shows its message to the user, as a plain toast.
        // Every other failure stays silent.
        QTest::newRow("-2 with its message")
            << json(envelope(-2, false, update, QStringLiteral("Sign in again"))) << 200 << false
            << QStringLiteral("Sign in again");
        // The status inside the envelope counts separately from HTTP: 500 in the body fails even
        // with HTTP 200.
        QTest::newRow("other status") << json(envelope(500, true, update)) << 200 << false << QString();
        QTest::newRow("data not an object")
            << json(envelope(200, true, QJsonArray { 1 })) << 200 << false << QString();
        // An HTTP 502 fails even though its body is a valid success envelope.
        QTest::newRow("HTTP error") << json(envelope(200, true, update)) << 502 << false << QString();
        QTest::newRow("not JSON") << QByteArray("<html>") << 200 << false << QString();
        // One member of the wrong type, here a number as downloadUrl, rejects the whole answer
        // rather than producing an update without a link.
        QTest::newRow("member of the wrong kind")
            << json(envelope(200, true, QJsonObject { { QStringLiteral("downloadUrl"), 3 } })) << 200 << false
            << QString();
    }
    void theUpdateCheckAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, hasUpdate);
        QFETCH(QString, plainToast);
        World world;
        world.configure();
        // answerRaw sends the bytes unchanged with the given HTTP status, so malformed bodies such
        // as "<html>" can be served.
        world.service.answerRaw(WexaApi::commonUpgradePath, answer, httpStatus);
        const std::optional<UpdateInfos> infos = runBlocking(WexaApi::requestCheckUpdate());
        QCOMPARE(infos.has_value(), hasUpdate);
        QCOMPARE(world.ui.plainToasts, plainToast.isEmpty() ? QStringList() : QStringList { plainToast });
        QVERIFY(world.ui.toasts.isEmpty());
        if (hasUpdate) {
            const UpdateNotice notice = infos->notice();
            QCOMPARE(notice.description, QStringLiteral("Faster\nSmaller"));
            // The http download address comes back with the https scheme.
            QCOMPARE(notice.downloadUrl, QUrl(QStringLiteral("https://dl.example/o.exe")));
            QVERIFY(!notice.forced);
        }
    }

    // The first message of type 2 or 3 in array order is offered, whatever the types are. In the
    // first row, the 1 at index 0 is skipped and the 3 at index 1 wins before the 2.
    void theStartConfigurationOffersTheFirstUpdate_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<int>("offered"); // index into types, -1 for none
        QTest::newRow("1, 3, 2 offers the forced 3") << QList<int> { 1, 3, 2 } << 1;
        QTest::newRow("2 then 3 offers the optional 2") << QList<int> { 2, 3 } << 0;
        QTest::newRow("only other types") << QList<int> { 1, 4 } << -1;
        QTest::newRow("no messages") << QList<int> {} << -1;
    }
    void theStartConfigurationOffersTheFirstUpdate()
    {
        QFETCH(QList<int>, types);
        QFETCH(int, offered);
        World world;
        world.configure();
        QJsonArray messages;
        for (int i = 0; i < types.size(); ++i)
            messages.append(messageInfo(types[i], QStringLiteral("Message %1").arg(i),
                QStringLiteral("http://dl.example/%1?mirror=http://m.example/%1").arg(i)));
        world.service.answer(WexaApi::startConfigPath,
            envelope(200, true, QJsonObject { { QStringLiteral("messageInfos"), messages } }));
        const std::optional<AppConfig> config = runBlocking(WexaApi::requestStartConfig());
        QVERIFY(config);
        QCOMPARE(config->startServiceInfo.protocolVer, 0); // missing gives an empty one
        const std::optional<UpdateNotice> notice = config->updateNotice();
        QCOMPARE(notice.has_value(), offered >= 0);
        if (offered < 0)
            return;
        QCOMPARE(notice->description, QStringLiteral("Message %1").arg(offered));
        QCOMPARE(notice->forced, types[offered] == 3);
        // The plain scheme is replaced wherever it occurs, not only at the start.
        QCOMPARE(notice->downloadUrl.toString(),
            QStringLiteral("https://dl.example/%1?mirror=https://m.example/%1").arg(offered));
    }

    void nothingIsSentWithoutAnAddressOrANetwork()
    {
        World world;
        // The answer is registered, so a request count of zero below proves that nothing was sent,
        // not that nothing was answered.
        world.service.answer(WexaApi::startConfigPath, envelope(200, true, QJsonObject()));
        world.configure(false);
        QCOMPARE(runBlocking(WexaApi::requestStartConfig()).has_value(), false);
        QCOMPARE(runBlocking(WexaApi::requestCheckUpdate()).has_value(), false);

        // Calling configure again re-initialises ApiConfig with the address. Only the missing
        // network is then left to stop the request.
        world.configure(true);
        world.network.connected = false;
        QCOMPARE(runBlocking(WexaApi::requestStartConfig()).has_value(), false);
        // The pause gives any request that slipped through time to reach the service before the
        // count is checked.
        QTest::qWait(100);
        QCOMPARE(world.service.requests.size(), 0);
    }

    void onlyHttpsLeavesTheMachine_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://api.example/" << true;
        QTest::newRow("http elsewhere") << "http://api.example/" << false;
        QTest::newRow("http to loopback") << "http://127.0.0.1:8080/" << true;
        QTest::newRow("http to localhost") << "http://localhost:8080/" << true;
        QTest::newRow("http to a LAN address") << "http://192.168.1.9/" << false;
        QTest::newRow("another scheme") << "ftp://api.example/" << false;
    }
    void onlyHttpsLeavesTheMachine()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(WexaApi::isAllowedAddress(QUrl(address)), allowed);
    }

    void aCertificateNobodyVouchesForIsRefused()
    {
        QTemporaryDir dir;
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
            { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                QStringLiteral("subjectAltName=IP:127.0.0.1") });
        QVERIFY(openssl.waitForFinished(30000));
        QCOMPARE(openssl.exitCode(), 0);
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(cert);
        QCOMPARE(certificates.size(), 1);
        QFile keyFile(key);
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificates.first());
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));

        // The objects are built here rather than through World because the service needs the TLS
        // configuration when it is constructed.
        ServicesFixture services;
        ToastRecorder ui;
        FixedNetwork network;
        MemoryCredentials credentials;
        Platform::Override platform { { .ui = &ui, .network = &network, .credentials = &credentials } };
        FakeWexaService service(tls);
        service.answer(WexaApi::commonUpgradePath, envelope(200, true, updateInfos({}, {})));
        ApiConfig::init({ service.url(), {}, {}, {} }, dir.filePath(QStringLiteral("no-channel")));
        // The https scheme means isAllowedAddress accepts the address, so the first refusal can
        // only come from certificate verification.
        QCOMPARE(service.url().scheme(), QStringLiteral("https"));

        QCOMPARE(runBlocking(WexaApi::requestCheckUpdate()).has_value(), false);
        // Verification fails during the TLS handshake, before any request reaches the service's
        // handler.
        QCOMPARE(service.requests.size(), 0);

        // Adding the self-signed certificate as an extra CA makes the same request succeed, with
        // no other change.
        WexaApi::setExtraCaCertificatesForTesting(certificates);
        QCOMPARE(runBlocking(WexaApi::requestCheckUpdate()).has_value(), true);
        QCOMPARE(service.requests.size(), 1);
    }

    // Only zhCn uses the zh documents. Every other locale, Japanese included, falls back to en.
    void theDocumentsFollowTheLanguage_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << AppLocale::zhCn << "zh";
        QTest::newRow("English") << AppLocale::en << "en";
        QTest::newRow("Japanese") << AppLocale::ja << "en";
    }
    void theDocumentsFollowTheLanguage()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, language);
        BuildDevice device;
        Platform::Override platform { { .device = &device } };
        // The documents base has no trailing slash. The test expects /<language>/<page>.html to be
        // added below the base path "orvanta" rather than replacing it.
        ApiConfig::init({ {}, QUrl(QStringLiteral("https://docs.example/orvanta")),
                            QUrl(QStringLiteral("https://help.example/")), {} },
            QStringLiteral("/nonexistent/channel"));
        LocaleSettings::instance().setLocale(locale);
        QCOMPARE(ApiConfig::currentLocalIsChina(), locale == AppLocale::zhCn);
        QCOMPARE(ApiConfig::getYhxy().toString(),
            QStringLiteral("https://docs.example/orvanta/%1/user-agreement.html").arg(language));
        QCOMPARE(ApiConfig::getYszc().toString(),
            QStringLiteral("https://docs.example/orvanta/%1/privacy-policy.html").arg(language));
        QCOMPARE(ApiConfig::getSdkList().toString(),
            QStringLiteral("https://docs.example/orvanta/%1/sdk-list.html").arg(language));

        // URL_KF is built from the help site with path /kefu2. Its query carries the device id
        // twice and the default channel 2015000, and the brand "windows" is sent capitalised as
        // Windows.
        const QUrl support = ApiConfig::URL_KF();
        QCOMPARE(support.path(), QStringLiteral("/kefu2"));
        const QUrlQuery query(support);
        QCOMPARE(query.queryItemValue(QStringLiteral("ProductId")), QStringLiteral("2015"));
        QCOMPARE(query.queryItemValue(QStringLiteral("Version")), QStringLiteral("2.3.1"));
        QCOMPARE(query.queryItemValue(QStringLiteral("Imei")), QStringLiteral("device-42"));
        QCOMPARE(query.queryItemValue(QStringLiteral("AndroidId")), QStringLiteral("device-42"));
        QCOMPARE(query.queryItemValue(QStringLiteral("channelid")), QStringLiteral("2015000"));
        QCOMPARE(query.queryItemValue(QStringLiteral("mobilebrand")), QStringLiteral("Windows"));
    }

    // Default settings have no documents or help site, so each address comes back empty rather
    // than pointing somewhere relative.
    void withoutSitesThereAreNoAddresses()
    {
        ApiConfig::init({}, QStringLiteral("/nonexistent/channel"));
        QVERIFY(ApiConfig::getYhxy().isEmpty());
        QVERIFY(ApiConfig::getYszc().isEmpty());
        QVERIFY(ApiConfig::URL_KF().isEmpty());
    }

    void theEnvironmentOverridesTheBuild()
    {
        qputenv("ORVANTA_WEB_SERVICE_URL", "https://api.example/base");
        qputenv("ORVANTA_ANALYTICS_URL", "");
        const WebServiceSettings settings = WebServiceSettings::fromBuildAndEnvironment();
        // The variables are unset before the checks, because a failing QCOMPARE returns at once
        // and would leave them set for later tests.
        qunsetenv("ORVANTA_WEB_SERVICE_URL");
        qunsetenv("ORVANTA_ANALYTICS_URL");
        QCOMPARE(settings.serviceUrl, QUrl(QStringLiteral("https://api.example/base")));
        // An analytics variable that is set but empty yields an empty analyticsUrl.
        QVERIFY(settings.analyticsUrl.isEmpty());
    }
};

// Runs the tests on a QCoreApplication, giving the event loop that runBlocking and the network
// need without a GUI.
QTEST_GUILESS_MAIN(TestWebApi)
#include "tst_web_api.moc"
