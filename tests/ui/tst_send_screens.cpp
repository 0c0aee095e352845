// The sending screens driven offscreen against the real services: the batch and the
// pairing code on the select screens, the rows and actions of the send screen with a
// receiver on loopback, and the automatic closing.
#include "helpers/log_file.h"
#include "helpers/manual_frame_ticker.h"
#include "shell_fixture.h"

#include "controller/auto_close_controller.h"
#include "controller/local_ip_controller.h"
#include "controller/note_controller.h"
#include "controller/persistence_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "controller/transfer_result_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "platform/network_info.h"
#include "server/api_client.h"
#include "server/api_paths.h"
#include "server/api_server.h"
#include "server/http_exchange.h"
#include "server/request_ext.h"
#include "server/simple_server.h"
#include "utils/dlg_util.h"
#include "utils/format_util.h"
#include "utils/ip_compressor.h"
#include "utils/util.h"

#include "helpers/http_test_client.h"
#include "ui/select_video_state.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtQml/qqmlextensionplugin.h>

// Drives the app's sending screens offscreen under Qt Test, each test function building its own
// ShellFixture over the real controllers and services. A test waits for the main screen, pushes
// routes through the Navigator, and feeds files in one of two ways: through the invokable methods
// of the select screen's state object, or directly into SendFilesController and
// SendProgressController. It then checks QML items looked up by object name. TestNetwork,
// installed through Platform::Override, decides which addresses can be advertised. Receiver runs a
// loopback server that ApiClient is redirected to, so progress reports can be recorded and
// refused.
Q_IMPORT_QML_PLUGIN(OrvantaPlugin)

using namespace std::chrono_literals;

namespace {
// The local network as the test lays it out: a Wi-Fi address, a wired one (the
// interface with an IPv6 address), both, or none.
class TestNetwork : public NetworkInfo
{
public:
    // Builds the list from the two flags, Wi-Fi first. With both set the result is wlan0 with one
    // IPv4 address, then eth0 with one IPv4 and one IPv6 address; with neither it is empty.
    QList<NetworkInterfaceInfo> interfaces() const override
    {
        QList<NetworkInterfaceInfo> list;
        if (wifi)
            list << NetworkInterfaceInfo { QStringLiteral("wlan0"), 2,
                { { QStringLiteral("192.168.1.5"), NetworkAddress::Family::ipv4 } } };
        if (wired)
            list << NetworkInterfaceInfo { QStringLiteral("eth0"), 3,
                { { QStringLiteral("10.0.0.7"), NetworkAddress::Family::ipv4 },
                    { QStringLiteral("fd00::7"), NetworkAddress::Family::ipv6 } } };
        return list;
    }
    // Only the Wi-Fi flag matters here, so in the wired-only case the app gets no Wi-Fi address
    // even though eth0 has an IPv4 one.
    std::optional<QString> wifiIpv4() const override
    {
        return wifi ? std::optional<QString>(QStringLiteral("192.168.1.5")) : std::nullopt;
    }
    // Wi-Fi wins when both flags are set; ethernet is reported only when Wi-Fi is off and wired is
    // on, otherwise none.
    ConnectionKind connectionKind() const override
    {
        return wifi ? ConnectionKind::wifi : wired ? ConnectionKind::ethernet : ConnectionKind::none;
    }

    // Public so a test can flip them after the shell is running; the phone test does this and
    // expects the next network check to see the change. The object therefore has to outlive the
    // Platform::Override that holds its address.
    bool wifi = true;
    bool wired = false;
};

// The receiving device: takes progress reports and answers with a chosen status.
struct Receiver
{
    // Routes are registered before the server starts; the server binds to loopback on port 0 so
    // the system picks a free port, and that port replaces the one ApiClient contacts for peers.
    Receiver()
    {
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        // Each report body is parsed as a JSON object and kept, then answered with whatever status
        // is current at that moment. A test can therefore set 500 between two clicks to make just
        // the next request fail.
        routes->post(ApiPaths::syncProgressInfo, [this](std::shared_ptr<HttpExchange> exchange) {
            reports << QJsonDocument::fromJson(exchange->request().body).object();
            return RequestExt::respondJson(std::move(exchange), status);
        });
        // Heartbeats always succeed, which keeps the connection watch from declaring the receiver
        // lost while a test runs.
        routes->post(ApiPaths::heartbeat, [](std::shared_ptr<HttpExchange> exchange) {
            return RequestExt::respondJson(std::move(exchange), 200);
        });
        server = SimpleServer::start(routes, 0, QHostAddress::LocalHost);
        ApiClient::setPeerPortForTesting(server->port());
    }
    // Restores the default peer port so later tests, or later code in the same test, do not talk
    // to a server that is already gone.
    ~Receiver() { ApiClient::setPeerPortForTesting(SimpleServer::defaultPort); }

    // In arrival order, so last() is the most recent report and size() counts requests, refused
    // ones included.
    QList<QJsonObject> reports;
    int status = 200;
    std::unique_ptr<SimpleServer> server;
};

// Toast objects stay in the tree after they close, so only those whose opened property is true
// count as shown.
QList<QObject *> shownToasts(const ShellFixture &shell)
{
    QList<QObject *> shown;
    for (QObject *toast : shell.window()->findChildren<QObject *>(QStringLiteral("toast"))) {
        if (toast->property("opened").toBool())
            shown << toast;
    }
    return shown;
}

QStringList toastTexts(const ShellFixture &shell)
{
    QStringList texts;
    for (QObject *toast : shownToasts(shell))
        texts << toast->property("text").toString();
    return texts;
}

// Waits first for the window to be exposed, then up to five seconds until the main route is on top
// and the stack is no longer busy, so no transition is still running when the test starts
// clicking.
bool reachMain(ShellFixture &shell)
{
    auto *stack = shell.find(QStringLiteral("screenStack"));
    return QTest::qWaitForWindowExposed(shell.window())
        && QTest::qWaitFor(
            [&] { return shell.currentScreen() == Routes::mainPage && !stack->property("busy").toBool(); },
            5000);
}

// Returns false if the route is not on top within three seconds or the shell fails to settle;
// callers wrap it in QVERIFY.
bool open(ShellFixture &shell, const QString &route)
{
    shell.registry.get<Navigator>().pushNamed(route);
    return QTest::qWaitFor([&] { return shell.currentScreen() == route; }, 3000) && shell.settle();
}

// Accepts null so a lookup that found nothing reads as hidden; the width check excludes items that
// are visible but laid out to zero width.
bool isShown(QQuickItem *item)
{
    return item && item->isVisible() && item->width() > 0;
}

// Lower-case hex MD5 of the UTF-8 bytes, used to recompute the file id the app derives for a
// dropped file.
QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Writes size bytes of 'x', so the file's length on disk is exactly size; an empty URL comes back
// if the file cannot be created.
QUrl makeFile(const QTemporaryDir &dir, const QString &name, int size = 1000)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QByteArray(size, 'x'));
    return QUrl::fromLocalFile(file.fileName());
}

