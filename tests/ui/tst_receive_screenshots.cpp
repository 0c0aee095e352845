// Renders the receiving side's screens and dialogs in both layouts, in English and in
// German (the longest texts), into <build>/screenshots for a person to look at: the
// connect screen with and without history, the reconnect dialog, the receive screen
// with a row in every status, ended and with the connection lost, and the history
// with its dialogs.
#include "shell_fixture.h"

#include "controller/codes_note_controller.h"
#include "controller/concect_status_controller.h"
#include "controller/note_controller.h"
#include "controller/received_progress_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "server/api_client.h"
#include "utils/dlg_util.h"
#include "utils/guard.h"
#include "utils/run_blocking.h"
#include "utils/util.h"

#include <QTcpServer>
#include <QtQml/qqmlextensionplugin.h>

// Q_IMPORT_QML_PLUGIN registers the statically linked QML module's types, so the QML engine that
// the fixture starts can load the shell's screens and dialogs.
Q_IMPORT_QML_PLUGIN(OrvantaPlugin)

namespace {
// Types text into the window's focused item, one key press per character.
void typeText(QWindow *window, const QString &typed)
{
    for (const QChar c : typed) {
        // Each event carries only the character as text with Qt::Key_unknown as its key code, so
        // text fields receive any character without needing a matching key code.
        QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Writes the store file into dir before the shell starts, so a shell started on the same directory
// begins with this locale and the privacy flag already set; initialize runs first and each step is
// awaited before the next.
void prepareStore(const QString &dir, AppLocale locale)
{
    PersistenceController store(dir + QStringLiteral("/store.json"));
    runBlocking(store.initialize());
    runBlocking(store.setLocale(locale));
    runBlocking(store.setBool(PersistenceController::keyAgreePrivacy, true));
}

// Waits up to 3000 ms for the screen stack's busy property to turn false and returns false if it
// never does, which the callers' QVERIFY turns into a failed row.
bool settle(ShellFixture &shell)
{
    auto *stack = shell.find(QStringLiteral("screenStack"));
    const bool still = QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 3000);
    QTest::qWait(250); // pictures load and the last frame is drawn
    return still;
}

// Returns false at once when no object has this objectName; otherwise it waits up to 3000 ms for
// opened to turn true, then pauses 200 ms before any screenshot.
bool opened(ShellFixture &shell, const char *name)
{
    QObject *popup = shell.find<QObject>(QString::fromLatin1(name));
    const bool open = popup && QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 3000);
    QTest::qWait(200);
    return open;
}

// The format is the text after the last dot, so "concert.mkv" gives "mkv" and "podcast episode
// 12.mp3" gives "mp3"; the date is the current time.
FileBean fileOf(const QString &name, qint64 size, const QString &id)
{
    FileBean file;
    file.fileId = id;
    file.fileName = name;
    file.fileFormat = QFileInfo(name).suffix();
    file.fileSize = size;
    file.filePath = QStringLiteral("/home/anna/Videos/") + name;
    file.dateTime = DateTime::now();
    return file;
}

// Listening on the default port 0 lets the system pick a free localhost port; the probe stops
// listening when it goes out of scope, so nothing answers on the returned port.
quint16 unusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Wraps a dialog task into a Task<> for Guard::spawn and drops its result, because the test closes
// each dialog with a click and never reads the answer.
QCoro::Task<> ignore(QCoro::Task<bool> task)
{
    co_await std::move(task);
}
QCoro::Task<> ignoreInt(QCoro::Task<int> task)
{
    co_await std::move(task);
}
} // namespace

