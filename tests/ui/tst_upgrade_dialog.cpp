// The update offer on screen: the start configuration of each main screen and the
// check of the settings screen, against a stand-in of the maker's service on loopback,
// and both forms of the dialog rendered for a person to look at.
#include "helpers/fake_wexa_service.h"
#include "helpers/fixed_network.h"
#include "helpers/memory_credentials.h"
#include "shell_fixture.h"

#include "controller/account_controller.h"
#include "main/navigator.h"
#include "server/wexa_api.h"
#include "utils/dlg_util.h"
#include "utils/util.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML plugin so the shell's QML types resolve.
Q_IMPORT_QML_PLUGIN(OrvantaPlugin)

namespace {
// True once the window is exposed and, within 5 s, the main page is current and the screen stack
// is no longer busy with a transition. The && skips the second wait if exposure already failed.
bool reachMain(ShellFixture &shell)
{
    auto *stack = shell.find(QStringLiteral("screenStack"));
    return QTest::qWaitForWindowExposed(shell.window())
        && QTest::qWaitFor(
            [&] { return shell.currentScreen() == Routes::mainPage && !stack->property("busy").toBool(); },
            5000);
}

// Collects the text of each object with this objectName that is currently visible, in findChildren
// order. Hidden toasts are left out, so an empty list means nothing is shown.
QStringList shownTexts(const ShellFixture &shell, const QString &objectName)
{
    QStringList texts;
    const auto all = shell.window()->findChildren<QObject *>(objectName);
    for (QObject *toast : all) {
        if (toast->property("visible").toBool())
            texts << toast->property("text").toString();
    }
    return texts;
}

// Returns false for a missing dialog instead of dereferencing it.
bool isOpen(QObject *dialog)
{
    return dialog && dialog->property("opened").toBool();
}

// The real web service, pointed at the stand-in through the environment as a tester
// would point the app at one.
struct RealService
{
    // Declared first, so its URL exists by the time the constructor body reads it.
    FakeWexaService service;
    FixedNetwork network;
    // All three members are built before the constructor body runs, so the URL is in the
    // environment only from then on.
    WexaWebService wexa;

    RealService() { qputenv("ORVANTA_WEB_SERVICE_URL", service.url().toString().toUtf8()); }
    // Removes the URL again, so the next test starts without it.
    ~RealService() { qunsetenv("ORVANTA_WEB_SERVICE_URL"); }
};
} // namespace

class TestUpgradeDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareScreenTests(); }
    // Resets the forced layout and the language after each test.
    void cleanup()
    {
        Util::overrideIsDesktop(std::nullopt);
        LocaleSettings::instance().setLocale(AppLocale::en);
    }

    // Only the entry with messageType 3 is shown, as a forced dialog. Its title's "\|" separator
    // becomes a line break. Its http link, including the http inside the query, is opened as
    // https.
    void theMainScreenOffersTheFirstUpdateForced()
    {
        RealService real;
        QJsonArray messages;
        messages << QJsonObject { { QStringLiteral("messageType"), 1 },
            { QStringLiteral("title"), QStringLiteral("News") } }
                 << QJsonObject { { QStringLiteral("messageType"), 3 },
                        { QStringLiteral("title"), QStringLiteral("Must have\\|Fixes the transfer") },
                        { QStringLiteral("downloadUrl"),
                            QStringLiteral("http://dl.example/o.exe?from=http://m.example") } }
                 << QJsonObject { { QStringLiteral("messageType"), 2 },
                        { QStringLiteral("title"), QStringLiteral("Later") } };
        // The FakeWexaService will answer the start-configuration path with this envelope.
        real.service.answer(WexaApi::startConfigPath,
            envelope(200, true, QJsonObject { { QStringLiteral("messageInfos"), messages } }));
        ShellFixture shell;
        // The override is installed after the fixture is built, yet the single start-configuration
        // request still reaches the FakeWexaService.
        Platform::Override service({ .network = &real.network, .webService = &real.wexa });
        QVERIFY(reachMain(shell));

        auto *dialog = shell.find<QObject>(QStringLiteral("upgrade"));
        QTRY_VERIFY(isOpen(dialog));
        // Exactly one request: the start configuration, with no second fetch.
        QCOMPARE(real.service.requests.size(), 1);
        QCOMPARE(shell.find(QStringLiteral("upgradeContent"))->property("text").toString(),
            QStringLiteral("Must have\nFixes the transfer"));
        // The forced form hides the cancel button.
        QVERIFY(!shell.find(QStringLiteral("upgradeCancel"))->isVisible());

        // The back action and a tap beside it leave a forced update on screen.
        QTest::keyClick(shell.window(), Qt::Key_Escape);
        QTest::mouseClick(shell.window(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::qWait(100);
        QVERIFY(isOpen(dialog));

        shell.click(shell.find(QStringLiteral("upgradeConfirm")));
        // shell.system.opened records each opened URL. Both the scheme and the http inside the
        // query came out as https.
        QCOMPARE(shell.system.opened,
            QList<QUrl> { QUrl(QStringLiteral("https://dl.example/o.exe?from=https://m.example")) });
        QTest::qWait(100);
        // Confirming opens the download but leaves a forced dialog open.
        QVERIFY(isOpen(dialog));
    }

    void theSettingsCheck_data()
    {
        // Each row gives the envelope answered to the check, whether the dialog opens, and the
        // texts expected in the normal and the plain toasts.
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QStringList>("plainToasts");
        const QJsonObject update { { QStringLiteral("updateContent"), QStringLiteral("Faster") },
            { QStringLiteral("downloadUrl"), QStringLiteral("http://dl.example/o.exe") } };
        QTest::newRow("update") << envelope(200, true, update) << true << QStringList() << QStringList();
        // A 200 answer that did not succeed shows only the latest-version toast.
        QTest::newRow("200, not succeeded")
            << envelope(200, false, update) << false
            << QStringList { QStringLiteral("You already have the latest version!") } << QStringList();
        // Code -2 shows the latest-version toast as well, and puts the service's message "Service
        // paused" in the plain toast.
        QTest::newRow("-2") << envelope(-2, false, update, QStringLiteral("Service paused")) << false
                            << QStringList { QStringLiteral("You already have the latest version!") }
                            << QStringList { QStringLiteral("Service paused") };
    }
    void theSettingsCheck()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, offered);
        QFETCH(QStringList, toasts);
        QFETCH(QStringList, plainToasts);
        RealService real;
        real.service.answer(WexaApi::commonUpgradePath, answer);
        ShellFixture shell;
        Platform::Override service({ .network = &real.network, .webService = &real.wexa });
        QVERIFY(reachMain(shell));
        shell.registry.get<Navigator>().pushNamed(Routes::settingsPage);
        // Polls until the settings page has built its upgrade row.
        QTRY_VERIFY(shell.find(QStringLiteral("upgradeRow")));
        shell.click(shell.find(QStringLiteral("upgradeRow")));

        auto *dialog = shell.find<QObject>(QStringLiteral("upgrade"));
        // Two requests in order: the start configuration at launch, then the check triggered by
        // the click.
        QTRY_COMPARE(real.service.requests.size(), 2); // the start configuration, then the check
        QCOMPARE(real.service.requests.last().path, WexaApi::commonUpgradePath);
        // Waits until either outcome is visible: the dialog or a toast.
        QTRY_COMPARE(isOpen(dialog) || !shownTexts(shell, QStringLiteral("toast")).isEmpty(), true);
        QTest::qWait(300); // the plain toast fades in
        QCOMPARE(isOpen(dialog), offered);
        QCOMPARE(shownTexts(shell, QStringLiteral("toast")), toasts);
        QCOMPARE(shownTexts(shell, QStringLiteral("plainToast")), plainToasts);
        // Rows that offer no update end here.
        if (!offered)
            return;
        QCOMPARE(shell.find(QStringLiteral("upgradeContent"))->property("text").toString(),
            QStringLiteral("Faster"));
        // The optional form shows cancel, unlike the forced one.
        QVERIFY(shell.find(QStringLiteral("upgradeCancel"))->isVisible());
        shell.click(shell.find(QStringLiteral("upgradeConfirm")));
        // The http download link is opened as https.
        QCOMPARE(shell.system.opened, QList<QUrl> { QUrl(QStringLiteral("https://dl.example/o.exe")) });
        QVERIFY(isOpen(dialog));
        // The back action closes an update the user may decline.
        QTest::keyClick(shell.window(), Qt::Key_Escape);
        QTRY_VERIFY(!isOpen(dialog));
        shell.click(shell.find(QStringLiteral("upgradeRow")));
        QTRY_VERIFY(isOpen(dialog));
        shell.click(shell.find(QStringLiteral("upgradeCancel")));
        QTRY_VERIFY(!isOpen(dialog));
    }

    void aStoredAccountShowsAndSignsOut()
    {
        MemoryCredentials credentials;
        // The token is stored under the key for user u-3, the same code as the stored user info
        // below.
        credentials.secrets.insert(AccountController::tokenKey(QStringLiteral("u-3")), QStringLiteral("t"));
        Platform::Override keychain({ .credentials = &credentials });
        QTemporaryDir dir;
        {
            PersistenceController store(dir.filePath(QStringLiteral("store.json")));
            runBlocking(store.initialize());
            runBlocking(store.setUserInfo(QStringLiteral("{\"userCode\":\"u-3\",\"nickName\":\"Lena\"}")));
        }
        ShellFixture shell({}, dir.path());
        QVERIFY(reachMain(shell));
        QTRY_COMPARE(
            shell.find(QStringLiteral("accountName"))->property("text").toString(), QStringLiteral("Lena"));
        shell.click(shell.find(QStringLiteral("accountArea")));
        auto *popup = shell.find<QObject>(QStringLiteral("accountPopup"));
        QTRY_VERIFY(isOpen(popup));
        shell.saveScreenshot(QStringLiteral("account-desktop-en-signed-in"));
        // Signing out resets the name to "Login", removes the stored token and clears the user
        // info.
        shell.click(shell.find(QStringLiteral("logoutRow")));
        QTRY_COMPARE(
            shell.find(QStringLiteral("accountName"))->property("text").toString(), QStringLiteral("Login"));
        QTRY_VERIFY(credentials.secrets.isEmpty());
        QCOMPARE(shell.registry.get<PersistenceController>().getUserInfo(), std::nullopt);
        // Signed out, the area has no pop-up to open.
        shell.click(shell.find(QStringLiteral("accountArea")));
        QTest::qWait(100);
        // The pop-up stays closed because no account is signed in.
        QVERIFY(!isOpen(popup));
    }

    void bothForms_data()
    {
        // Same four rows as the send screenshots: two layouts times two languages.
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<AppLocale>("locale");
        QTest::newRow("desktop-en") << true << AppLocale::en;
        QTest::newRow("desktop-de") << true << AppLocale::de;
        QTest::newRow("phone-en") << false << AppLocale::en;
        QTest::newRow("phone-de") << false << AppLocale::de;
    }
    void bothForms()
    {
        QFETCH(bool, desktop);
        QFETCH(AppLocale, locale);
        Util::overrideIsDesktop(desktop);
        QTemporaryDir dir;
        // agreeInStore writes the agreement first; a second store instance then adds the language
        // before the shell reads the file.
        agreeInStore(dir.path());
        {
            PersistenceController store(dir.filePath(QStringLiteral("store.json")));
            runBlocking(store.initialize());
            runBlocking(store.setLocale(locale));
        }
        ShellFixture shell({}, dir.path());
        // The phone rows clear the window states and resize the window to 390 by 844 before
        // waiting for the main page.
        if (!desktop) {
            shell.window()->setWindowStates(Qt::WindowNoState);
            shell.window()->resize(390, 844);
        }
        QVERIFY(reachMain(shell));
        auto *dialog = shell.find<QObject>(QStringLiteral("upgrade"));
        const QString prefix = QStringLiteral("upgrade-") + QString::fromLatin1(QTest::currentDataTag());
        // The notes are written with "\|" separators and passed through withLineBreaks before the
        // dialog is shown.
        const QString notes = withLineBreaks(QStringLiteral(
            "Version 2.4.0\\|1. Transfers resume faster after the network comes back.\\|2. Large video files "
            "start sooner.\\|3. Fixes for the receive screen on small windows."));

        // The last member false gives the optional form, captured as "-optional".
        DlgUtil::instance().showUpgradeDialog(
            { notes, QUrl(QStringLiteral("https://dl.example/o.exe")), false });
        QTRY_VERIFY(isOpen(dialog));
        QTest::qWait(300);
        shell.saveScreenshot(prefix + QStringLiteral("-optional"));
        // Closed through cancel before the forced form is opened on the same dialog.
        shell.click(shell.find(QStringLiteral("upgradeCancel")));
        QTRY_VERIFY(!isOpen(dialog));

        // With true the same dialog opens in forced form; the test ends with it still open.
        DlgUtil::instance().showUpgradeDialog(
            { notes, QUrl(QStringLiteral("https://dl.example/o.exe")), true });
        QTRY_VERIFY(isOpen(dialog));
        QTest::qWait(300);
        shell.saveScreenshot(prefix + QStringLiteral("-forced"));
    }
};

QTEST_MAIN(TestUpgradeDialog)
#include "tst_upgrade_dialog.moc"