// Names in the batch's own order, which the duplicate test relies on to check where new drops are
// placed.
QStringList batchNames(ShellFixture &shell)
{
    QStringList names;
    for (const FileBean &file : shell.registry.get<SendFilesController>().sendFilesBean().fileBeans)
        names << file.fileName;
    return names;
}

// A file record that exists only in the table: id "one" gives name "one.mp4", format mp4 and path
// "/media/one.mp4"; nothing on disk is read.
FileBean fileOf(const QString &id, qint64 size)
{
    FileBean file;
    file.fileId = id;
    file.fileName = id + QStringLiteral(".mp4");
    file.fileFormat = QStringLiteral("mp4");
    file.fileSize = size;
    file.filePath = QStringLiteral("/media/") + file.fileName;
    return file;
}

// Starts the sender's table for a receiver on loopback, as a file-list request does.
void startSending(ShellFixture &shell, const QStringList &ids)
{
    SendFilesBean batch;
    batch.deviceName = QStringLiteral("Living Room TV");
    for (const QString &id : ids)
        batch.fileBeans << fileOf(id, 100 * 1024 * 1024);
    shell.registry.get<SendProgressController>().setProgressFiles(batch, { QStringLiteral("127.0.0.1") });
}

// Looks the text up by translation id, so the comparison follows the catalogue instead of a
// literal.
QString text(const char *id)
{
    return Translations::text(id);
}
} // namespace

class TestSendScreens : public QObject
{
    Q_OBJECT

    SendStatus statusOf(ShellFixture &shell, const QString &id)
    {
        // Dereferences the lookup without checking, so the id must be one that startSending put in
        // the table.
        return shell.registry.get<SendProgressController>().progressFiles().find(id)->sendStatus;
    }

private Q_SLOTS:
    void initTestCase() { prepareScreenTests(); }
    // Every test starts as a desktop in English, because the texts it compares are English
    // literals; phone cases switch the override back off inside the test.
    void init()
    {
        Util::overrideIsDesktop(true);
        LocaleSettings::instance().setLocale(AppLocale::en);
    }
    // Drops the desktop override so the next test does not inherit it.
    void cleanup() { Util::overrideIsDesktop(std::nullopt); }

    // Drops three files at once; only the .txt file is refused. The toast counts refused files,
    // and the accepted two keep their dropped order.
    void droppedFilesJoinTheBatchAndUnsupportedOnesAreCounted()
    {
        TestNetwork network;
        Platform::Override online({ .network = &network });
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        QVERIFY(open(shell, Routes::selectVideoPage));
        QVERIFY(isShown(shell.find(QStringLiteral("selectEmptyBox"))));
        QVERIFY(!isShown(shell.find(QStringLiteral("selectAddButton"))));
        auto *state = shell.find<QObject>(QStringLiteral("selectState"));

        QTemporaryDir dir;
        // Sizes picked so the formatting is visible: 1234 / 1024 is about 1.205, shown as "1.21
        // KB", while 99 stays in bytes as "99 B".
        const QUrl clip = makeFile(dir, QStringLiteral("Clip.MP4"), 1234);
        const QUrl song = makeFile(dir, QStringLiteral("song.flac"), 99);
        const QUrl notes = makeFile(dir, QStringLiteral("notes.txt"));
        QMetaObject::invokeMethod(state, "dropVideo", Q_ARG(QList<QUrl>, QList<QUrl>({ clip, notes, song })));

        QTRY_VERIFY(isShown(shell.find(QStringLiteral("selectFileRow_1"))));
        QVERIFY(!shell.find(QStringLiteral("selectFileRow_2")));
        QCOMPARE(batchNames(shell), QStringList({ QStringLiteral("Clip.MP4"), QStringLiteral("song.flac") }));
        QCOMPARE(toastTexts(shell),
            QStringList { QStringLiteral("1 file formats are unsupported, please reselect") });
        QVERIFY(isShown(shell.find(QStringLiteral("selectAddButton"))));
        QVERIFY(!isShown(shell.find(QStringLiteral("selectEmptyBox"))));

        // A dropped file: its name, its lower-case kind, and the id of path, name and size.
        const FileBean first = shell.registry.get<SendFilesController>().sendFilesBean().fileBeans.first();
        QCOMPARE(first.fileFormat, QStringLiteral("mp4"));
        QCOMPARE(first.fileSize, 1234);
        QCOMPARE(first.filePath, clip.toLocalFile());
        // The id hashes path, name and decimal size joined with nothing between them, here the
        // local path followed by "Clip.MP4" and then "1234".
        QCOMPARE(first.fileId, md5(clip.toLocalFile() + QStringLiteral("Clip.MP41234")));
        QCOMPARE(first.duration, 0);

        // Each row: the size and kind line, and the audio icon only for the song.
        const auto rowSays = [&](int row, const QString &wanted) {
            const auto children
                = shell.find(QStringLiteral("selectFileRow_%1").arg(row))->findChildren<QQuickItem *>();
            return std::any_of(children.cbegin(), children.cend(), [&](QQuickItem *item) {
                const QVariant text = item->property("text");
                const QVariant source = item->property("source");
                return (text.isValid() && text.toString() == wanted)
                    || (source.isValid() && source.toUrl().toString().endsWith(wanted) && item->isVisible());
            });
        };
        QVERIFY(rowSays(0, QStringLiteral("Size 1.21 KB  Format mp4")));
        QVERIFY(rowSays(1, QStringLiteral("Size 99 B   Format flac")));
        QVERIFY(rowSays(1, QStringLiteral("/ic_audio.svg")));
        QVERIFY(!rowSays(0, QStringLiteral("/ic_audio.svg")));
        QVERIFY(rowSays(0, QStringLiteral("/ic_video.svg")));
    }

