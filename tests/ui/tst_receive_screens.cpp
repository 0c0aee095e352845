// The receiving side's screens against the real services: the connect screen and its
// reconnect dialog, the receive progress screen with a sender on loopback, and the
// history.
#include "fake_sender.h"
#include "helpers/log_file.h"
#include "shell_fixture.h"

#include "controller/auto_close_controller.h"
#include "controller/codes_note_controller.h"
#include "controller/note_controller.h"
#include "controller/persistence_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "controller/transfer_result_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "server/api_client.h"
#include "server/download.h"
#include "ui/codes_model.h"
#include "ui/connect_state.h"
#include "ui/note_files_model.h"
#include "ui/received_progress_model.h"
#include "utils/connect_flow.h"
#include "utils/dlg_util.h"
#include "utils/download_paths.h"
#include "utils/guard.h"
#include "utils/ip_compressor.h"
#include "utils/run_blocking.h"
#include "utils/util.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QQuickItem>
#include <QTcpServer>
#include <QtQml/qqmlextensionplugin.h>

// Imports the statically linked QML plugin so that its types are registered before the shell's
// engine loads any screen.
Q_IMPORT_QML_PLUGIN(OrvantaPlugin)

namespace {
// Types text into the window's focused item, one key press per character.
void typeText(QWindow *window, const QString &typed)
{
    for (const QChar c : typed) {
        // Key_unknown with the character as text: the focused field takes the text itself, so
        // characters without a key code, such as ä, can be typed too.
        QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The fake sender listens here, and its compressed form is the pairing code the tests type.
const QString loopback = QStringLiteral("127.0.0.1");

QString text(const char *id)
{
    // Looks a string up by its id in the current locale, which init sets to English for every
    // case.
    return Translations::text(id);
}

FileBean fileOf(const QString &name, qint64 size, const QString &id)
{
    FileBean file;
    file.fileId = id;
    file.fileName = name;
    // The format is the suffix, so clip.mp4 gives mp4.
    file.fileFormat = QFileInfo(name).suffix();
    file.fileSize = size;
    // A path on the sending side only; history cases that need a real file on disk overwrite it.
    file.filePath = QStringLiteral("/sender/") + name;
    file.dateTime = DateTime::now();
    return file;
}

SendFilesBean batchOf(const QList<FileBean> &files)
{
    SendFilesBean batch;
    // The batch carries the loopback address as its id, the same address the pairing code stands
    // for.
    batch.id = loopback;
    batch.deviceName = QStringLiteral("Studio PC");
    // The brand "linux" is the one eachDeviceGetsItsIcon maps to ic_linux.
    batch.deviceBrand = QStringLiteral("linux");
    batch.fileBeans = files;
    return batch;
}

QStringList shownToasts(const ShellFixture &shell)
{
    QStringList texts;
    // Finds every object named toast and keeps only the open ones, so a toast that has timed out
    // drops out of the list.
    const auto all = shell.window()->findChildren<QObject *>(QStringLiteral("toast"));
    for (QObject *toast : all) {
        if (toast->property("opened").toBool())
            texts << toast->property("text").toString();
    }
    return texts;
}

bool reachMain(ShellFixture &shell)
{
    auto *stack = shell.find(QStringLiteral("screenStack"));
    // True only once the window is exposed and the stack shows the main screen with no transition
    // under way, within five seconds.
    return QTest::qWaitForWindowExposed(shell.window())
        && QTest::qWaitFor(
            [&] { return shell.currentScreen() == Routes::mainPage && !stack->property("busy").toBool(); },
            5000);
}

// A phone asks for the consent first; this store has it.
QString agreedStore(const QTemporaryDir &dir)
{
    // Writes the agreement into the folder and hands back its path, ready for ShellFixture's
    // storeDir argument.
    agreeInStore(dir.path());
    return dir.path();
}

quint16 unusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // The probe stops listening when it goes out of scope, so the returned port has no listener
    // and connections to it are refused.
    return probe.serverPort();
}

// Stops the download loop before the services it works on go away with the shell.
struct StopsDownloads
{
    // A reference: the fixture must outlive this object, which holds when it is declared after the
    // shell.
    ShellFixture &shell;
    ~StopsDownloads()
    {
        // Cancels any running download, then gives the loop up to five seconds to end before the
        // shell's services are destroyed.
        shell.registry.get<ReceivedProgressController>().cancelDownload(QStringLiteral("cancel"));
        if (!QTest::qWaitFor([] { return !Download::isRunning(); }, 5000))
            qWarning("the download loop did not stop");
    }
};

bool isShown(QQuickItem *item)
{
    // A null item counts as not shown, so a missing object and a hidden one read alike.
    return item && item->isVisible();
}

QString textOf(ShellFixture &shell, const QString &name)
{
    auto *item = shell.find(name);
    // A missing item yields a marker that names it, so a failed comparison shows which object was
    // absent rather than an empty string.
    return item ? item->property("text").toString() : QStringLiteral("<none: %1>").arg(name);
}

bool popupOpen(ShellFixture &shell, const char *name)
{
    QObject *popup = shell.find<QObject>(QString::fromLatin1(name));
    // False at once if no object has that name; otherwise waits up to three seconds for the
    // popup's opened property.
    return popup && QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 3000);
}

void typeInto(ShellFixture &shell, const QString &field, const QString &typed)
{
    // The click gives the field focus, so the key presses that follow land in it.
    shell.click(shell.find(field));
    typeText(shell.window(), typed);
}

template<class T> struct Outcome
{
    // Stays empty until the task completes; the tests poll it with QTRY_COMPARE.
    std::optional<T> value;
};

template<class T> std::shared_ptr<Outcome<T>> start(QCoro::Task<T> task)
{
    auto outcome = std::make_shared<Outcome<T>>();
    // Runs the task under Guard::spawn and hands back an Outcome shared with the coroutine, so it
    // lives on whether the test or the task finishes first.
    Guard::spawn([](QCoro::Task<T> running, std::shared_ptr<Outcome<T>> kept) -> QCoro::Task<> {
        // The value is set only when the task returns; if the task throws, the value stays empty.
        kept->value = co_await std::move(running);
    }(std::move(task), outcome));
    return outcome;
}
} // namespace

