/*
 * Drives the whole shell through a ShellFixture and checks screens, dialogs and toasts the way a
 * user meets them. It covers toasts stacking and expiring, the tip, exit, delete and loading
 * dialogs, and the transfer card. It also covers the send and receive entries, phone consent,
 * settings kept across restarts, language switching, the about screen and the rows that need a
 * network. Each test builds its own fixture. init forces desktop mode and English, and cleanup
 * removes the desktop override. Dialog entry points return coroutines, which start() spawns so
 * their results can be polled with QTRY while the test clicks.
 */
#include "helpers/fixed_network.h"
#include "shell_fixture.h"

#include "controller/language_controller.h"
#include "controller/settings_controller.h"
#include "controller/transfer_result_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "platform/device_info.h"
#include "utils/dlg_util.h"
#include "utils/guard.h"
#include "utils/run_blocking.h"
#include "utils/util.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML module into this test binary so the shell's QML types resolve.
Q_IMPORT_QML_PLUGIN(OrvantaPlugin)

namespace {
// Fixed device identity so the about screen's version line can be compared exactly: build 5 and
// version 1.2.0 give "Version Number: 5(1.2.0)".
class ReleaseDevice : public DeviceInfo
{
public:
    QString deviceName() const override { return QStringLiteral("Studio PC"); }
    QString deviceBrand() const override { return QStringLiteral("linux"); }
    QString versionName() const override { return QStringLiteral("1.2.0"); }
    QString buildNumber() const override { return QStringLiteral("5"); }
};

// Keeps the result of a dialog's entry point once its coroutine completes.
template<class T> struct Outcome
{
    // Stays empty until the awaited task finishes, so tests poll has_value() to learn that the
    // dialog has answered.
    std::optional<T> value;
};

// The outcome is shared, so it outlives this coroutine and the test can still read the result
// after the task ends.
template<class T> QCoro::Task<> keep(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome)
{
    outcome->value = co_await std::move(task);
}

// Hands the wrapped task to Guard::spawn and returns the outcome at once, so the test can work the
// dialog while the task waits for its answer.
template<class T> std::shared_ptr<Outcome<T>> start(QCoro::Task<T> task)
{
    auto outcome = std::make_shared<Outcome<T>>();
    Guard::spawn(keep(std::move(task), outcome));
    return outcome;
}

// Keeps only the toasts whose opened property is true, in findChildren order. The toast test reads
// that order as oldest first.
QList<QObject *> shownToasts(const ShellFixture &shell)
{
    QList<QObject *> shown;
    const auto all = shell.window()->findChildren<QObject *>(QStringLiteral("toast"));
    for (QObject *toast : all) {
        if (toast->property("opened").toBool())
            shown << toast;
    }
    return shown;
}

// Uses the same order as shownToasts, so a test can compare the whole visible stack in one check.
QStringList toastTexts(const ShellFixture &shell)
{
    QStringList texts;
    for (QObject *toast : shownToasts(shell))
        texts << toast->property("text").toString();
    return texts;
}

// Waits until the main screen is shown and the stack has stopped moving.
bool reachMain(ShellFixture &shell)
{
    // Both the route and the stack's busy flag must hold, within 5000 ms, after the window is
    // exposed. Clicks made while the stack is still busy could miss their target.
    auto *stack = shell.find(QStringLiteral("screenStack"));
    return QTest::qWaitForWindowExposed(shell.window())
        && QTest::qWaitFor(
            [&] { return shell.currentScreen() == Routes::mainPage && !stack->property("busy").toBool(); },
            5000);
}

// Looks up an id in the current language, so tests that pass a text in by id need no hard-coded
// string.
QString text(const char *id)
{
    return Translations::text(id);
}
} // namespace

class TestScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareScreenTests(); }
    // Several tests compare English texts, so each one starts in desktop mode and English
    // regardless of what the previous test set.
    void init()
    {
        Util::overrideIsDesktop(true);
        LocaleSettings::instance().setLocale(AppLocale::en);
    }
    // Drops the override so a phone or desktop mode forced by one test does not carry into the
    // next.
    void cleanup() { Util::overrideIsDesktop(std::nullopt); }

    void toastsStackForThreeSecondsEachInTheirOwnLook()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // The first and third toasts use the default level and the second passes 0. The level
        // checks below expect 1 and 0 for the first two.
        DlgUtil::instance().showCustomToast(text("page.select.copyCodeSuccess"));
        // The 300 ms gaps place the starts at 0, 300 and 600 ms. If each toast lasts 3 s from its
        // own start, the first two end about 2.4 s and 2.7 s after the third appeared, and the
        // third ends at 3 s.
        QTest::qWait(300);
        DlgUtil::instance().showCustomToast(text("page.connect.connectCodeSuccess"), 0);
        QTest::qWait(300);
        DlgUtil::instance().showCustomToast(QStringLiteral("third"));
        QElapsedTimer sinceThird;
        sinceThird.start();

        // All three at the same place, the newest drawn last (on top).
        const QList<QObject *> shown = shownToasts(shell);
        QCOMPARE(shown.size(), 3);
        QCOMPARE(toastTexts(shell),
            QStringList({ QStringLiteral("Copied to clipboard"), QStringLiteral("Connection Successful"),
                QStringLiteral("third") }));
        QCOMPARE(shown.at(0)->property("level").toInt(), 1);
        QCOMPARE(shown.at(1)->property("level").toInt(), 0);
        QCOMPARE(shown.at(0)->property("y"), shown.at(1)->property("y"));
        // Equal y values mean the toasts share one place instead of lining up, and 74 is the
        // offset expected in this window.
        QCOMPARE(shown.at(0)->property("y").toReal(), 74.0);

        // Each goes 3 s after it came: the first two before the third.
        QTRY_COMPARE_WITH_TIMEOUT(shownToasts(shell).size(), 1, 3500);
        QVERIFY2(sinceThird.elapsed() >= 2300, qPrintable(QString::number(sinceThird.elapsed())));
        QCOMPARE(toastTexts(shell), QStringList { QStringLiteral("third") });
        QTRY_COMPARE_WITH_TIMEOUT(shownToasts(shell).size(), 0, 1500);
        // The third toast must last its full 3 s, less 50 ms of slack.
        QVERIFY(sinceThird.elapsed() >= 2950);
    }

    void aToastLetsTapsBesideItThrough()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // The click on the settings button below must pass through even while this wide toast is
        // open.
        DlgUtil::instance().showCustomToast(
            QStringLiteral("a long message that covers the middle of the window"));
        QCOMPARE(shownToasts(shell).size(), 1);
        shell.click(shell.find(QStringLiteral("settingsButton")));
        QTRY_COMPARE(shell.currentScreen(), Routes::settingsPage);
        // It stays for its time although the screen that showed it is covered.
        QCOMPARE(shownToasts(shell).size(), 1);
    }

    void theTipDialogAnswersTrueOnlyForItsButton_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");
        // An empty how means a click at (20, 400) outside the dialog, and escape means the back
        // action. Any other value names the button to click.
        QTest::newRow("Got it") << QStringLiteral("tipConfirm") << true;
        QTest::newRow("close icon") << QStringLiteral("tipClose") << false;
        QTest::newRow("tap outside") << QString() << false;
        QTest::newRow("back action") << QStringLiteral("escape") << false;
    }
    void theTipDialogAnswersTrueOnlyForItsButton()
    {
        QFETCH(QString, how);
        QFETCH(bool, expected);
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        auto answer = start(DlgUtil::instance().askTip(QStringLiteral("Plug in the cable")));
        QObject *dialog = shell.find<QObject>(QStringLiteral("tip"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("message").toString(), QStringLiteral("Plug in the cable"));
        if (how == QLatin1String("escape"))
            QTest::keyClick(shell.window(), Qt::Key_Escape);
        else if (how.isEmpty())
            QTest::mouseClick(shell.window(), Qt::LeftButton, {}, QPoint(20, 400));
        else
            shell.click(shell.find(how));
        // The answer comes back through the coroutine, so it is polled instead of being read right
        // after the input.
        QTRY_VERIFY(answer->value.has_value());
        QCOMPARE(*answer->value, expected);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void theExitDialogDismissedKeepsTheWindow()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        auto answer = start(DlgUtil::instance().showExitConfirmationDialog());
        QObject *dialog = shell.find<QObject>(QStringLiteral("exit"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // A tap outside answers false, the same answer as the cancel button checked next.
        QTest::mouseClick(shell.window(), Qt::LeftButton, {}, QPoint(20, 400));
        QTRY_VERIFY(answer->value.has_value());
        QCOMPARE(*answer->value, false);

        // The same dialog object serves the second request, so its opened flag is awaited again
        // before the click.
        auto cancelled = start(DlgUtil::instance().showExitConfirmationDialog());
        QTRY_VERIFY(dialog->property("opened").toBool());
        shell.click(shell.find(QStringLiteral("exitCancel")));
        QTRY_VERIFY(cancelled->value.has_value());
        QCOMPARE(*cancelled->value, false);
    }

    // The send screen cancels a task on anything but 0, so a dismissed delete dialog
    // must be a cancel.
    void aDismissedDeleteDialogIsACancel()
    {
        // No shell is built here, so each request shows up only as a signal whose first argument
        // is its id. The test answers through dismiss and answer with those ids.
        QSignalSpy task(&DlgUtil::instance(), &DlgUtil::delTaskRequested);
        QSignalSpy file(&DlgUtil::instance(), &DlgUtil::delFileRequested);
        // Three requests are open at once, and each has its own id, so settling one leaves the
        // others waiting.
        auto dismissedTask = start(DlgUtil::instance().showDelTaskDialog(true));
        auto dismissedFile = start(DlgUtil::instance().showDelFileDialog(false));
        auto chosen = start(DlgUtil::instance().showDelTaskDialog(true));
        QCOMPARE(task.size(), 2);
        QCOMPARE(file.size(), 1);
        // The flag passed to showDelFileDialog arrives as the signal's second argument.
        QCOMPARE(file.first().at(1).toBool(), false);
        DlgUtil::instance().dismiss(task.at(0).at(0).toInt());
        DlgUtil::instance().dismiss(file.at(0).at(0).toInt());
        // Only this request gets a real choice, and deleteRecordAndFile comes back as 2, while the
        // dismissed ones give 0.
        DlgUtil::instance().answer(task.at(1).at(0).toInt(), DlgUtil::deleteRecordAndFile);
        QTRY_VERIFY(dismissedTask->value && dismissedFile->value && chosen->value);
        QCOMPARE(*dismissedTask->value, 0);
        QCOMPARE(*dismissedFile->value, 0);
        QCOMPARE(*chosen->value, 2);
    }

    void theLoadingDialogSwallowsTapsAndClosesByBackOrByItsCaller()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        QObject *loading = shell.find<QObject>(QStringLiteral("loading"));
        DlgUtil::instance().showLoading(text("loading.saving"));
        QTRY_VERIFY(loading->property("opened").toBool());
        QCOMPARE(loading->property("text").toString(), QStringLiteral("Saving"));
        // While loading is open, this click must not navigate. After 200 ms the dialog is still
        // visible and the main screen is unchanged.
        shell.click(shell.find(QStringLiteral("settingsButton")));
        QTest::qWait(200);
        QVERIFY(loading->property("visible").toBool());
        QCOMPARE(shell.currentScreen(), Routes::mainPage);
        QTest::keyClick(shell.window(), Qt::Key_Escape);
        QTRY_VERIFY(!loading->property("visible").toBool());

        DlgUtil::instance().showLoading(text("loading.conning"));
        QTRY_VERIFY(loading->property("opened").toBool());
        // The caller can also close the dialog without any user input.
        DlgUtil::instance().closeLoading();
        QTRY_VERIFY(!loading->property("visible").toBool());
    }

    void theCardFollowsTheRunningTransfer()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        auto *card = shell.find(QStringLiteral("taskCard"));
        QVERIFY(card);
        QVERIFY(!card->isVisible());
        auto &transfer = shell.registry.get<TransferResultController>();
        // The second argument is the running count: 3 shows the card with that number in its text,
        // and 0 hides it.
        transfer.updateData(true, 3);
        QTRY_VERIFY(card->isVisible());
        QCOMPARE(shell.find(QStringLiteral("taskCardText"))->property("text").toString(),
            QStringLiteral("You have 3 transfer tasks in progress"));
        transfer.updateData(true, 0);
        QTRY_VERIFY(!card->isVisible());
    }

    void bothEntriesRefuseWhileATransferRuns_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("desktop") << true;
        QTest::newRow("phone") << false;
    }
    void bothEntriesRefuseWhileATransferRuns()
    {
        QFETCH(bool, desktop);
        // The desktop and phone rows run the same checks, and the phone row also shrinks the
        // window to 390×844.
        Util::overrideIsDesktop(desktop);
        FixedNetwork network;
        Platform::Override online({ .network = &network });
        QTemporaryDir store;
        // Consent is stored first. The phone consent test shows that without it a phone start
        // stops at the agreement dialog.
        agreeInStore(store.path());
        ShellFixture shell({}, store.path());
        QVERIFY(shell.started);
        if (!desktop) {
            // The window state is cleared before the resize so the phone size takes effect.
            shell.window()->setWindowStates(Qt::WindowNoState);
            shell.window()->resize(390, 844);
        }
        QVERIFY(reachMain(shell));
        // With three transfers running, both entries refuse with the same toast, and the route
        // list stays at the main screen alone.
        shell.registry.get<TransferResultController>().updateData(false, 3);

        shell.click(shell.find(QStringLiteral("sendButton")));
        QTRY_COMPARE(
            toastTexts(shell), QStringList { QStringLiteral("You have 3 transfer tasks in progress") });
        shell.click(shell.find(QStringLiteral("receiveButton")));
        // Toasts stack, so the second refusal is the last of two texts.
        QTRY_COMPARE(toastTexts(shell).size(), 2);
        QCOMPARE(toastTexts(shell).last(), QStringLiteral("You have 3 transfer tasks in progress"));
        QCOMPARE(shell.registry.get<Navigator>().routes(), QStringList { Routes::mainPage });

        // The network test comes first.
        network.connected = false;
        // Transfers are still running here, yet the refusal names the network, which shows that
        // check comes first.
        shell.click(shell.find(QStringLiteral("sendButton")));
        QTRY_COMPARE(toastTexts(shell).size(), 3);
        QCOMPARE(toastTexts(shell).last(), QStringLiteral("Please check your network connection"));
        QCOMPARE(shell.registry.get<Navigator>().routes(), QStringList { Routes::mainPage });
    }

    void theEntriesOpenTheirScreensWhenNothingRuns()
    {
        FixedNetwork network;
        Platform::Override online({ .network = &network });
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        auto &navigator = shell.registry.get<Navigator>();

        // Two quick taps open one screen.
        auto *send = shell.find(QStringLiteral("sendButton"));
        // The second click comes before the first push ends, yet only one selectVideoPage route is
        // added.
        shell.click(send);
        shell.click(send);
        QTRY_COMPARE(navigator.routes(), QStringList({ Routes::mainPage, Routes::selectVideoPage }));
        QVERIFY(navigator.pop());
        QTRY_COMPARE(shell.currentScreen(), Routes::mainPage);

        // Receiving needs no network.
        network.connected = false;
        // Receiving goes to connectPage while offline and raises no toast.
        shell.click(shell.find(QStringLiteral("receiveButton")));
        QTRY_COMPARE(navigator.currentRoute(), Routes::connectPage);
        QVERIFY(navigator.pop());
        QTRY_COMPARE(shell.currentScreen(), Routes::mainPage);
        QVERIFY(toastTexts(shell).isEmpty());
    }

    void checkItOutOpensTheRunningTransfersScreen()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        auto &navigator = shell.registry.get<Navigator>();
        auto &transfer = shell.registry.get<TransferResultController>();

        // With the first argument true, checkOut leads to receivedVideoPage. Further down, false
        // leads it to sendVideoPage.
        transfer.updateData(true, 2);
        QTRY_VERIFY(shell.find(QStringLiteral("checkOut"))->isVisible());
        shell.click(shell.find(QStringLiteral("checkOut")));
        QTRY_COMPARE(navigator.currentRoute(), Routes::receivedVideoPage);
        navigator.pop();
        QTRY_COMPARE(shell.currentScreen(), Routes::mainPage);

        transfer.updateData(false, 2);
        shell.click(shell.find(QStringLiteral("checkOut")));
        QTRY_COMPARE(navigator.currentRoute(), Routes::sendVideoPage);
    }

    void theMainScreenKeepsAwakeAndAsksForTheStartConfiguration()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // Reaching main makes exactly one keep-awake request and one start-configuration request.
        // A count above 1 would mean repeated calls.
        QCOMPARE(shell.system.keepAwakeRequests, 1);
        QCOMPARE(shell.web.startConfigRequests, 1);
        shell.click(shell.find(QStringLiteral("noteButton")));
        QTRY_COMPARE(shell.registry.get<Navigator>().currentRoute(), Routes::notePage);
    }

    void phoneConsent_declineThenViewAgainThenAgree()
    {
        // Phone mode with an empty store shows the agreement dialog on start.
        Util::overrideIsDesktop(false);
        QTemporaryDir store;
        {
            ShellFixture shell({}, store.path());
            QVERIFY(QTest::qWaitForWindowExposed(shell.window()));
            QObject *agreement = shell.find<QObject>(QStringLiteral("agreement"));
            QObject *ensure = shell.find<QObject>(QStringLiteral("agreementEnsure"));
            QTRY_VERIFY(agreement->property("opened").toBool());

            // Neither the back action nor a tap outside answers.
            QTest::keyClick(shell.window(), Qt::Key_Escape);
            QTest::mouseClick(shell.window(), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::qWait(200);
            QVERIFY(agreement->property("visible").toBool());

            // The links open the two documents.
            QMetaObject::invokeMethod(shell.find<QObject>(QStringLiteral("agreementLinks")), "linkActivated",
                Q_ARG(QString, QStringLiteral("privacy")));
            QCOMPARE(shell.system.opened, QList<QUrl> { shell.web.privacyPolicyUrl() });

            // Declining swaps the agreement for the confirmation dialog, whose accept button leads
            // back to the agreement while still on the splash screen.
            shell.click(shell.find(QStringLiteral("agreementDecline")));
            QTRY_VERIFY(ensure->property("opened").toBool());
            QVERIFY(!agreement->property("visible").toBool());
            shell.click(shell.find(QStringLiteral("agreementEnsureAccept"))); // View Agreement
            QTRY_VERIFY(agreement->property("opened").toBool());
            QCOMPARE(shell.currentScreen(), Routes::splashPage);

            // Accepting stores keyAgreePrivacy as true and lets start-up go on to main with no
            // exit request.
            shell.click(shell.find(QStringLiteral("agreementAccept")));
            QTRY_COMPARE_WITH_TIMEOUT(shell.currentScreen(), Routes::mainPage, 5000);
            QCOMPARE(
                shell.registry.get<PersistenceController>().getBool(PersistenceController::keyAgreePrivacy),
                std::optional<bool>(true));
            QVERIFY(shell.system.exitCodes.isEmpty());
        }
        // Later starts go straight on.
        ShellFixture again({}, store.path());
        // The spy is attached before waiting, so an agreement request made during start-up would
        // be counted.
        QSignalSpy asked(&DlgUtil::instance(), &DlgUtil::agreementRequested);
        QVERIFY(reachMain(again));
        QCOMPARE(asked.size(), 0);
    }

    void phoneConsent_exitEndsTheProgramWithoutTheFlag()
    {
        Util::overrideIsDesktop(false);
        ShellFixture shell;
        QVERIFY(QTest::qWaitForWindowExposed(shell.window()));
        QObject *ensure = shell.find<QObject>(QStringLiteral("agreementEnsure"));
        QTRY_VERIFY(shell.find<QObject>(QStringLiteral("agreement"))->property("opened").toBool());
        shell.click(shell.find(QStringLiteral("agreementDecline")));
        QTRY_VERIFY(ensure->property("opened").toBool());
        // Exit App records exit code 0 with the fixture. The later checks still find the splash
        // screen after 1.5 s, so start-up never went on.
        shell.click(shell.find(QStringLiteral("agreementEnsureDecline"))); // Exit App
        QTRY_COMPARE(shell.system.exitCodes, QList<int> { 0 });
        // getBool returns an empty optional here, not false: nothing was written.
        QVERIFY(!shell.registry.get<PersistenceController>().getBool(PersistenceController::keyAgreePrivacy));
        QTest::qWait(1500);
        QCOMPARE(shell.currentScreen(), Routes::splashPage);
    }

    void autoCloseIsStoredAndSurvivesARestart()
    {
        QTemporaryDir store;
        {
            ShellFixture shell({}, store.path());
            QVERIFY(reachMain(shell));
            shell.click(shell.find(QStringLiteral("settingsButton")));
            QTRY_COMPARE(shell.currentScreen(), Routes::settingsPage);
            QTRY_VERIFY(shell.find(QStringLiteral("autoCloseRow")));
            QVERIFY(!shell.registry.get<SettingsController>().autoClose());
            // The click sets autoClose on the controller and in the store, and the row's trailing
            // icon becomes ic_open.svg.
            shell.click(shell.find(QStringLiteral("autoCloseRow")));
            QTRY_VERIFY(shell.registry.get<SettingsController>().autoClose());
            QVERIFY(shell.registry.get<PersistenceController>().isAutoClose());
            QVERIFY(shell.find(QStringLiteral("autoCloseRow"))
                        ->property("trailing")
                        .toUrl()
                        .toString()
                        .endsWith(QStringLiteral("ic_open.svg")));
        }
        // A new fixture on the same store directory reads the flag back.
        ShellFixture again({}, store.path());
        QVERIFY(reachMain(again));
        QVERIFY(again.registry.get<SettingsController>().autoClose());
    }

    void choosingALanguageRetranslatesTheOpenScreen()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        auto &navigator = shell.registry.get<Navigator>();
        navigator.pushNamed(Routes::settingsPage);
        QTRY_VERIFY(shell.find(QStringLiteral("languageRow")));
        // No language chosen yet: the program follows the system's.
        QCOMPARE(shell.find(QStringLiteral("languageRow"))->property("value").toString(),
            QStringLiteral("Follow System"));
        shell.click(shell.find(QStringLiteral("languageRow")));
        QTRY_COMPARE(shell.currentScreen(), Routes::languagePage);
        QTRY_VERIFY(shell.find(QStringLiteral("language3")));
        // Rows are named language<index>. As the clicks here show, language-1 is follow-system,
        // language0 is English and language3 is Japanese. Only the active row carries
        // ic_check.svg.
        QVERIFY(shell.find(QStringLiteral("language-1"))
                    ->property("trailing")
                    .toUrl()
                    .toString()
                    .endsWith(QStringLiteral("ic_check.svg")));
        QVERIFY(shell.find(QStringLiteral("language0"))->property("trailing").toUrl().isEmpty());
        // English is already the current language, yet choosing it stores an explicit en, so
        // value() goes from empty to en.
        shell.click(shell.find(QStringLiteral("language0")));
        QTRY_COMPARE(
            shell.registry.get<LanguageController>().value(), std::optional<AppLocale>(AppLocale::en));

        shell.click(shell.find(QStringLiteral("language3")));
        QTRY_COMPARE(
            shell.registry.get<LanguageController>().value(), std::optional<AppLocale>(AppLocale::ja));
        QCOMPARE(
            shell.registry.get<PersistenceController>().getLocale(), std::optional<AppLocale>(AppLocale::ja));
        QCOMPARE(shell.currentScreen(), Routes::languagePage);
        // The screen itself speaks Japanese at once, with the mark on the chosen row.
        auto *bar
            = shell.find(QStringLiteral("/LanguagePage"))->findChild<QQuickItem *>(QStringLiteral("appBar"));
        QVERIFY(bar);
        QTRY_COMPARE(bar->property("title").toString(), QStringLiteral("言語"));
        QVERIFY(shell.find(QStringLiteral("language3"))
                    ->property("trailing")
                    .toUrl()
                    .toString()
                    .endsWith(QStringLiteral("ic_check.svg")));
        QVERIFY(shell.find(QStringLiteral("language0"))->property("trailing").toUrl().isEmpty());
        QVERIFY(shell.find(QStringLiteral("language-1"))->property("trailing").toUrl().isEmpty());
        QCOMPARE(shell.find(QStringLiteral("language-1"))->property("text").toString(),
            text("page.language.system"));

        navigator.pop();
        QTRY_COMPARE(shell.currentScreen(), Routes::settingsPage);
        QCOMPARE(shell.find(QStringLiteral("languageRow"))->property("value").toString(),
            QStringLiteral("日本語"));

        // Back to following the system.
        navigator.pushNamed(Routes::languagePage);
        QVERIFY(shell.settle());
        QTRY_VERIFY(shell.find(QStringLiteral("language-1")));
        shell.click(shell.find(QStringLiteral("language-1")));
        // Choosing follow-system clears both the controller value and the stored locale.
        QTRY_VERIFY(!shell.registry.get<LanguageController>().value());
        QCOMPARE(shell.registry.get<PersistenceController>().getLocale(), std::nullopt);
        LocaleSettings::instance().setLocale(AppLocale::en);
    }

    void theAboutScreenShowsTheVersionAndOpensTheLog()
    {
        ReleaseDevice device;
        Platform::Override release({ .device = &device });
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        shell.registry.get<Navigator>().pushNamed(Routes::aboutPage);
        QTRY_COMPARE(shell.currentScreen(), Routes::aboutPage);
        QCOMPARE(shell.find(QStringLiteral("versionLine"))->property("text").toString(),
            QStringLiteral("Version Number: 5(1.2.0)"));
        // The about icon asks to open the local error.log file, and the fixture records that URL.
        shell.click(shell.find(QStringLiteral("aboutIcon")));
        QTRY_COMPARE(shell.system.opened.size(), 1);
        QVERIFY(shell.system.opened.first().isLocalFile());
        QVERIFY(shell.system.opened.first().toLocalFile().endsWith(QStringLiteral("/error.log")));

        // With openSucceeds false the open fails, and the screen shows a toast instead.
        shell.system.openSucceeds = false;
        shell.click(shell.find(QStringLiteral("aboutIcon")));
        QTRY_COMPARE(toastTexts(shell), QStringList { QStringLiteral("Failed to open file") });
    }

    void theUpdateCheckNeedsANetwork()
    {
        FixedNetwork network;
        network.connected = false;
        Platform::Override offline({ .network = &network });
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        shell.registry.get<Navigator>().pushNamed(Routes::settingsPage);
        QTRY_VERIFY(shell.find(QStringLiteral("upgradeRow")));
        shell.click(shell.find(QStringLiteral("upgradeRow")));
        QTRY_COMPARE(
            toastTexts(shell), QStringList { QStringLiteral("Please check your network connection") });
        // The offline check stops before the web service is asked at all.
        QCOMPARE(shell.web.updateChecks, 0);

        // On a desktop the documents open in the browser even offline.
        shell.click(shell.find(QStringLiteral("agreementRow")));
        QCOMPARE(shell.system.opened, QList<QUrl> { shell.web.userAgreementUrl() });
        shell.click(shell.find(QStringLiteral("kfRow")));
        QCOMPARE(shell.system.opened.last(), shell.web.supportUrl());
        // The SDK list row is left out on desktop, and onPhonesTheDocumentsNeedANetwork uses it in
        // phone mode.
        QVERIFY(!shell.find(QStringLiteral("sdkListRow")));

        network.connected = true;
        shell.click(shell.find(QStringLiteral("upgradeRow")));
        QTRY_COMPARE(toastTexts(shell).size(), 2);
        QCOMPARE(toastTexts(shell).last(), QStringLiteral("You already have the latest version!"));
        QCOMPARE(shell.web.updateChecks, 1);

        QSignalSpy offered(&DlgUtil::instance(), &DlgUtil::upgradeRequested);
        shell.web.update = UpdateInfos { 7, QString(), QStringLiteral("Faster transfers"),
            QStringLiteral("http://dl.example/http://orvanta.apk") };
        shell.click(shell.find(QStringLiteral("upgradeRow")));
        QTRY_COMPARE(offered.size(), 1);
        QCOMPARE(offered.first().at(1).toUrl().toString(),
            QStringLiteral("https://dl.example/https://orvanta.apk"));
        QCOMPARE(offered.first().at(2).toBool(), false);
    }

    void onPhonesTheDocumentsNeedANetwork()
    {
        Util::overrideIsDesktop(false);
        FixedNetwork network;
        network.connected = false;
        Platform::Override offline({ .network = &network });
        QTemporaryDir store;
        agreeInStore(store.path());
        ShellFixture shell({}, store.path());
        shell.window()->setWindowStates(Qt::WindowNoState);
        shell.window()->resize(390, 844);
        QVERIFY(reachMain(shell));
        shell.registry.get<Navigator>().pushNamed(Routes::settingsPage);
        QTRY_VERIFY(shell.find(QStringLiteral("sdkListRow")));
        shell.click(shell.find(QStringLiteral("sdkListRow")));
        QTRY_COMPARE(
            toastTexts(shell), QStringList { QStringLiteral("Please check your network connection") });
        // The refused open leaves nothing recorded, unlike on desktop where documents open
        // offline.
        QVERIFY(shell.system.opened.isEmpty());
        network.connected = true;
        shell.click(shell.find(QStringLiteral("sdkListRow")));
        QCOMPARE(shell.system.opened, QList<QUrl> { shell.web.sdkListUrl() });
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