    void theSameFileAgainIsAlreadyImported()
    {
        TestNetwork network;
        Platform::Override online({ .network = &network });
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        QVERIFY(open(shell, Routes::selectVideoPage));
        auto *state = shell.find<QObject>(QStringLiteral("selectState"));
        QTemporaryDir dir;
        const QUrl clip = makeFile(dir, QStringLiteral("clip.mp4"));
        const QUrl other = makeFile(dir, QStringLiteral("other.mkv"));
        const QUrl song = makeFile(dir, QStringLiteral("song.mp3"));
        QMetaObject::invokeMethod(state, "dropVideo", Q_ARG(QList<QUrl>, QList<QUrl>({ clip, song })));
        // Drops are handled asynchronously, so the count is polled rather than read at once.
        QTRY_COMPARE(batchNames(shell).size(), 2);
        QVERIFY(toastTexts(shell).isEmpty());

        QMetaObject::invokeMethod(state, "dropVideo", Q_ARG(QList<QUrl>, QList<QUrl> { song }));
        // Dropping only a file already in the batch adds nothing and raises the already-imported
        // toast instead.
        QTRY_COMPARE(toastTexts(shell), QStringList { text("page.select.alreadyImport") });
        QCOMPARE(batchNames(shell), QStringList({ QStringLiteral("clip.mp4"), QStringLiteral("song.mp3") }));

        // With a new file: no toast, both in front in the dropped order.
        QMetaObject::invokeMethod(state, "dropVideo", Q_ARG(QList<QUrl>, QList<QUrl>({ other, song })));
        QTRY_COMPARE(batchNames(shell).size(), 3);
        QCOMPARE(batchNames(shell),
            QStringList(
                { QStringLiteral("other.mkv"), QStringLiteral("song.mp3"), QStringLiteral("clip.mp4") }));
        // Still one toast, the earlier already-imported one, so a drop holding a duplicate
        // alongside a new file raises nothing more.
        QCOMPARE(toastTexts(shell).size(), 1);
    }

    // The picker path differs from dropping in two ways: a pick containing a missing file is
    // discarded whole, and the extension keeps its case ("MOV", where a drop gave "mp4").
    void thePickerKeepsTheKindsCaseAndDropsAStalePick()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        QVERIFY(open(shell, Routes::selectVideoPage));
        auto *state = shell.find<QObject>(QStringLiteral("selectState"));
        QTemporaryDir dir;
        const QUrl clip = makeFile(dir, QStringLiteral("Holiday.MOV"));
        const QUrl gone = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.mp4")));

        QMetaObject::invokeMethod(state, "addPicked", Q_ARG(QList<QUrl>, QList<QUrl>({ clip, gone })));
        // A fixed wait, because the assertion is that nothing happens and a polling macro would
        // pass at once.
        QTest::qWait(100);
        QVERIFY(batchNames(shell).isEmpty());
        QVERIFY(toastTexts(shell).isEmpty());