// Every case builds its own ShellFixture, so registry, store and QML engine start fresh; only the
// download folder is shared across the run.
class TestReceiveScreens : public QObject
{
    Q_OBJECT
    QTemporaryDir m_downloads;

    // Opens a receive table of these files without a network: every file idle.
    static void openTable(ShellFixture &shell, const QList<FileBean> &files)
    {
        // setProgressFiles puts every file of the batch in the idle state; the screen is pushed
        // afterwards, and settle waits for its transition to end.
        shell.registry.get<ReceivedProgressController>().setProgressFiles(batchOf(files));
        shell.registry.get<Navigator>().pushNamed(Routes::receivedVideoPage);
        QVERIFY(shell.settle());
    }

private Q_SLOTS:
    void initTestCase()
    {
        prepareScreenTests();
        // Downloads go to a temporary folder for the whole run, so no case writes into the real
        // destination.
        DownloadPaths::setDestination(m_downloads.path());
    }
    void init()
    {
        // Desktop layout by default; a case that wants the phone layout overrides it again itself.
        Util::overrideIsDesktop(true);
        LocaleSettings::instance().setLocale(AppLocale::en);
    }
    void cleanup()
    {
        // Each case must leave no download running; the desktop override is cleared so that
        // nothing leaks into the next case.
        QTRY_VERIFY(!Download::isRunning());
        Util::overrideIsDesktop(std::nullopt);
    }

