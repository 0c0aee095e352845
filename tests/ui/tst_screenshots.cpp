// Renders every screen and dialog of the shell in both layouts, in English and in
// German (the longest texts), light and dark, into <build>/screenshots for a person to
// look at.
#include "shell_fixture.h"

#include "controller/transfer_result_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "main/theme.h"
#include "utils/dlg_util.h"
#include "utils/guard.h"
#include "utils/run_blocking.h"
#include "utils/util.h"

#include <QQuickStyle>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML module into this binary, as in the other shell tests.
Q_IMPORT_QML_PLUGIN(OrvantaPlugin)

namespace {
// Writes store.json in dir before any shell reads it. Each runBlocking finishes its step, so the
// fixture opened afterwards sees the locale and, if agreed, the consent flag.
void prepareStore(const QString &dir, AppLocale locale, bool agreed)
{
    PersistenceController store(dir + QStringLiteral("/store.json"));
    runBlocking(store.initialize());
    runBlocking(store.setLocale(locale));
    if (agreed)
        runBlocking(store.setBool(PersistenceController::keyAgreePrivacy, true));
}

// Waits up to 3 s for the stack to stop being busy, then 250 ms more in every case. It returns
// only whether the stack stopped.
bool settle(ShellFixture &shell)
{
    auto *stack = shell.find(QStringLiteral("screenStack"));
    const bool still = QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 3000);
    QTest::qWait(250); // pictures load and the last frame is drawn
    return still;
}

// Finds the popup by object name and waits up to 3 s for it to open, then 200 ms more before
// capture. Returns false if the popup is missing or never opens.
bool opened(ShellFixture &shell, const char *name)
{
    QObject *popup = shell.find<QObject>(QString::fromLatin1(name));
    const bool open = popup && QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 3000);
    QTest::qWait(200);
    return open;
}

// Turns a dialog's Task<bool> into a Task<> and drops the answer, so the task can be handed to
// Guard::spawn.
QCoro::Task<> ignore(QCoro::Task<bool> task)
{
    co_await std::move(task);
}
} // namespace