        QMetaObject::invokeMethod(state, "addPicked", Q_ARG(QList<QUrl>, QList<QUrl> { clip }));
        QTRY_COMPARE(batchNames(shell), QStringList { QStringLiteral("Holiday.MOV") });
        QCOMPARE(shell.registry.get<SendFilesController>().sendFilesBean().fileBeans.first().fileFormat,
            QStringLiteral("MOV"));
    }

    // Deletion goes through the delSelect dialog; three ways of dismissing it must each leave the
    // batch intact, and only confirming removes the row.
    void deletingAFileAsksFirst()
    {
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        QVERIFY(open(shell, Routes::selectVideoPage));
        auto *state = shell.find<QObject>(QStringLiteral("selectState"));
        QTemporaryDir dir;
        QMetaObject::invokeMethod(state, "dropVideo",
            Q_ARG(QList<QUrl>,
                QList<QUrl>(
                    { makeFile(dir, QStringLiteral("a.mp4")), makeFile(dir, QStringLiteral("b.mp4")) })));
        QTRY_VERIFY(isShown(shell.find(QStringLiteral("selectDeleteButton_1"))));
        QObject *dialog = shell.find<QObject>(QStringLiteral("delSelect"));

        // Cancel, the close icon and a tap outside all keep the file.
        for (const QString &how :
            { QStringLiteral("delSelectCancel"), QStringLiteral("delSelectClose"), QString() }) {
            shell.click(shell.find(QStringLiteral("selectDeleteButton_1")));
            QTRY_VERIFY(dialog->property("opened").toBool());
            QCOMPARE(dialog->property("title").toString(), QStringLiteral("Cancel Sending"));
            if (how.isEmpty())
                QTest::mouseClick(shell.window(), Qt::LeftButton, {}, QPoint(10, 400));
            else
                shell.click(shell.find(how));
            QTRY_VERIFY(!dialog->property("visible").toBool());
            // A short pause so a late removal would still be caught by the count check.
            QTest::qWait(50);
            QCOMPARE(batchNames(shell).size(), 2);
        }

        shell.click(shell.find(QStringLiteral("selectDeleteButton_1")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        shell.click(shell.find(QStringLiteral("delSelectConfirm")));
        // Confirming on row 1 removes the second file, b.mp4, and its row disappears.
        QTRY_COMPARE(batchNames(shell), QStringList { QStringLiteral("a.mp4") });
        QTRY_VERIFY(!shell.find(QStringLiteral("selectFileRow_1")));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // The last one gone: the empty box again.
        shell.click(shell.find(QStringLiteral("selectDeleteButton_0")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        shell.click(shell.find(QStringLiteral("delSelectConfirm")));
        QTRY_VERIFY(isShown(shell.find(QStringLiteral("selectEmptyBox"))));
    }

    void theCodeOfTheAdvertisedAddressIsShownAndCopied()
    {
        TestNetwork network;
        Platform::Override online({ .network = &network });
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        QVERIFY(open(shell, Routes::selectVideoPage));
        // The code on screen is the compressed form of the Wi-Fi address that TestNetwork
        // advertises.
        const QString code = IpCompressor::compressIp(QStringLiteral("192.168.1.5"));
        QCOMPARE(shell.find(QStringLiteral("selectCodeText"))->property("text").toString(), code);

        // Cleared first so the later comparison proves that this click wrote the clipboard.
        QGuiApplication::clipboard()->clear();
        shell.click(shell.find(QStringLiteral("selectCopyButton")));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), code);
        QCOMPARE(toastTexts(shell), QStringList { QStringLiteral("Copied to clipboard") });
        QCOMPARE(shownToasts(shell).first()->property("level").toInt(), 1);
    }

    // With both networks present the Wi-Fi address is advertised by default, and the two options
    // switch the batch's id between the two IPv4 addresses.
    void theNetworkChoiceSwitchesTheAdvertisedAddress()
    {
        TestNetwork network;
        network.wired = true;
        Platform::Override online({ .network = &network });
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        QVERIFY(open(shell, Routes::selectVideoPage));
        auto *wifi = shell.find(QStringLiteral("selectWifiOption"));
        auto *wired = shell.find(QStringLiteral("selectWiredOption"));
        auto *code = shell.find(QStringLiteral("selectCodeText"));
        QVERIFY(isShown(wifi) && isShown(wired));
        // Held by reference, so each later comparison reads the controller's current batch rather
        // than a copy.
        const auto &batch = shell.registry.get<SendFilesController>().sendFilesBean();
        QCOMPARE(batch.id, QStringLiteral("192.168.1.5"));
        QVERIFY(wifi->property("selected").toBool());
        QVERIFY(!wired->property("selected").toBool());

        // The selected option does nothing.
        shell.click(wifi);
        // Fixed wait, giving a wrongly triggered switch time to happen before the id is checked
        // again.
        QTest::qWait(100);
        QCOMPARE(batch.id, QStringLiteral("192.168.1.5"));

        shell.click(wired);
        QTRY_COMPARE(batch.id, QStringLiteral("10.0.0.7"));
        QVERIFY(!batch.isWifi);
        QTRY_COMPARE(code->property("text").toString(), IpCompressor::compressIp(QStringLiteral("10.0.0.7")));
        QVERIFY(wired->property("selected").toBool());
        QVERIFY(!wifi->property("selected").toBool());
        QVERIFY(toastTexts(shell).isEmpty()); // no toast on desktops

        shell.click(wifi);
        QTRY_COMPARE(batch.id, QStringLiteral("192.168.1.5"));
        QVERIFY(wifi->property("selected").toBool());
    }

    // Only cases without Wi-Fi; the both-networks case is covered by the switching test.
    void theNetworkChoiceShowsOnlyTheKindsThereAre_data()
    {
        QTest::addColumn<bool>("wifi");
        QTest::addColumn<bool>("wired");
        QTest::newRow("wired only") << false << true;
        QTest::newRow("no address") << false << false;
    }
    void theNetworkChoiceShowsOnlyTheKindsThereAre()
    {
        QFETCH(bool, wifi);
        QFETCH(bool, wired);
        TestNetwork network;
        network.wifi = wifi;
        network.wired = wired;
        Platform::Override online({ .network = &network });
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // The main screen refuses without a network; the screen itself opens anyway.
        QVERIFY(open(shell, Routes::selectVideoPage));
        // The choice box appears only when a wired address exists. Even then it holds just the
        // wired option, already selected, and with no address at all the code text is empty.
        QCOMPARE(isShown(shell.find(QStringLiteral("selectNetworkChoice"))), wired);
        QVERIFY(!isShown(shell.find(QStringLiteral("selectWifiOption"))));
        if (wired) {
            QVERIFY(isShown(shell.find(QStringLiteral("selectWiredOption"))));
            QVERIFY(shell.find(QStringLiteral("selectWiredOption"))->property("selected").toBool());
            QCOMPARE(shell.find(QStringLiteral("selectCodeText"))->property("text").toString(),
                IpCompressor::compressIp(QStringLiteral("10.0.0.7")));
        } else {
            QCOMPARE(shell.find(QStringLiteral("selectCodeText"))->property("text").toString(), QString());
        }
    }

    // The phone flow splits selection into two steps: pick files on step 1, then connect to reach
    // step 2, which shows the code with refresh and copy.
    void phoneStepsAddFromThePickerAndRefreshTheCode()
    {
        Util::overrideIsDesktop(false);
        TestNetwork network;
        network.wired = true;
        Platform::Override online({ .network = &network });
        QTemporaryDir store;
        agreeInStore(store.path());
        ShellFixture shell({}, store.path());
        // Leaves any maximised state and resizes to a phone-sized 390 by 844 window so the phone
        // layout is laid out.
        shell.window()->setWindowStates(Qt::WindowNoState);
        shell.window()->resize(390, 844);
        QVERIFY(reachMain(shell));
        QVERIFY(open(shell, Routes::selectVideoPage1));
        // Connect stays hidden while the batch is empty.
        QVERIFY(!isShown(shell.find(QStringLiteral("selectConnectButton"))));

        QTemporaryDir dir;
        const QUrl clip = makeFile(dir, QStringLiteral("Beach.MP4"));
        QObject *loading = shell.find<QObject>(QStringLiteral("loading"));
        // Unlike the desktop picker, the phone path drops only the missing file and keeps the
        // existing one, lower-cases its extension to "mp4", and shows the loading dialog while it
        // works.
        QMetaObject::invokeMethod(shell.find<QObject>(QStringLiteral("selectState")), "addPickedOnPhone",
            Q_ARG(QList<QUrl>,
                QList<QUrl>({ clip, QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.mp4"))) })));
        QTRY_VERIFY(loading->property("opened").toBool());
        QTRY_COMPARE(batchNames(shell), QStringList { QStringLiteral("Beach.MP4") });
        QTRY_VERIFY(!loading->property("visible").toBool());
        QCOMPARE(shell.registry.get<SendFilesController>().sendFilesBean().fileBeans.first().fileFormat,
            QStringLiteral("mp4"));
        QCOMPARE(shell.find(QStringLiteral("selectCountText"))->property("text").toString(),
            QStringLiteral("Selected Files 1"));

        // Without a network step 1 stays.
        network.wifi = network.wired = false;
        shell.click(shell.find(QStringLiteral("selectConnectButton")));
        QTRY_COMPARE(
            toastTexts(shell), QStringList { QStringLiteral("Please check your network connection") });
        QCOMPARE(shell.currentScreen(), Routes::selectVideoPage1);

        network.wifi = network.wired = true;
        shell.click(shell.find(QStringLiteral("selectConnectButton")));
        QTRY_COMPARE(shell.currentScreen(), Routes::selectVideoPage2);
        QVERIFY(shell.settle());
        auto *code = shell.find(QStringLiteral("/SelectVideoPage2"))
                         ->findChild<QQuickItem *>(QStringLiteral("selectCodeText"));
        // With both networks back, Wi-Fi is advertised first; after a refresh the test expects the
        // code of the wired address and a success toast.
        QCOMPARE(code->property("text").toString(), IpCompressor::compressIp(QStringLiteral("192.168.1.5")));
        shell.click(shell.find(QStringLiteral("/SelectVideoPage2"))
                        ->findChild<QQuickItem *>(QStringLiteral("selectRefreshButton")));
        QTRY_COMPARE(code->property("text").toString(), IpCompressor::compressIp(QStringLiteral("10.0.0.7")));
        QTRY_VERIFY(toastTexts(shell).contains(QStringLiteral("Refresh Successful")));

        shell.click(shell.find(QStringLiteral("/SelectVideoPage2"))
                        ->findChild<QQuickItem *>(QStringLiteral("selectCopyButton")));
        QTRY_COMPARE(
            QGuiApplication::clipboard()->text(), IpCompressor::compressIp(QStringLiteral("10.0.0.7")));

        // Back goes to step 1 with the batch still there.
        shell.registry.get<Navigator>().pop();
        QTRY_COMPARE(shell.currentScreen(), Routes::selectVideoPage1);
        QCOMPARE(batchNames(shell).size(), 1);
    }

    // The before column is the stack the test builds; the after column is the stack expected once
    // a receiver fetches the batch. Select screens, one or both phone steps, are replaced so only
    // main remains under the send screen, while the settings screen stays beneath it.
    void aReceiverFetchingTheBatchLandsOnTheSendScreen_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QString main = Routes::mainPage;
        QTest::newRow("desktop select")
            << true << QStringList { Routes::selectVideoPage } << QStringList { main, Routes::sendVideoPage };
        QTest::newRow("phone step 1") << false << QStringList { Routes::selectVideoPage1 }
                                      << QStringList { main, Routes::sendVideoPage };
        QTest::newRow("phone step 2")
            << false << QStringList { Routes::selectVideoPage1, Routes::selectVideoPage2 }
            << QStringList { main, Routes::sendVideoPage };
        QTest::newRow("settings") << true << QStringList { Routes::settingsPage }
                                  << QStringList { main, Routes::settingsPage, Routes::sendVideoPage };
    }
    void aReceiverFetchingTheBatchLandsOnTheSendScreen()
    {
        QFETCH(bool, desktop);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        Util::overrideIsDesktop(desktop);
        TestNetwork network;
        Platform::Override online({ .network = &network });
        QTemporaryDir store;
        agreeInStore(store.path());
        ShellFixture shell({}, store.path());
        QVERIFY(reachMain(shell));
        for (const QString &route : before)
            QVERIFY(open(shell, route));
        QTemporaryDir dir;
        // Adds the file straight to the controller using the same conversion a drop uses, so the
        // request below finds a non-empty batch.
        shell.registry.get<SendFilesController>().addFiles(
            { SelectVideoState::fromDrop(makeFile(dir, QStringLiteral("clip.mp4")).toLocalFile()) });

        // The real API routes on a loopback server on a free port. The fetch posts the receiver's
        // device name and addresses, and the app is expected to answer 200 and then navigate by
        // itself.
        ApiServer api;
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        api.installRoutes(*routes);
        auto server = SimpleServer::start(routes, 0, QHostAddress::LocalHost);
        const HttpResult answer = fetch("POST", localUrl(server->port(), ApiPaths::getSendFiles),
            R"({"deviceId":"Kitchen Phone","ip":["127.0.0.1"]})");
        QCOMPARE(answer.status, 200);

        QTRY_COMPARE(shell.registry.get<Navigator>().routes(), after);
        QTRY_COMPARE(shell.currentScreen(), Routes::sendVideoPage);
        QVERIFY(shell.settle());
        QTRY_COMPARE(shell.find(QStringLiteral("sendDeviceName"))->property("text").toString(),
            QStringLiteral("Kitchen Phone"));
        QVERIFY(isShown(shell.find(QStringLiteral("sendRow_0"))));
        // No placeholder page may be created on the way to the send screen.
        QVERIFY(shell.window()->findChildren<QObject *>(QStringLiteral("/PlaceholderPage")).isEmpty());
    }

    void everyRowStatusShowsItsTextsAndActions_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("desktop") << true;
        QTest::newRow("phone") << false;
    }
    void everyRowStatusShowsItsTextsAndActions()
    {
        QFETCH(bool, desktop);
        Util::overrideIsDesktop(desktop);
        // A receiver that answers: without it the lost-connection bar comes up, at a
        // moment that depends on the machine's load, over the lowest rows.
        Receiver receiver;
        QTemporaryDir store;
        agreeInStore(store.path());
        ShellFixture shell({}, store.path());
        if (!desktop) {
            shell.window()->setWindowStates(Qt::WindowNoState);
            shell.window()->resize(390, 844);
        }
        QVERIFY(reachMain(shell));
        // One file per status, in row order 0 to 6, each left in its status by the updates below.
        const QStringList ids = { QStringLiteral("idle"), QStringLiteral("sending"), QStringLiteral("pause"),
            QStringLiteral("writing"), QStringLiteral("cancel"), QStringLiteral("finish"),
            QStringLiteral("fail") };
        startSending(shell, ids);
        auto &table = shell.registry.get<SendProgressController>();
        // Progress and speed are given as fractions and MB/s: 0.4567 shows as "45.67%" and 12.3456
        // rounds to "12.35MB/s".
        table.updateProgress(QStringLiteral("sending"), 0.4567, 12.3456);
        table.updateProgress(QStringLiteral("pause"), 0.25, 3.0);
        table.updateStatus(QStringLiteral("pause"), SendStatus::pause);
        table.updateStatus(QStringLiteral("writing"), SendStatus::writing);
        table.updateStatus(QStringLiteral("cancel"), SendStatus::cancel);
        table.updateStatus(QStringLiteral("finish"), SendStatus::finish);
        table.updateStatus(QStringLiteral("fail"), SendStatus::fail);
        QVERIFY(open(shell, Routes::sendVideoPage));

        const auto shown = [&](const QString &name, int row) {
            return isShown(shell.find(name + QLatin1Char('_') + QString::number(row)));
        };
        const auto textOf = [&](const QString &name, int row) {
            return shell.find(name + QLatin1Char('_') + QString::number(row))->property("text").toString();
        };
        const QStringList buttons = { QStringLiteral("sendPauseButton"), QStringLiteral("sendResumeButton"),
            QStringLiteral("sendCancelButton"), QStringLiteral("sendPlayButton"),
            QStringLiteral("sendOpenDirButton") };
        // Collects the visible action buttons of a row in the fixed order of the buttons list,
        // which the expected lists follow.
        const auto actions = [&](int row) {
            QStringList visible;
            for (const QString &button : buttons) {
                if (shell.find(button + QLatin1Char('_') + QString::number(row)) && shown(button, row))
                    visible << button;
            }
            return visible;
        };
        // Rows are created asynchronously; waiting for the last one means all seven exist before
        // any is inspected.
        QTRY_VERIFY(shell.find(QStringLiteral("sendRow_6")));

        // idle
        QCOMPARE(actions(0), QStringList { QStringLiteral("sendCancelButton") });
        QVERIFY(textOf(QStringLiteral("sendColumnText"), 0).contains(QStringLiteral("Ready to Send")));
        QVERIFY(!shown(QStringLiteral("sendStatusText"), 0));
        // sending
        QCOMPARE(actions(1),
            QStringList({ QStringLiteral("sendPauseButton"), QStringLiteral("sendCancelButton") }));
        QCOMPARE(textOf(QStringLiteral("sendSpeedText"), 1), QStringLiteral("12.35MB/s"));
        QVERIFY(shown(QStringLiteral("sendSpeedText"), 1));
        if (desktop) {
            QCOMPARE(textOf(QStringLiteral("sendProgressText"), 1), QStringLiteral("45.67%"));
            QVERIFY(shown(QStringLiteral("sendProgressText"), 1));
        }
        // pause
        QCOMPARE(actions(2),
            QStringList({ QStringLiteral("sendResumeButton"), QStringLiteral("sendCancelButton") }));
        QCOMPARE(textOf(QStringLiteral("sendSpeedText"), 2), QStringLiteral("3.00MB/s"));
        // writing
        QVERIFY(actions(3).isEmpty());
        QVERIFY(shown(QStringLiteral("sendStatusText"), 3));
        QCOMPARE(textOf(QStringLiteral("sendStatusText"), 3),
            QStringLiteral("Parsing audio/video files, please wait"));
        if (!desktop)
            QVERIFY(shown(QStringLiteral("sendWriteRing"), 3));
        // cancel
        QVERIFY(actions(4).isEmpty());
        QCOMPARE(textOf(QStringLiteral("sendStatusText"), 4), QStringLiteral("Cancelled"));
        QVERIFY(shown(QStringLiteral("sendStatusText"), 4));
        // finish: play and folder on desktops, only the text on phones
        if (desktop) {
            QCOMPARE(actions(5),
                QStringList({ QStringLiteral("sendPlayButton"), QStringLiteral("sendOpenDirButton") }));
            QCOMPARE(textOf(QStringLiteral("sendColumnText"), 5), QStringLiteral("Completed"));
        } else {
            QVERIFY(actions(5).isEmpty());
            QCOMPARE(textOf(QStringLiteral("sendStatusText"), 5), QStringLiteral("Completed"));
        }
        // fail
        QVERIFY(actions(6).isEmpty());
        QCOMPARE(textOf(QStringLiteral("sendStatusText"), 6), QStringLiteral("Failed"));

        // Seven files of 100 MiB each give "700.00 MB". The remaining time is formatted from the
        // controller's own value, so the check does not depend on when it runs.
        QCOMPARE(shell.find(QStringLiteral("sendSummary"))->property("text").toString(),
            QStringLiteral("Total 7 items  700.00 MB  Time Remaining ")
                + Util::formatDuration(table.remainingTime()));
        // Unfinished files remain: no closing buttons yet.
        QVERIFY(!isShown(shell.find(QStringLiteral("sendBackHomeButton"))));

        if (desktop) {
            // Opening the folder of the finished file records its directory, /media. After the
            // stubbed opener is told to fail, the play attempt is still recorded and a failure
            // toast appears.
            shell.click(shell.find(QStringLiteral("sendOpenDirButton_5")));
            QTRY_COMPARE(shell.system.opened, QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/media")) });
            shell.system.openSucceeds = false;
            shell.click(shell.find(QStringLiteral("sendPlayButton_5")));
            QTRY_COMPARE(toastTexts(shell), QStringList { QStringLiteral("Failed to open file") });
            QCOMPARE(shell.system.opened.last(), QUrl::fromLocalFile(QStringLiteral("/media/finish.mp4")));
        }
    }

    void pauseAndResumeFollowTheReceiversAnswer_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("desktop") << true;
        QTest::newRow("phone") << false;
    }
    // Pause and resume each send a report first and change the row only when the receiver answers
    // 200.
    void pauseAndResumeFollowTheReceiversAnswer()
    {
        QFETCH(bool, desktop);
        Util::overrideIsDesktop(desktop);
        Receiver receiver;
        QTemporaryDir store;
        agreeInStore(store.path());
        ShellFixture shell({}, store.path());
        QVERIFY(reachMain(shell));
        startSending(shell, { QStringLiteral("one") });
        shell.registry.get<SendProgressController>().updateProgress(QStringLiteral("one"), 0.3, 5.0);
        QVERIFY(open(shell, Routes::sendVideoPage));
        const QString one = QStringLiteral("one");

        // A receiver that refuses: no change here.
        receiver.status = 500;
        shell.click(shell.find(QStringLiteral("sendPauseButton_0")));
        QTRY_COMPARE(receiver.reports.size(), 1);
        // Fixed wait so a late status change would be seen.
        QTest::qWait(200);
        QCOMPARE(statusOf(shell, one), SendStatus::sending);
        QVERIFY(isShown(shell.find(QStringLiteral("sendPauseButton_0"))));

        receiver.status = 200;
        shell.click(shell.find(QStringLiteral("sendPauseButton_0")));
        QTRY_COMPARE(statusOf(shell, one), SendStatus::pause);
        QCOMPARE(receiver.reports.size(), 2);
        // The report body has exactly these three keys, with the status spelled in lower case.
        QCOMPARE(receiver.reports.last(),
            QJsonObject({ { QStringLiteral("isReceived"), true }, { QStringLiteral("fileId"), one },
                { QStringLiteral("sendStatus"), QStringLiteral("pause") } }));
        QTRY_VERIFY(isShown(shell.find(QStringLiteral("sendResumeButton_0"))));

        shell.click(shell.find(QStringLiteral("sendResumeButton_0")));
        QTRY_COMPARE(statusOf(shell, one), SendStatus::sending);
        QCOMPARE(receiver.reports.last().value(QStringLiteral("sendStatus")).toString(),
            QStringLiteral("sending"));
        QTRY_VERIFY(isShown(shell.find(QStringLiteral("sendPauseButton_0"))));
    }

    // Cancelling asks first in the delTask dialog. A confirm on a file that has finished meanwhile
    // is ignored, and cancelling the last unfinished file ends the whole transfer even if the
    // receiver refuses.
    void cancellingAsksThenReportsAndEndsTheTransfer()
    {
        Receiver receiver;
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        startSending(shell, { QStringLiteral("one"), QStringLiteral("two") });
        auto &table = shell.registry.get<SendProgressController>();
        table.updateProgress(QStringLiteral("two"), 0.5, 5.0);
        QVERIFY(open(shell, Routes::sendVideoPage));
        QObject *dialog = shell.find<QObject>(QStringLiteral("delTask"));

        // Kept: Cancel, and a tap outside.
        shell.click(shell.find(QStringLiteral("sendCancelButton_0")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Cancel Task"));
        // The dialog's check line is hidden for this question.
        QVERIFY(!isShown(shell.find(QStringLiteral("delTaskCheckLine"))));
        shell.click(shell.find(QStringLiteral("delTaskCancel")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        shell.click(shell.find(QStringLiteral("sendCancelButton_0")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTest::mouseClick(shell.window(), Qt::LeftButton, {}, QPoint(10, 400));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Pause before checking that the dismissed dialog left the file idle and sent no report.
        QTest::qWait(100);
        QCOMPARE(statusOf(shell, QStringLiteral("one")), SendStatus::idle);
        QVERIFY(receiver.reports.isEmpty());

        // A file that finished while the question was open stays finished.
        shell.click(shell.find(QStringLiteral("sendCancelButton_1")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Reaching full progress while the dialog is open is expected to mark the file finished,
        // so the confirm that follows has nothing to cancel.
        table.updateProgress(QStringLiteral("two"), 1.0);
        shell.click(shell.find(QStringLiteral("delTaskConfirm")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTest::qWait(200);
        QCOMPARE(statusOf(shell, QStringLiteral("two")), SendStatus::finish);
        QVERIFY(receiver.reports.isEmpty());

        // The last unfinished one: cancelled here at once, reported, and the transfer ends.
        receiver.status = 500; // the cancel stands even when the receiver refuses it
        shell.click(shell.find(QStringLiteral("sendCancelButton_0")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        shell.click(shell.find(QStringLiteral("delTaskConfirm")));
        QTRY_COMPARE(statusOf(shell, QStringLiteral("one")), SendStatus::cancel);
        QTRY_COMPARE(receiver.reports.size(), 1);
        QCOMPARE(receiver.reports.first().value(QStringLiteral("sendStatus")).toString(),
            QStringLiteral("cancel"));
        // With no unfinished file left the transfer is over, and the closing buttons replace the
        // row actions.
        QVERIFY(!shell.registry.get<TransferResultController>().isTransfer());
        QTRY_VERIFY(isShown(shell.find(QStringLiteral("sendBackHomeButton"))));
        QVERIFY(isShown(shell.find(QStringLiteral("sendNoteButton"))));
        QCOMPARE(shell.find(QStringLiteral("sendBackHomeButton"))->property("text").toString(),
            QStringLiteral("Return to Home"));

        // The sent records replace this screen, on their tab.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // The records screen replaces the send screen rather than stacking above it, and opens on
        // the sent tab, not the received one.
        shell.click(shell.find(QStringLiteral("sendNoteButton")));
        QTRY_COMPARE(
            shell.registry.get<Navigator>().routes(), QStringList({ Routes::mainPage, Routes::notePage }));
        QVERIFY(!shell.registry.get<NoteController>().isReceivedTab());
    }

    // With no receiver answering, the disconnect bar appears. Its reconnect button and the bar
    // itself open the code dialog; "Return to Home" leaves.
    void aLostReceiverShowsTheCodeAgain()
    {
        TestNetwork network;
        Platform::Override online({ .network = &network });
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // Nobody answers at 127.0.0.1 on this port: the watch gives up on the receiver as
        // soon as the transfer starts.
        ApiClient::setPeerPortForTesting(1);
        // Restores the default port on every way out of the test, including a failed check that
        // returns early.
        auto restore = qScopeGuard([] { ApiClient::setPeerPortForTesting(SimpleServer::defaultPort); });
        QVERIFY(open(shell, Routes::sendVideoPage));
        // The bar stays hidden until a transfer is started.
        QVERIFY(!isShown(shell.find(QStringLiteral("sendDisconnectBar"))));
        startSending(shell, { QStringLiteral("one") });
        // Uses a longer timeout than the default, since the bar depends on the watch giving up.
        QTRY_VERIFY_WITH_TIMEOUT(isShown(shell.find(QStringLiteral("sendDisconnectBar"))), 5000);
        QVERIFY(isShown(shell.find(QStringLiteral("sendReConnectButton"))));
        QVERIFY(isShown(shell.find(QStringLiteral("sendReturnHomeButton"))));
        QVERIFY(!isShown(shell.find(QStringLiteral("sendBackHomeButton"))));

        QObject *dialog = shell.find<QObject>(QStringLiteral("codeDialog"));
        shell.click(shell.find(QStringLiteral("sendReConnectButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(shell.find(QStringLiteral("codeDialogText"))->property("text").toString(),
            IpCompressor::compressIp(QStringLiteral("192.168.1.5")));
        QGuiApplication::clipboard()->clear();
        shell.click(shell.find(QStringLiteral("codeDialogCopy")));
        // Copying from the dialog also closes it and shows the same toast as the select screen.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(
            QGuiApplication::clipboard()->text(), IpCompressor::compressIp(QStringLiteral("192.168.1.5")));
        QCOMPARE(toastTexts(shell), QStringList { QStringLiteral("Copied to clipboard") });

        // The bar itself opens it too; "Return to Home" leaves.
        shell.click(shell.find(QStringLiteral("sendDisconnectBar")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        shell.click(shell.find(QStringLiteral("codeDialogClose")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        shell.click(shell.find(QStringLiteral("sendReturnHomeButton")));
        QTRY_COMPARE(shell.currentScreen(), Routes::mainPage);
    }

    // Runs the countdown once with the send screen on top and once with settings pushed over it.
    void autoCloseCountsDownAndClosesOnlyWhileOnTop_data()
    {
        QTest::addColumn<bool>("coveredDuringCountdown");
        QTest::newRow("on top") << false;
        QTest::newRow("covered") << true;
    }
    void autoCloseCountsDownAndClosesOnlyWhileOnTop()
    {
        QFETCH(bool, coveredDuringCountdown);
        // Frames advance only when the test calls advance, so each one-second step of the
        // countdown is under the test's control.
        ManualFrameTicker frames;
        Platform::Override ticking({ .frameTicker = &frames });
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        // Waits until the auto-close setting is stored before the transfer can finish.
        runBlocking(shell.registry.get<PersistenceController>().setAutoClose(true));
        startSending(shell, { QStringLiteral("one") });
        QVERIFY(open(shell, Routes::sendVideoPage));

        shell.registry.get<SendProgressController>().updateProgress(QStringLiteral("one"), 1.0, 8.0);
        shell.registry.get<SendProgressController>().updateStatus(QStringLiteral("one"), SendStatus::finish);
        auto *home = shell.find(QStringLiteral("sendBackHomeButton"));
        QTRY_VERIFY(isShown(home));
        // The countdown starts at 3 and shows in the button text.
        QTRY_COMPARE(home->property("text").toString(), QStringLiteral("Return to Home (3)"));
        if (coveredDuringCountdown)
            QVERIFY(open(shell, Routes::settingsPage));
        // Three one-second steps take the label from 3 to 0, and closePage is still false at 0.
        // Only the fourth step triggers the close.
        for (const int expected : { 2, 1, 0 }) {
            frames.advance(1s);
            QTRY_COMPARE(
                home->property("text").toString(), QStringLiteral("Return to Home (%1)").arg(expected));
        }
        QCOMPARE(shell.registry.get<AutoCloseController>().closePage(), false);
        frames.advance(1s);
        // Covered by settings, the stack is left as it is even though the log records
        // closePage=true with settings as the current route.
        if (coveredDuringCountdown) {
            QTest::qWait(300);
            QCOMPARE(shell.registry.get<Navigator>().routes(),
                QStringList({ Routes::mainPage, Routes::sendVideoPage, Routes::settingsPage }));
            QTRY_VERIFY(readLog().contains("send auto close,curRoute=/SettingsPage,closePage=true"));
        } else {
            // On top, the stack pops back to main alone, and closePage reads false again
            // afterwards.
            QTRY_COMPARE(shell.registry.get<Navigator>().routes(), QStringList { Routes::mainPage });
            QTRY_VERIFY(readLog().contains("send auto close,curRoute=/SendVideoPage,closePage=true"));
            QVERIFY(!shell.registry.get<AutoCloseController>().closePage());
        }
    }

    // Without auto close, no frame ticker is running, the button shows no count, and a click still
    // returns home.
    void withoutAutoCloseTheButtonsStay()
    {
        ManualFrameTicker frames;
        Platform::Override ticking({ .frameTicker = &frames });
        ShellFixture shell;
        QVERIFY(reachMain(shell));
        startSending(shell, { QStringLiteral("one") });
        QVERIFY(open(shell, Routes::sendVideoPage));
        shell.registry.get<SendProgressController>().updateStatus(QStringLiteral("one"), SendStatus::finish);
        auto *home = shell.find(QStringLiteral("sendBackHomeButton"));
        QTRY_VERIFY(isShown(home));
        // A short wait so a ticker that started late would show up in the running count.
        QTest::qWait(100);
        QCOMPARE(frames.runningCount(), 0);
        QCOMPARE(home->property("text").toString(), QStringLiteral("Return to Home"));
        shell.click(home);
        QTRY_COMPARE(shell.registry.get<Navigator>().routes(), QStringList { Routes::mainPage });
    }
};

QTEST_MAIN(TestSendScreens)
#include "tst_send_screens.moc"