    void modelsPassTheModelTester()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // The models are built with no controller, yet they must show what the shell's controllers
        // hold after the changes below.
        ReceivedProgressModel progress;
        CodesModel codes;
        NoteFilesModel notes;
        QAbstractItemModelTester t1(&progress, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(&codes, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t3(&notes, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto &table = shell.registry.get<ReceivedProgressController>();
        table.setProgressFiles(batchOf({ fileOf(QStringLiteral("a.mp4"), 10, QStringLiteral("a")),
            fileOf(QStringLiteral("b.mp3"), 20, QStringLiteral("b")) }));
        // 0.4567 must appear as 45.67% and 12.345 as 12.35MB/s: two decimals, rounded.
        table.updateProgress(QStringLiteral("b"), 0.4567, 12.345);
        QCOMPARE(progress.rowCount(), 2);
        QCOMPARE(progress.index(1).data(ReceivedProgressModel::ProgressTextRole).toString(),
            QStringLiteral("45.67%"));
        QCOMPARE(progress.index(1).data(ReceivedProgressModel::SpeedTextRole).toString(),
            QStringLiteral("12.35MB/s"));
        shell.registry.get<CodesNoteController>().addCode(
            QStringLiteral("CODE1"), QStringLiteral("Pixel 8"), QStringLiteral("Pixel"));
        QCOMPARE(codes.rowCount(), 1);
        shell.registry.get<NoteController>().addNote(
            fileOf(QStringLiteral("c.mkv"), 2048, QStringLiteral("c")), true);
        QCOMPARE(notes.rowCount(), 1);
        // The note was added with true, and switching the tab with false leaves the model with no
        // rows.
        shell.registry.get<NoteController>().updateTab(false);
        QCOMPARE(notes.rowCount(), 0);
    }

    // Linux is a row of ours: without it a Linux computer would be drawn as a phone.
    void eachDeviceGetsItsIcon_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("icon");
        QTest::newRow("windows") << "Office"
                                 << "windows"
                                 << "ic_windows";
        QTest::newRow("mac") << "MacBook"
                             << "mac"
                             << "ic_mac";
        QTest::newRow("ios brand") << "Anna's phone"
                                   << "ios"
                                   << "ic_ios";
        // With an empty brand, the name alone decides: "iPhone" in the name gives ic_ios.
        QTest::newRow("iPhone by name, no brand") << "iPhone 15"
                                                  << ""
                                                  << "ic_ios";
        QTest::newRow("android brand Pixel") << "Pixel 8"
                                             << "Pixel"
                                             << "ic_android";
        QTest::newRow("linux") << "Studio PC"
                               << "linux"
                               << "ic_linux";
        // The brand is weighed before the name, so a windows brand wins over "iPhone" in the name.
        QTest::newRow("windows wins over an iPhone name") << "iPhone bridge"
                                                          << "windows"
                                                          << "ic_windows";
    }
    void eachDeviceGetsItsIcon()
    {
        QFETCH(QString, name);
        QFETCH(QString, brand);
        QFETCH(QString, icon);
        QCOMPARE(ConnectState::deviceIcon(name, brand), icon);
    }

    void enterInTheEmptyFieldSaysTheCodeIsEmpty()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // The main screen's receive button leads to the connect screen.
        shell.click(shell.find(QStringLiteral("receiveButton")));
        QTRY_COMPARE(shell.currentScreen(), Routes::connectPage);
        QVERIFY(shell.settle());
        // With no history the panel says so.
        QVERIFY(isShown(shell.find(QStringLiteral("codeHistoryEmpty"))));
        // The field must hold focus on arrival so that Return goes to it without a click.
        QVERIFY(shell.find(QStringLiteral("codeField"))->hasActiveFocus());
        QTest::keyClick(shell.window(), Qt::Key_Return);
        // An exact list: the empty code yields this toast and no other.
        QTRY_COMPARE(shownToasts(shell), QStringList { QStringLiteral("Pairing code cannot be empty") });
        QCOMPARE(shell.currentScreen(), Routes::connectPage);
    }