class TestScreenshots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareScreenTests(); }
    // Each row sets desktop mode, theme and locale, so all three are put back after every row.
    void cleanup()
    {
        Util::overrideIsDesktop(std::nullopt);
        Theme::instance().setDark(false);
        LocaleSettings::instance().setLocale(AppLocale::en);
    }

    void everyScreenAndDialog_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<bool>("dark");
        // Six rows: both layouts in English and German, plus one dark English run per layout. The
        // data tag becomes the file name prefix.
        QTest::newRow("desktop-en") << true << AppLocale::en << false;
        QTest::newRow("desktop-de") << true << AppLocale::de << false;
        QTest::newRow("phone-en") << false << AppLocale::en << false;
        QTest::newRow("phone-de") << false << AppLocale::de << false;
        QTest::newRow("desktop-en-dark") << true << AppLocale::en << true;
        QTest::newRow("phone-en-dark") << false << AppLocale::en << true;
    }
    void everyScreenAndDialog()
    {
        QFETCH(bool, desktop);
        QFETCH(AppLocale, locale);
        QFETCH(bool, dark);
        // For the row desktop-de the files are desktop-de-splash, desktop-de-main and so on.
        const QString prefix = QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('-');
        Util::overrideIsDesktop(desktop);
        Theme::instance().setDark(dark);
        QTemporaryDir dir;
        // The locale comes from the store, and consent is already given, so start-up goes on to
        // the main screen.
        prepareStore(dir.path(), locale, true);

        ShellFixture shell({}, dir.path());
        QVERIFY(shell.started);
        if (!desktop) {
            shell.window()->setWindowStates(Qt::WindowNoState);
            shell.window()->resize(390, 844);
        }
        QVERIFY(QTest::qWaitForWindowExposed(shell.window()));
        QTest::qWait(200);
        shell.saveScreenshot(prefix + QStringLiteral("splash"));
        QTRY_COMPARE_WITH_TIMEOUT(shell.currentScreen(), Routes::mainPage, 5000);
        QVERIFY(settle(shell));
        shell.saveScreenshot(prefix + QStringLiteral("main"));

        auto &transfer = shell.registry.get<TransferResultController>();
        // Three running transfers show the task card for the main-card shot.
        transfer.updateData(false, 3);
        QTest::qWait(100);
        shell.saveScreenshot(prefix + QStringLiteral("main-card"));

        DlgUtil &dialogs = DlgUtil::instance();
        Guard::spawn(ignore(dialogs.askTip(Translations::text("dlg.overLimit2"))));
        QVERIFY(opened(shell, "tip"));
        shell.saveScreenshot(prefix + QStringLiteral("dialog-tip"));
        // Each dialog is answered before the next one opens, so every shot shows a single dialog.
        shell.click(shell.find(QStringLiteral("tipConfirm")));

        Guard::spawn(ignore(dialogs.showExitConfirmationDialog()));
        QVERIFY(opened(shell, "exit"));
        shell.saveScreenshot(prefix + QStringLiteral("dialog-exit"));
        shell.click(shell.find(QStringLiteral("exitCancel")));

        dialogs.showLoading(Translations::text("loading.conning"));
        QVERIFY(opened(shell, "loading"));
        shell.saveScreenshot(prefix + QStringLiteral("dialog-loading"));
        dialogs.closeLoading();
        // Clearing the transfers hides the card before the settings screens are captured.
        transfer.updateData(false, 0);

        auto &navigator = shell.registry.get<Navigator>();
        navigator.pushNamed(Routes::settingsPage);
        QVERIFY(settle(shell));
        shell.saveScreenshot(prefix + QStringLiteral("settings"));
        navigator.pushNamed(Routes::languagePage);
        QVERIFY(settle(shell));
        shell.saveScreenshot(prefix + QStringLiteral("language"));
        // The about screen replaces the language screen, so popUntil walks back past settings to
        // main.
        navigator.pushReplacementNamed(Routes::aboutPage);
        QVERIFY(settle(shell));
        shell.saveScreenshot(prefix + QStringLiteral("about"));
        navigator.popUntil(Routes::mainPage);
        QVERIFY(settle(shell));

        // Shots come 100 ms apart while earlier toasts are still within their 3 s, so each shot
        // shows the newest toast over the older ones.
        dialogs.showCustomToast(Translations::text("page.select.copyCodeSuccess"));
        QTest::qWait(100);
        shell.saveScreenshot(prefix + QStringLiteral("toast-warning"));
        dialogs.showCustomToast(Translations::text("page.connect.connectCodeSuccess"), 0);
        QTest::qWait(100);
        shell.saveScreenshot(prefix + QStringLiteral("toast-success"));
        dialogs.showCustomToast(Translations::text("page.select.alreadyImport"));
        QTest::qWait(100);
        shell.saveScreenshot(prefix + QStringLiteral("toast-long"));
        dialogs.showPlainToast(Translations::text("dlg.alreadyLatestVersion"));
        QTest::qWait(400);
        shell.saveScreenshot(prefix + QStringLiteral("toast-plain"));
    }

    void theConsentDialogsOnPhones_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<bool>("dark");
        // Consent is asked only on phones whose store holds no agreement, so these rows store the
        // locale without it.
        QTest::newRow("phone-en") << AppLocale::en << false;
        QTest::newRow("phone-de") << AppLocale::de << false;
        QTest::newRow("phone-zh") << AppLocale::zhCn << false;
        QTest::newRow("phone-en-dark") << AppLocale::en << true;
    }
    void theConsentDialogsOnPhones()
    {
        QFETCH(AppLocale, locale);
        QFETCH(bool, dark);
        const QString prefix = QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('-');
        Util::overrideIsDesktop(false);
        Theme::instance().setDark(dark);
        QTemporaryDir dir;
        prepareStore(dir.path(), locale, false);

        ShellFixture shell({}, dir.path());
        shell.window()->setWindowStates(Qt::WindowNoState);
        shell.window()->resize(390, 844);
        QVERIFY(QTest::qWaitForWindowExposed(shell.window()));
        QVERIFY(opened(shell, "agreement"));
        shell.saveScreenshot(prefix + QStringLiteral("consent"));
        // Declining opens the confirmation dialog, captured as consent-ensure.
        shell.click(shell.find(QStringLiteral("agreementDecline")));
        QVERIFY(opened(shell, "agreementEnsure"));
        shell.saveScreenshot(prefix + QStringLiteral("consent-ensure"));
    }
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
