// The least of the account (its secret kept out of the clear-text store) and of the
// usage analytics (bounded, consent first, nothing without an endpoint).
#include "helpers/fake_wexa_service.h"
#include "helpers/fixed_network.h"
#include "helpers/memory_credentials.h"
#include "helpers/services_fixture.h"

#include "analytics/analytics.h"
#include "controller/account_controller.h"
#include "platform/credential_store.h"
#include "server/api_config.h"
#include "utils/run_blocking.h"
#include "utils/util.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace std::chrono_literals;

// Each test builds its own World, while Analytics is one object for the whole process and is reset
// around every test.
class TestAccountAnalytics : public QObject
{
    Q_OBJECT

    struct World
    {
        ServicesFixture services;
        FixedNetwork network;
        MemoryCredentials credentials;
        // Members are destroyed in reverse order, so this override ends before the network and
        // credential fakes it points at are gone.
        Platform::Override platform { { .network = &network, .credentials = &credentials } };
        FakeWexaService endpoint;
        // The analytics queue is kept in a file under the fixture's directory.
        QString queueFile = services.dir.filePath(QStringLiteral("analytics.json"));

        QUrl eventsUrl() const { return endpoint.url().resolved(QUrl(QStringLiteral("/events"))); }
    };

private Q_SLOTS:
    // Test mode makes QStandardPaths use test locations, so the run leaves the user's real files
    // alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { Analytics::instance().resetForTesting(); }
    void cleanup()
    {
        Analytics::instance().resetForTesting();
        // Undoes the phone override set in aPhoneRecordsNothingBeforeTheConsent, so later tests
        // see the real platform.
        Util::overrideIsDesktop(std::nullopt);
    }

    void aTokenLeftInTheClearIsMovedOut_data()
    {
        QTest::addColumn<bool>("storeAvailable");
        QTest::newRow("credential store") << true;
        // No Secret Service: the token is dropped rather than kept in the clear.
        QTest::newRow("no credential store") << false;
    }
    void aTokenLeftInTheClearIsMovedOut()
    {
        QFETCH(bool, storeAvailable);
        World world;
        world.credentials.available = storeAvailable;
        auto &store = world.services.get<PersistenceController>();
        // The stored user record carries the access token inside its clear-text JSON, the state
        // init() has to clean up.
        runBlocking(store.setUserInfo(
            QStringLiteral("{\"userCode\":\"u-5\",\"nickName\":\"Kai\",\"accessToken\":\"old-secret\"}")));
        auto &account = world.services.get<AccountController>();
        account.onInit();
        QVERIFY(!account.isLoggedIn()); // not before the token has been read
        runBlocking(account.init());

        // Logged in only when the token could be moved into the credential store; without one it
        // is dropped.
        QCOMPARE(account.isLoggedIn(), storeAvailable);
        // In both rows the token leaves the clear-text record while the rest of it, such as the
        // nickname, stays.
        QVERIFY(!store.getUserInfo().value_or(QString()).contains(u"old-secret"));
        QCOMPARE(
            UserInfo::fromJson(store.getUserInfo().value_or(QString()))->nickName, QStringLiteral("Kai"));
        if (storeAvailable) {
            // The secret is stored under the key derived from the user code.
            QCOMPARE(world.credentials.secrets.value(AccountController::tokenKey(QStringLiteral("u-5"))),
                QStringLiteral("old-secret"));
            QCOMPARE(account.accessToken(), QStringLiteral("old-secret"));
        }
    }

    void signingInNeedsASafePlaceForTheToken()
    {
        World world;
        world.credentials.available = false;
        auto &account = world.services.get<AccountController>();
        QSignalSpy changed(&account, &AccountController::userInfoChanged);
        // With no credential store, signIn fails, leaves no user record behind and emits no
        // change.
        QVERIFY(!runBlocking(
            account.signIn({ QStringLiteral("u-9"), QStringLiteral("Ida"), {} }, QStringLiteral("t"))));
        QVERIFY(!account.isLoggedIn());
        QCOMPARE(world.services.get<PersistenceController>().getUserInfo(), std::nullopt);
        QCOMPARE(changed.size(), 0);
    }

    void theSystemStoreAnswersEvenWithoutASecretService()
    {
        // On a machine without a Secret Service (CI) the system's store must answer with
        // nothing, not hang or crash; with one, the key below is simply not there.
        KeychainCredentialStore keychain;
        QElapsedTimer clock;
        clock.start();
        const std::optional<QString> token
            = runBlocking(keychain.read(QStringLiteral("accessToken/tst-account-analytics-none")));
        QCOMPARE(token, std::nullopt);
        // The bound only catches a hang; a read without a Secret Service must come back empty
        // rather than block.
        QVERIFY(clock.elapsed() < 35000);
    }

    void withoutAnEndpointNothingLeaves()
    {
        World world;
        auto &analytics = Analytics::instance();
        // An empty URL means no endpoint.
        runBlocking(analytics.init(world.queueFile, QUrl()));
        analytics.start();
        // start() still queues its event; only the upload is withheld.
        QCOMPARE(analytics.queued(), 1);
        QVERIFY(!runBlocking(analytics.upload()));
        // A full batch, which with an endpoint would upload at once, still sends nothing.
        for (int i = 0; i < Analytics::batchSize; ++i)
            analytics.record(QStringLiteral("tap"));
        QTest::qWait(100);
        QCOMPARE(world.endpoint.requests.size(), 0);
    }