    void theOwnCodeIsRefused()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // Sets this device's own address; the code typed next compresses that same address and
        // must be refused.
        shell.registry.get<SendFilesController>().updateId(QStringLiteral("192.168.1.5"), true);
        shell.registry.get<Navigator>().pushNamed(Routes::connectPage);
        typeInto(shell, QStringLiteral("codeField"), IpCompressor::compressIp(QStringLiteral("192.168.1.5")));
        shell.click(shell.find(QStringLiteral("connectButton")));
        QTRY_COMPARE(shownToasts(shell), QStringList { text("page.connect.notOwnDeviceCode") });
        QCOMPARE(shell.currentScreen(), Routes::connectPage);
    }

    void aCodeConnectsAndIsRemembered()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // A 100 KB file: the sender sends it in its first burst, then keeps the connection busy
        // until the receiver stops.
        FakeSender sender(batchOf({ fileOf(QStringLiteral("clip.mp4"), 100 * 1024, QStringLiteral("f1")) }));
        // Declared after the sender, so it is destroyed first and stops the download while the
        // sender still answers.
        StopsDownloads stops { shell };
        shell.registry.get<Navigator>().pushNamed(Routes::connectPage);
        // Lower case as typed: the flow reads codes in upper case.
        typeInto(shell, QStringLiteral("codeField"), IpCompressor::compressIp(loopback).toLower());
        QTest::keyClick(shell.window(), Qt::Key_Return);
        // Five seconds leave time for the heartbeat and the batch request over loopback.
        QTRY_COMPARE_WITH_TIMEOUT(shell.currentScreen(), Routes::receivedVideoPage, 5000);
        // In the connect screen's place.
        QCOMPARE(shell.registry.get<Navigator>().routes(),
            QStringList({ Routes::mainPage, Routes::receivedVideoPage }));
        // contains rather than an exact list, since other toasts may be open beside this one.
        QVERIFY(shownToasts(shell).contains(QStringLiteral("Connection Successful")));
        QVERIFY(shell.settle());
        QCOMPARE(textOf(shell, QStringLiteral("receivedDeviceName")), QStringLiteral("Studio PC"));

        // Stop the slow download, then the remembered device leads back in one tap.
        shell.registry.get<ReceivedProgressController>().cancelDownload(QStringLiteral("cancel"));
        // The download has to end before the stack is reset, or the loop would still be writing
        // while the next connection starts.
        QTRY_VERIFY(!Download::isRunning());
        shell.registry.get<Navigator>().resetTo(Routes::mainPage);
        shell.registry.get<Navigator>().pushNamed(Routes::connectPage);
        QVERIFY(shell.settle());
        // The history row shows the device name the first connection reported.
        QCOMPARE(textOf(shell, QStringLiteral("codeRowName")), QStringLiteral("Studio PC"));
        shell.click(shell.find(QStringLiteral("codeRow0")));
        QTRY_COMPARE_WITH_TIMEOUT(shell.currentScreen(), Routes::receivedVideoPage, 5000);
        // One batch request per connection: the first made with the typed code, the second with
        // the history row.
        QCOMPARE(sender.batchRequests, 2);
        shell.registry.get<ReceivedProgressController>().cancelDownload(QStringLiteral("cancel"));
        QTRY_VERIFY(!Download::isRunning());
    }

    void thePhoneFieldKeepsLettersAndDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Only ASCII letters and digits are kept: dots and blanks are dropped, and so is ä, so
        // "dämtäjf" becomes "dmtjf".
        QTest::newRow("an address loses its dots") << "192.168.1.5"
                                                   << "19216815";
        QTest::newRow("blanks around a code") << " damtajf "
                                              << "damtajf";
        QTest::newRow("letters beyond ASCII") << "dämtäjf"
                                              << "dmtjf";
    }
    void thePhoneFieldKeepsLettersAndDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The phone layout for this case only; cleanup clears the override afterwards.
        Util::overrideIsDesktop(false);
        QTemporaryDir store;
        ShellFixture shell({}, agreedStore(store));
        // A phone-sized window of 390 by 844, the size the phone layout is checked at.
        shell.window()->resize(390, 844);
        QVERIFY(reachMain(shell));
        shell.registry.get<Navigator>().pushNamed(Routes::connectPage);
        typeInto(shell, QStringLiteral("codeField"), typed);
        auto *field = shell.find(QStringLiteral("codeField"));
        QCOMPARE(field->property("text").toString(), kept);
        // After filtering, the cursor stands at the end of what was kept, for example at 8 for
        // "19216815".
        QCOMPARE(field->property("cursorPosition").toInt(), kept.size());
        // No history yet: no chips.
        QVERIFY(!isShown(shell.find(QStringLiteral("codeChips"))));
    }

    void theChipsAreTheThreeMostRecent()
    {
        Util::overrideIsDesktop(false);
        QTemporaryDir store;
        ShellFixture shell({}, agreedStore(store));
        shell.window()->resize(390, 844);
        QVERIFY(reachMain(shell));
        // Loopback addresses where nobody listens: each attempt fails at once.
        ApiClient::setPeerPortForTesting(unusedPort());
        auto &codes = shell.registry.get<CodesNoteController>();
        for (int i = 1; i <= 4; ++i)
            codes.addCode(IpCompressor::compressIp(QStringLiteral("127.0.0.%1").arg(i)),
                QStringLiteral("Device %1").arg(i), QStringLiteral("Pixel"));
        shell.registry.get<Navigator>().pushNamed(Routes::connectPage);
        QVERIFY(shell.settle());
        QVERIFY(isShown(shell.find(QStringLiteral("codeChips"))));
        // Chips 0 to 2 exist and chip 3 does not: three of the four codes are shown.
        QVERIFY(shell.find(QStringLiteral("codeChip2")));
        QVERIFY(!shell.find(QStringLiteral("codeChip3")));
        // Most recent first.
        QCOMPARE(shell.find(QStringLiteral("codeChip0"))->property("deviceName").toString(),
            QStringLiteral("Device 4"));
        // A chip drops the keyboard, and the screen no longer takes it back.
        shell.click(shell.find(QStringLiteral("codeChip0")));
        // Five seconds allow the refused connection to come back as the connect error toast.
        QTRY_COMPARE_WITH_TIMEOUT(
            shownToasts(shell), QStringList { text("page.connect.connectError") }, 5000);
        QVERIFY(!shell.find(QStringLiteral("codeField"))->hasActiveFocus());
        // Sets the peer port back to 9999, the same value FakeSender's destructor restores.
        ApiClient::setPeerPortForTesting(9999);
    }

    void aRowShowsItsStatus_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<SendStatus>("status");
        QTest::addColumn<QString>("shownText"); // the row's text for this status, by object name prefix
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("buttons"); // visible action buttons
        // The two buttons a file shows while it is being received.
        const QStringList moving { QStringLiteral("receivedPauseButton_0"),
            QStringLiteral("receivedCancelButton_0") };
        QTest::newRow("desktop idle")
            << true << SendStatus::idle << "receivedColumnText_0"
            << "Ready to Receive" << QStringList { QStringLiteral("receivedCancelButton_0") };
        // Desktop shows the percentage while sending, whereas the phone row further down shows the
        // speed.
        QTest::newRow("desktop sending") << true << SendStatus::sending << "receivedProgressText_0"
                                         << "45.67%" << moving;
        QTest::newRow("desktop pause") << true << SendStatus::pause << "receivedSpeedText_0"
                                       << "12.35MB/s"
                                       << QStringList { QStringLiteral("receivedResumeButton_0"),
                                              QStringLiteral("receivedCancelButton_0") };
        QTest::newRow("desktop writing") << true << SendStatus::writing << "receivedWritingText_0"
                                         << "Parsing audio/video files, please wait" << QStringList {};
        QTest::newRow("desktop cancel") << true << SendStatus::cancel << "receivedStatusText_0"
                                        << "Cancelled" << QStringList {};
        QTest::newRow("desktop finish") << true << SendStatus::finish << "receivedColumnText_0"
                                        << "Completed"
                                        << QStringList { QStringLiteral("receivedPlayButton_0"),
                                               QStringLiteral("receivedOpenDirButton_0") };
        QTest::newRow("desktop fail") << true << SendStatus::fail << "receivedStatusText_0"
                                      << "Failed" << QStringList {};
        QTest::newRow("phone idle") << false << SendStatus::idle << "receivedColumnText_0"
                                    << "1.00 MB  Ready to Receive"
                                    << QStringList { QStringLiteral("receivedCancelButton_0") };
        QTest::newRow("phone sending") << false << SendStatus::sending << "receivedSpeedText_0"
                                       << "12.35MB/s" << moving;
        QTest::newRow("phone writing") << false << SendStatus::writing << "receivedWritingText_0"
                                       << "Parsing audio/video files, please wait" << QStringList {};
        QTest::newRow("phone finish") << false << SendStatus::finish << "receivedStatusText_0"
                                      << "Completed" << QStringList {};
    }
    void aRowShowsItsStatus()
    {
        QFETCH(bool, desktop);
        QFETCH(SendStatus, status);
        QFETCH(QString, shownText);
        QFETCH(QString, expected);
        QFETCH(QStringList, buttons);
        Util::overrideIsDesktop(desktop);
        QTemporaryDir store;
        ShellFixture shell({}, agreedStore(store));
        if (!desktop)
            shell.window()->resize(390, 844);
        QVERIFY(reachMain(shell));
        const QString id = QStringLiteral("f1");
        openTable(shell, { fileOf(QStringLiteral("clip.mp4"), 1024 * 1024, id) });
        auto &table = shell.registry.get<ReceivedProgressController>();
        // Progress, speed and writing progress are all set whatever the row's status, so each
        // status decides on its own which of them it shows.
        table.updateProgress(id, 0.4567, 12.345);
        table.updateWritingProgress(id, 0.42);
        table.updateStatus(id, status);
        QCOMPARE(textOf(shell, shownText), expected);
        QVERIFY(isShown(shell.find(shownText)));
        const QStringList all { QStringLiteral("receivedPauseButton_0"),
            QStringLiteral("receivedResumeButton_0"), QStringLiteral("receivedCancelButton_0"),
            QStringLiteral("receivedPlayButton_0"), QStringLiteral("receivedOpenDirButton_0") };
        // Each of the five buttons is checked both ways: shown when the row lists it, hidden
        // otherwise.
        for (const QString &button : all)
            QCOMPARE(isShown(shell.find(button)), buttons.contains(button));
        // The write ring shows only while writing, and then carries the 0.42 passed to
        // updateWritingProgress.
        QCOMPARE(isShown(shell.find(QStringLiteral("receivedWriteRing_0"))), status == SendStatus::writing);
        if (status == SendStatus::writing)
            QCOMPARE(shell.find(QStringLiteral("receivedWriteRing_0"))->property("value").toDouble(), 0.42);
    }

    void pauseResumeAndCancelAreReportedToTheSender()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // 4 MB per file: after the 1.5 MB burst, 2.5 MB at 4 KB every 100 ms takes about 64
        // seconds, long enough to pause, resume and cancel.
        const FileBean first = fileOf(QStringLiteral("first.mp4"), 4 * 1024 * 1024, QStringLiteral("f1"));
        const FileBean second = fileOf(QStringLiteral("second.mp4"), 4 * 1024 * 1024, QStringLiteral("f2"));
        FakeSender sender(batchOf({ first, second }));
        StopsDownloads stops { shell };
        // Connects through ConnectFlow directly rather than through the connect screen; the
        // receive screen opens as a result.
        const auto connected = runBlocking(ConnectFlow::connect(IpCompressor::compressIp(loopback)));
        QCOMPARE(connected.outcome, ConnectFlow::Outcome::connected);
        QVERIFY(shell.settle());
        auto &table = shell.registry.get<ReceivedProgressController>();
        // Dereferences without a check, so it relies on the id being in the table.
        const auto statusOf = [&](const QString &id) { return table.progressFiles().find(id)->sendStatus; };
        // Up to 20 seconds for the download loop to reach the first file.
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(first.fileId), SendStatus::sending, 20000);

        shell.click(shell.find(QStringLiteral("receivedPauseButton_0")));
        // Exactly one report so far: the pause of the first file.
        QTRY_COMPARE_WITH_TIMEOUT(sender.reported(), QStringList { QStringLiteral("f1:pause") }, 3000);
        QCOMPARE(statusOf(first.fileId), SendStatus::pause);
        QCOMPARE(statusOf(second.fileId), SendStatus::idle); // the loop waits at the paused file
        QVERIFY(isShown(shell.find(QStringLiteral("receivedResumeButton_0"))));
        // Size of the partial copy at the pause, compared after resuming.
        const qint64 saved = QFileInfo(DownloadPaths::partialFilePath(first)).size();
        QVERIFY(saved > 0);

        shell.click(shell.find(QStringLiteral("receivedResumeButton_0")));
        QTRY_COMPARE(sender.reported().size(), 2);
        QCOMPARE(sender.reported().last(), QStringLiteral("f1:sending"));
        QTRY_VERIFY(
            QFileInfo(DownloadPaths::partialFilePath(first)).size() > saved); // on from where it stopped

        // Cancel with the box ticked: the partial copy goes a second later.
        shell.click(shell.find(QStringLiteral("receivedCancelButton_0")));
        // Cancelling asks first through the delTask popup, whose box starts ticked.
        QVERIFY(popupOpen(shell, "delTask"));
        shell.click(shell.find(QStringLiteral("delTaskConfirm")));
        QTRY_COMPARE(sender.reported().size(), 3);
        QCOMPARE(sender.reported().last(), QStringLiteral("f1:cancel"));
        QCOMPARE(statusOf(first.fileId), SendStatus::cancel);
        // The partial copy is still there right after the confirm and must be gone within 2.5
        // seconds.
        QVERIFY(QFileInfo::exists(DownloadPaths::partialFilePath(first)));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(DownloadPaths::partialFilePath(first)), 2500);
        // The loop went on with the next file.
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(second.fileId), SendStatus::sending, 20000);

        // A paused file cancelled with the box cleared keeps its partial copy.
        shell.click(shell.find(QStringLiteral("receivedPauseButton_1")));
        QTRY_COMPARE(statusOf(second.fileId), SendStatus::pause);
        shell.click(shell.find(QStringLiteral("receivedCancelButton_1")));
        QVERIFY(popupOpen(shell, "delTask"));
        // Clicking the check line clears the box before the confirm.
        shell.click(shell.find(QStringLiteral("delTaskCheckLine")));
        shell.click(shell.find(QStringLiteral("delTaskConfirm")));
        QTRY_COMPARE(statusOf(second.fileId), SendStatus::cancel);
        QTRY_COMPARE(sender.reported().last(), QStringLiteral("f2:cancel"));
        // 1.3 seconds is past the one-second delay after which a ticked box would have removed the
        // copy, so the copy still being there shows the cleared box was honoured.
        QTest::qWait(1300);
        QVERIFY(QFileInfo::exists(DownloadPaths::partialFilePath(second)));
        // Removed by hand, since the cleared box leaves it in the download folder.
        QFile::remove(DownloadPaths::partialFilePath(second));
        // With both files cancelled, the transfer result controller must report no transfer.
        QVERIFY(!shell.registry.get<TransferResultController>().isTransfer());
        QTRY_VERIFY(!Download::isRunning());
    }

    void theCountdownClosesTheScreenOnlyWhileItIsOnTop_data()
    {
        QTest::addColumn<bool>("coveredMeanwhile");
        QTest::newRow("on top") << false;
        QTest::newRow("history opened on top") << true;
    }
    void theCountdownClosesTheScreenOnlyWhileItIsOnTop()
    {
        QFETCH(bool, coveredMeanwhile);
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // Auto close is turned on in the store so that finishing starts the countdown.
        runBlocking(shell.registry.get<PersistenceController>().setAutoClose(true));
        const QString id = QStringLiteral("f1");
        openTable(shell, { fileOf(QStringLiteral("clip.mp4"), 1024, id) });
        auto &table = shell.registry.get<ReceivedProgressController>();
        table.updateStatus(id, SendStatus::sending);
        // The back-home button stays hidden while a file is still sending.
        QVERIFY(!isShown(shell.find(QStringLiteral("receivedBackHomeButton"))));

        table.updateStatus(id, SendStatus::finish);
        // Finishing the last file starts the countdown at 3.
        QTRY_COMPARE(
            textOf(shell, QStringLiteral("receivedBackHomeButton")), QStringLiteral("Return to Home (3)"));
        // Reaching 2 within 1.5 seconds shows that the count goes down about once per second.
        QTRY_COMPARE_WITH_TIMEOUT(textOf(shell, QStringLiteral("receivedBackHomeButton")),
            QStringLiteral("Return to Home (2)"), 1500);
        if (coveredMeanwhile) {
            // The history screen covers the receive screen while the countdown runs.
            shell.registry.get<Navigator>().pushNamed(Routes::notePage);
            // closePage turns true when the count ends; the 300 ms wait then shows that the stack
            // stayed as it was.
            QTRY_VERIFY_WITH_TIMEOUT(shell.registry.get<AutoCloseController>().closePage(), 4000);
            QTest::qWait(300);
            QCOMPARE(shell.registry.get<Navigator>().routes(),
                QStringList({ Routes::mainPage, Routes::receivedVideoPage, Routes::notePage }));
            // The log line names the route on top at the moment the count ended.
            QVERIFY(QString::fromUtf8(readLog()).contains(
                QStringLiteral("received auto close,curRoute=/NotePage,closePage=true")));
        } else {
            // Left on top, the receive screen closes and the stack returns to the main screen.
            QTRY_COMPARE_WITH_TIMEOUT(shell.currentScreen(), Routes::mainPage, 4000);
            QVERIFY(QString::fromUtf8(readLog()).contains(
                QStringLiteral("received auto close,curRoute=/ReceivedVideoPage,closePage=true")));
        }
    }

    void theReconnectDialogClosesOnlyWhenTheSenderAnswers()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // An empty batch: the sender only has to answer the connection itself.
        FakeSender sender(batchOf({}));
        // Started in the background so the test can drive the dialog while the call waits.
        const auto outcome = start(DlgUtil::instance().showConnectDialog());
        QVERIFY(popupOpen(shell, "connectDialog"));
        // With the field empty, the button yields the empty-code toast and the dialog stays open.
        shell.click(shell.find(QStringLiteral("connectDialogButton")));
        QTRY_COMPARE(shownToasts(shell), QStringList { QStringLiteral("Pairing code cannot be empty") });
        QVERIFY(shell.find<QObject>(QStringLiteral("connectDialog"))->property("opened").toBool());
        typeInto(shell, QStringLiteral("connectDialogField"), IpCompressor::compressIp(loopback));
        shell.click(shell.find(QStringLiteral("connectDialogButton")));
        // A successful connection resolves the call with true, and the dialog then closes.
        QTRY_COMPARE(outcome->value, std::optional<bool>(true));
        QTRY_VERIFY(!shell.find<QObject>(QStringLiteral("connectDialog"))->property("visible").toBool());

        // Closed with its close icon: false, and the caller goes on.
        const auto closed = start(DlgUtil::instance().showConnectDialog());
        QVERIFY(popupOpen(shell, "connectDialog"));
        // A reopened dialog starts with an empty field, not with the code typed before.
        QCOMPARE(shell.find(QStringLiteral("connectDialogField"))->property("text").toString(), QString());
        shell.click(shell.find(QStringLiteral("connectDialogClose")));
        QTRY_COMPARE(closed->value, std::optional<bool>(false));
    }

    void historyTabsAndDeleting_data()
    {
        QTest::addColumn<bool>("receivedTab");
        QTest::addColumn<bool>("untick");
        QTest::addColumn<bool>("fileStays");
        // Received with the box ticked deletes the file; with the box cleared, or on the sent tab,
        // which has no box, the file stays.
        QTest::newRow("received, box ticked") << true << false << false;
        QTest::newRow("received, box cleared") << true << true << true;
        QTest::newRow("sent: no box, the file stays") << false << false << true;
    }
    void historyTabsAndDeleting()
    {
        QFETCH(bool, receivedTab);
        QFETCH(bool, untick);
        QFETCH(bool, fileStays);
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        QTemporaryDir dir;
        // A real file on disk, so the test can see whether deleting the record removes it.
        const QString path = dir.filePath(QStringLiteral("kept.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("video");
        file.close();
        FileBean record = fileOf(QStringLiteral("kept.mp4"), 5, QStringLiteral("k"));
        record.filePath = path;
        FileBean other = fileOf(QStringLiteral("other.mp3"), 5, QStringLiteral("o"));
        auto &notes = shell.registry.get<NoteController>();
        notes.addNote(record, receivedTab);
        // The record goes on the tab under test and a second one on the other tab, to check that
        // only the first is removed.
        notes.addNote(other, !receivedTab);
        // The history opens on the received tab.
        notes.updateTab(true);
        shell.click(shell.find(QStringLiteral("noteButton")));
        QTRY_COMPARE(shell.currentScreen(), Routes::notePage);
        QVERIFY(shell.settle());
        // The open-folder button shows on the received tab and hides on the sent tab.
        QVERIFY(isShown(shell.find(QStringLiteral("openDirButton"))));
        if (!receivedTab) {
            shell.click(shell.find(QStringLiteral("sendTab")));
            QTRY_VERIFY(!isShown(shell.find(QStringLiteral("openDirButton"))));
        }
        // The info line joins size, format and a received or sent date, for example "Size 5 B
        // Format mp4  Received on ".
        QVERIFY(textOf(shell, QStringLiteral("noteInfo_0"))
                    .startsWith(receivedTab ? QStringLiteral("Size 5 B   Format mp4  Received on ")
                                            : QStringLiteral("Size 5 B   Format mp4  Sent on ")));

        shell.click(shell.find(QStringLiteral("noteDeleteButton_0")));
        QVERIFY(popupOpen(shell, "delFile"));
        // The delete popup offers the box only for received files.
        QCOMPARE(isShown(shell.find(QStringLiteral("delFileCheck"))), receivedTab);
        if (untick)
            shell.click(shell.find(QStringLiteral("delFileCheck")));
        shell.click(shell.find(QStringLiteral("delFileConfirm")));
        QTRY_VERIFY((receivedTab ? notes.receivedFiles() : notes.sendFiles()).isEmpty());
        QTRY_VERIFY(isShown(shell.find(QStringLiteral("noteEmpty"))));
        // The file on disk goes only in the received case with the box ticked.
        QCOMPARE(QFileInfo::exists(path), fileStays);
        // The other tab keeps its own record.
        QCOMPARE((receivedTab ? notes.sendFiles() : notes.receivedFiles()).size(), 1);
    }

    void aMissingFileIsSaidAndTheInformationShown()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // 3 * 1024 * 1024 bytes, shown below as "3.00 MB".
        FileBean gone = fileOf(QStringLiteral("gone.mov"), 3 * 1024 * 1024, QStringLiteral("g"));
        gone.filePath = QStringLiteral("/nowhere/gone.mov");
        shell.registry.get<NoteController>().addNote(gone, true);
        shell.registry.get<Navigator>().pushNamed(Routes::notePage);
        QVERIFY(shell.settle());
        shell.click(shell.find(QStringLiteral("notePlayButton_0")));
        QTRY_COMPARE(shownToasts(shell), QStringList { QStringLiteral("File does not exist") });
        // A missing file leads to the toast and no attempt to open anything.
        QVERIFY(shell.system.opened.isEmpty());
        shell.click(shell.find(QStringLiteral("noteInfoButton_0")));
        QVERIFY(popupOpen(shell, "fileInfo"));
        QCOMPARE(textOf(shell, QStringLiteral("fileInfoName")), QStringLiteral("gone.mov"));
        QCOMPARE(textOf(shell, QStringLiteral("fileInfoPath")), QStringLiteral("/nowhere/gone.mov"));
        QCOMPARE(textOf(shell, QStringLiteral("fileInfoSize")), QStringLiteral("3.00 MB"));
        shell.click(shell.find(QStringLiteral("fileInfoClose")));
        QTRY_VERIFY(!shell.find<QObject>(QStringLiteral("fileInfo"))->property("visible").toBool());
        shell.click(shell.find(QStringLiteral("openDirButton")));
        // The open-folder button opens the default destination directory, exactly one URL.
        QCOMPARE(shell.system.opened,
            QList<QUrl> { QUrl::fromLocalFile(DownloadPaths::getDefaultDestinationDirectory()) });
    }
};

// QTEST_MAIN builds the GUI application the shell's windows need, then runs the cases in order.
QTEST_MAIN(TestReceiveScreens)
#include "tst_receive_screens.moc"