class TestReceiveScreenshots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { prepareScreenTests(); }
    // Resets the global overrides after each data row, so the next row and any later test start
    // from the default layout, locale and peer port.
    void cleanup()
    {
        Util::overrideIsDesktop(std::nullopt);
        LocaleSettings::instance().setLocale(AppLocale::en);
        ApiClient::setPeerPortForTesting(9999);
    }

    // Four rows, each layout crossed with each locale; the data tag becomes part of every
    // screenshot's file name.
    void everyScreenAndDialog_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<AppLocale>("locale");
        QTest::newRow("desktop-en") << true << AppLocale::en;
        QTest::newRow("desktop-de") << true << AppLocale::de;
        QTest::newRow("phone-en") << false << AppLocale::en;
        QTest::newRow("phone-de") << false << AppLocale::de;
    }
    void everyScreenAndDialog()
    {
        QFETCH(bool, desktop);
        QFETCH(AppLocale, locale);
        // For the row "phone-de" the prefix is "recv-phone-de-", so the first picture is saved as
        // "recv-phone-de-connect-empty".
        const QString prefix
            = QStringLiteral("recv-") + QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('-');
        Util::overrideIsDesktop(desktop);
        // The temporary directory is removed when the function returns, so each row starts with a
        // new store and no history.
        QTemporaryDir dir;
        prepareStore(dir.path(), locale);

        ShellFixture shell({}, dir.path());
        QVERIFY(shell.started);
        // The phone layout is taken in a window that is not maximized and is resized to 390 by
        // 844.
        if (!desktop) {
            shell.window()->setWindowStates(Qt::WindowNoState);
            shell.window()->resize(390, 844);
        }
        QVERIFY(QTest::qWaitForWindowExposed(shell.window()));
        QTRY_COMPARE_WITH_TIMEOUT(shell.currentScreen(), Routes::mainPage, 5000);
        auto &navigator = shell.registry.get<Navigator>();

        // Connect: no history yet, then five devices of every kind.
        navigator.pushNamed(Routes::connectPage);
        QVERIFY(settle(shell));
        shell.saveScreenshot(prefix + QStringLiteral("connect-empty"));
        // Leaves the connect screen before adding history, so the next push builds it again with
        // the history present.
        navigator.pop();
        auto &codes = shell.registry.get<CodesNoteController>();
        codes.addCode(QStringLiteral("A"), QStringLiteral("Galaxy S24 Ultra of the living room"),
            QStringLiteral("samsung"));
        codes.addCode(QStringLiteral("B"), QStringLiteral("Pixel 8"), QStringLiteral("Pixel"));
        // An empty brand string covers a device with no brand.
        codes.addCode(QStringLiteral("C"), QStringLiteral("iPhone 15"), QString());
        codes.addCode(QStringLiteral("D"), QStringLiteral("MacBook Pro"), QStringLiteral("mac"));
        codes.addCode(QStringLiteral("E"), QStringLiteral("OFFICE-PC"), QStringLiteral("windows"));
        codes.addCode(QStringLiteral("F"), QStringLiteral("Studio PC"), QStringLiteral("linux"));
        QVERIFY(settle(shell));
        navigator.pushNamed(Routes::connectPage);
        QVERIFY(settle(shell));
        typeText(shell.window(), QStringLiteral("damtajf"));
        QTest::qWait(100);
        shell.saveScreenshot(prefix + QStringLiteral("connect-history"));

        // Spawned rather than awaited so the test goes on while the dialog is open.
        Guard::spawn(ignore(DlgUtil::instance().showConnectDialog()));
        QVERIFY(opened(shell, "connectDialog"));
        typeText(shell.window(), QStringLiteral("DAMTAJF"));
        shell.saveScreenshot(prefix + QStringLiteral("dialog-connect"));
        shell.click(shell.find(QStringLiteral("connectDialogClose")));

        // Receive: one row in every status.
        auto &table = shell.registry.get<ReceivedProgressController>();
        SendFilesBean batch;
        // With the local address as the batch id, the reconnect check below reaches this machine
        // on whichever peer port is set.
        batch.id = QStringLiteral("127.0.0.1");
        batch.deviceName = QStringLiteral("Anna's MacBook Pro");
        batch.deviceBrand = QStringLiteral("mac");
        const QList<std::pair<QString, SendStatus>> rows {
            { QStringLiteral("Holiday in the mountains 2026 - the long version with all the outtakes.mp4"),
                SendStatus::finish },
            { QStringLiteral("interview.mov"), SendStatus::writing },
            { QStringLiteral("concert.mkv"), SendStatus::sending },
            { QStringLiteral("podcast episode 12.mp3"), SendStatus::pause },
            { QStringLiteral("lecture.avi"), SendStatus::idle },
            { QStringLiteral("trailer.mp4"), SendStatus::cancel },
            { QStringLiteral("broken.wmv"), SendStatus::fail },
        };
        // Ids "0" to "6" match the row index; sizes grow with it, from 734003200 for the first row
        // to 5138022400 for the seventh, beyond 32 bits, hence the LL.
        for (int i = 0; i < rows.size(); ++i)
            batch.fileBeans << fileOf(rows.at(i).first, (i + 1) * 734003200LL, QString::number(i));
        table.setProgressFiles(batch);
        // Progress rises from 0.1234 for row 0 to 0.8638 for row 6; the status is set after the
        // progress calls, so each row ends in the status listed for it.
        for (int i = 0; i < rows.size(); ++i) {
            const QString id = QString::number(i);
            table.updateProgress(id, 0.1234 * (i + 1), 12.345);
            table.updateWritingProgress(id, 0.67);
            table.updateStatus(id, rows.at(i).second);
        }
        navigator.pushReplacementNamed(Routes::receivedVideoPage);
        QVERIFY(settle(shell));
        shell.saveScreenshot(prefix + QStringLiteral("received-rows"));

        // The sender gone: nobody answers at its address.
        ApiClient::setPeerPortForTesting(unusedPort());
        runBlocking(shell.registry.get<ConnectStatusController>().updateShowReConnect());
        QVERIFY(shell.registry.get<ConnectStatusController>().showReConnect());
        QTest::qWait(150);
        shell.saveScreenshot(prefix + QStringLiteral("received-lost"));

        // Everything ended: the closing buttons.
        for (const QString &id :
            { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4") })
            table.updateStatus(id, SendStatus::finish);
        // Runs the check again, with the port still unused, so the screen is drawn with the ended
        // rows.
        runBlocking(shell.registry.get<ConnectStatusController>().updateShowReConnect());
        QTest::qWait(150);
        shell.saveScreenshot(prefix + QStringLiteral("received-ended"));

        // History: received records, their dialogs, the sent tab, an empty tab.
        auto &notes = shell.registry.get<NoteController>();
        // The first three rows become records with a Downloads path; a true second argument files
        // them where notes.receivedFiles() later reads them.
        for (int i = 0; i < 3; ++i) {
            FileBean record = fileOf(rows.at(i).first, (i + 1) * 734003200LL, QString::number(i));
            record.filePath = QStringLiteral("/home/anna/Downloads/") + record.fileName;
            notes.addNote(record, true);
        }
        // One record filed with false fills the other tab, with its own id "s" and a smaller size.
        notes.addNote(fileOf(QStringLiteral("podcast episode 12.mp3"), 52428800, QStringLiteral("s")), false);
        notes.updateTab(true);
        navigator.pushReplacementNamed(Routes::notePage);
        QVERIFY(settle(shell));
        shell.saveScreenshot(prefix + QStringLiteral("note-received"));

        Guard::spawn(ignoreInt(DlgUtil::instance().showDelFileDialog(true)));
        QVERIFY(opened(shell, "delFile"));
        shell.saveScreenshot(prefix + QStringLiteral("dialog-delfile-received"));
        // One click on the checkbox gives the second picture of the same dialog with the box
        // changed.
        shell.click(shell.find(QStringLiteral("delFileCheck")));
        QTest::qWait(100);
        shell.saveScreenshot(prefix + QStringLiteral("dialog-delfile-unticked"));
        shell.click(shell.find(QStringLiteral("delFileCancel")));

        // Called directly, not spawned, and shown for the first received record.
        DlgUtil::instance().showFileInfoDialog(notes.receivedFiles().first());
        QVERIFY(opened(shell, "fileInfo"));
        shell.saveScreenshot(prefix + QStringLiteral("dialog-fileinfo"));
        shell.click(shell.find(QStringLiteral("fileInfoClose")));

        // Only the phone layout's picture set includes the per-row more button and its menu;
        // Escape closes the menu again.
        if (!desktop) {
            shell.click(shell.find(QStringLiteral("noteMoreButton_0")));
            QVERIFY(opened(shell, "noteMenu_0"));
            shell.saveScreenshot(prefix + QStringLiteral("note-menu"));
            QTest::keyClick(shell.window(), Qt::Key_Escape);
            QTest::qWait(200);
        }

        notes.updateTab(false);
        QVERIFY(settle(shell));
        shell.saveScreenshot(prefix + QStringLiteral("note-sent"));
        Guard::spawn(ignoreInt(DlgUtil::instance().showDelFileDialog(false)));
        QVERIFY(opened(shell, "delFile"));
        shell.saveScreenshot(prefix + QStringLiteral("dialog-delfile-sent"));
        shell.click(shell.find(QStringLiteral("delFileCancel")));

        // Clearing the records filed with false empties the tab on screen, leaving its empty state
        // for the last picture.
        notes.clear(false);
        QTest::qWait(200);
        shell.saveScreenshot(prefix + QStringLiteral("note-empty"));
    }
};

QTEST_MAIN(TestReceiveScreenshots)
#include "tst_receive_screenshots.moc"