    void theStartEventIsUploadedOnTheTimer()
    {
        World world;
        auto &analytics = Analytics::instance();
        // The short duration makes the timed upload fire within the wait of QTRY_COMPARE below.
        analytics.resetForTesting(200ms);
        QVERIFY(runBlocking(world.services.get<AccountController>().signIn(
            { QStringLiteral("u-1"), QStringLiteral("Ann"), {} }, QStringLiteral("secret"))));
        ApiConfig::init({}, QStringLiteral("/nonexistent/channel"));
        // The fake endpoint answers /events with its default status;
        // aTheQueueKeepsOnlyTheNewestWhileUploadsFail passes 503 instead.
        world.endpoint.answer(QStringLiteral("/events"), {});
        runBlocking(analytics.init(world.queueFile, world.eventsUrl()));
        analytics.start();
        // Calling start() twice still leaves exactly one queued event.
        analytics.start(); // a second main screen records no second start
        QCOMPARE(analytics.queued(), 1);
        // QTRY polls until the timer-driven upload reaches the endpoint.
        QTRY_COMPARE(world.endpoint.requests.size(), 1);
        const QJsonObject body = world.endpoint.requests.first().json();
        const QJsonArray events = body.value(u"events").toArray();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().toObject().value(u"event").toString(), QStringLiteral("start"));
        QCOMPARE(body.value(u"ProductId").toInt(), ApiConfig::productId);
        // Usage is counted per installation, never per account.
        QVERIFY(!body.contains(u"UserCode"));
        QVERIFY(!body.contains(u"AccessToken"));
        QVERIFY(!world.endpoint.requests.first().headers.contains("authorization"));
        // The queue empties only once the endpoint has taken the batch.
        QTRY_COMPARE(analytics.queued(), 0);
    }

    void aFullBatchIsUploadedAtOnce()
    {
        World world;
        auto &analytics = Analytics::instance();
        // One hour keeps the timer out of the test, so only a full batch can trigger the upload.
        analytics.resetForTesting(1h);
        world.endpoint.answer(QStringLiteral("/events"), {});
        runBlocking(analytics.init(world.queueFile, world.eventsUrl()));
        // One short of batchSize: nothing goes out during the 100 ms wait.
        for (int i = 0; i < Analytics::batchSize - 1; ++i)
            analytics.record(QStringLiteral("tap"));
        QTest::qWait(100);
        QCOMPARE(world.endpoint.requests.size(), 0);
        // Event number batchSize triggers the upload at once.
        analytics.record(QStringLiteral("tap"));
        QTRY_COMPARE(world.endpoint.requests.size(), 1);
        QCOMPARE(
            world.endpoint.requests.first().json().value(u"events").toArray().size(), Analytics::batchSize);
    }

    void theQueueKeepsOnlyTheNewestWhileUploadsFail()
    {
        World world;
        auto &analytics = Analytics::instance();
        analytics.resetForTesting(1h);
        // Every upload is answered with 503, so nothing leaves the queue.
        world.endpoint.answer(QStringLiteral("/events"), {}, 503);
        runBlocking(analytics.init(world.queueFile, world.eventsUrl()));
        // Recording capacity + 20 events leaves exactly capacity queued: the 20 oldest are
        // dropped.
        for (int i = 0; i < Analytics::capacity + 20; ++i)
            analytics.record(QStringLiteral("tap"));
        QTRY_VERIFY(!world.endpoint.requests.isEmpty());
        QCOMPARE(analytics.queued(), Analytics::capacity);

        // The queue outlives the run.
        analytics.resetForTesting(1h);
        // After resetForTesting, a fresh init from the same file and without an endpoint finds all
        // capacity events.
        runBlocking(analytics.init(world.queueFile, QUrl()));
        QCOMPARE(analytics.queued(), Analytics::capacity);
    }

    void aPhoneRecordsNothingBeforeTheConsent()
    {
        // Forces the phone path, where analytics wait for the privacy consent.
        Util::overrideIsDesktop(false);
        World world;
        auto &analytics = Analytics::instance();
        world.endpoint.answer(QStringLiteral("/events"), {});
        runBlocking(analytics.init(world.queueFile, world.eventsUrl()));
        // Without keyAgreePrivacy, analytics stay disabled: start() queues nothing and upload()
        // fails without a request.
        QVERIFY(!analytics.isEnabled());
        analytics.start();
        QCOMPARE(analytics.queued(), 0);
        QVERIFY(!runBlocking(analytics.upload()));
        QCOMPARE(world.endpoint.requests.size(), 0);

        // Once consent is stored, a second init enables recording and start() queues its event.
        runBlocking(world.services.get<PersistenceController>().setBool(
            PersistenceController::keyAgreePrivacy, true));
        runBlocking(analytics.init(world.queueFile, world.eventsUrl()));
        analytics.start();
        QCOMPARE(analytics.queued(), 1);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestAccountAnalytics)
#include "tst_account_analytics.moc"
