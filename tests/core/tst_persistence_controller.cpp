/*
 * Tests PersistenceController, a key-value store kept as one JSON object in a file. Its initialize
 * must run before any get or set, and it applies the stored locale, or the device one, to
 * LocaleSettings. Each test opens a store on a file in a temporary directory, runs initialize and
 * the async setters through runBlocking, and often reads the file back to check the stored form. A
 * killed writer program checks that a reader never sees a partly written store.
 */
#include "utils/run_blocking.h"
#include "controller/persistence_controller.h"

#include "bean/json_read.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifndef STORE_WRITER_PATH
#error "the test needs the path of the store writer"
#endif

namespace {
FileBean historyRecord(const QString &path)
{
    FileBean bean;
    bean.fileId = QStringLiteral("0123456789abcdef0123456789abcdef");
    bean.fileName = path.section(QLatin1Char('/'), -1);
    bean.fileFormat = QStringLiteral("mp4");
    // Five billion is above the 32-bit range, and the epoch time has a non-zero millisecond part,
    // so the round trip checks that both survive.
    bean.fileSize = 5'000'000'000;
    bean.filePath = path;
    bean.dateTime = DateTime::fromMillisecondsSinceEpoch(1'700'000'000'123);
    bean.duration = 42;
    return bean;
}

QJsonObject fileContent(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // An unreadable file, or a document that isn't an object, yields an empty object, so a missing
    // key then reads as undefined.
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}
} // namespace

class TestPersistenceController : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path;

    std::unique_ptr<PersistenceController> openStore()
    {
        auto store = std::make_unique<PersistenceController>(m_path);
        // initialize is a task, and runBlocking waits for it so the store is ready when it is
        // returned.
        runBlocking(store->initialize());
        return store;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("store.json"));
        QFile::remove(m_path);
        // A store's initialize falls back to the device language, so the system list is reset to
        // ja-JP before every test.
        LocaleSettings::instance().setSystemLanguagesForTesting(QStringList { QStringLiteral("ja-JP") });
    }

    void aFirstStartReadsEveryDefault()
    {
        auto store = openStore();
        QCOMPARE(store->getLocale(), std::nullopt);
        QVERIFY(store->getNoteFiles(true).isEmpty());
        QVERIFY(store->getNoteFiles(false).isEmpty());
        QVERIFY(store->getCodes().isEmpty());
        QCOMPARE(store->isAutoClose(), false);
        QCOMPARE(store->getUserInfo(), std::nullopt);
        QCOMPARE(store->getBool(PersistenceController::keyAgreePrivacy), std::nullopt);
        // With nothing stored the device language is used and followed.
        QCOMPARE(LocaleSettings::instance().currentLocale(), AppLocale::ja);
        QVERIFY(LocaleSettings::instance().followsSystem());
    }

    void valuesSurviveARestart()
    {
        const QList<FileBean> sent = { historyRecord(QStringLiteral("/videos/a.mp4")),
                                       historyRecord(QStringLiteral("/videos/b.mov")) };
        const QList<CodeNoteBean> codes = { { QStringLiteral("Desk"), QStringLiteral("windows"), QStringLiteral("DAMTAJF") } };
        {
            auto store = openStore();
            runBlocking(store->setLocale(AppLocale::zhCn));
            // The false flag selects the sent history, stored under ls_send_note_files; true
            // selects ls_received_note_files.
            runBlocking(store->setNoteFiles(sent, false));
            runBlocking(store->setCodes(codes));
            runBlocking(store->setAutoClose(true));
            runBlocking(store->setUserInfo(QStringLiteral("{\"id\":1}")));
            runBlocking(store->setBool(PersistenceController::keyAgreePrivacy, true));
            // Reads after a write see it at once.
            QCOMPARE(store->getLocale(), AppLocale::zhCn);
        }
        // The second store re-reads the file written by the first, and its initialize pins
        // LocaleSettings to the stored zhCn.
        auto store = openStore();
        QCOMPARE(store->getLocale(), AppLocale::zhCn);
        QCOMPARE(LocaleSettings::instance().currentLocale(), AppLocale::zhCn);
        QVERIFY(!LocaleSettings::instance().followsSystem());

        const QList<FileBean> read = store->getNoteFiles(false);
        QCOMPARE(read.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(read[i].filePath, sent[i].filePath);
            QCOMPARE(read[i].fileId, sent[i].fileId);
            QCOMPARE(read[i].fileSize, sent[i].fileSize);
            QCOMPARE(read[i].dateTime, sent[i].dateTime);
            QCOMPARE(read[i].duration, sent[i].duration);
        }
        QVERIFY(store->getNoteFiles(true).isEmpty()); // the two histories never mix
        QCOMPARE(store->getCodes(), codes);
        QCOMPARE(store->isAutoClose(), true);
        QCOMPARE(store->getUserInfo(), QStringLiteral("{\"id\":1}"));
        QCOMPARE(store->getBool(PersistenceController::keyAgreePrivacy), true);

        const QJsonObject onDisk = fileContent(m_path);
        // The locale is stored as its tag text, and each code entry is stored as a JSON string
        // inside an array rather than as a nested object.
        QCOMPARE(onDisk.value(QStringLiteral("ls_locale")).toString(), QStringLiteral("zh-CN"));
        QCOMPARE(onDisk.value(QStringLiteral("ls_code_note_files2")).toArray().first().toString(),
                 QStringLiteral(R"({"deviceName":"Desk","deviceBrand":"windows","code":"DAMTAJF"})"));
    }

    void nothingRemovesAStringKey()
    {
        auto store = openStore();
        runBlocking(store->setLocale(AppLocale::de));
        runBlocking(store->setUserInfo(QStringLiteral("{}")));
        // Setting nullopt deletes a string key from the file.
        runBlocking(store->setLocale(std::nullopt));
        runBlocking(store->setUserInfo(std::nullopt));
        const QJsonObject onDisk = fileContent(m_path);
        QVERIFY(!onDisk.contains(QStringLiteral("ls_locale")));
        QVERIFY(!onDisk.contains(QStringLiteral("ls_user_info")));

        store.reset();
        // The reopened store is dropped at once. Its initialize has already seen that no locale is
        // stored, which returns LocaleSettings to following the system.
        openStore();
        QVERIFY(LocaleSettings::instance().followsSystem());
    }

    void clearingAHistoryStoresAnEmptyList()
    {
        auto store = openStore();
        runBlocking(store->setNoteFiles({ historyRecord(QStringLiteral("/a.mp4")) }, true));
        // Unlike a string key, an emptied history stays in the file as an empty array.
        runBlocking(store->setNoteFiles({}, true));
        const QJsonValue stored = fileContent(m_path).value(QStringLiteral("ls_received_note_files"));
        QVERIFY(stored.isArray());
        QVERIFY(stored.toArray().isEmpty());
    }

    void getLocaleNeedsAnExactTag_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<std::optional<AppLocale>>("expected");
        QTest::addColumn<AppLocale>("applied");
        // getLocale accepts only an exact offered tag, but initialize applies the stored text
        // through the looser matching. So zh_CN is applied as zhCn and es as en, and any stored
        // value pins the setting.
        QTest::newRow("zh-CN") << QStringLiteral("zh-CN") << std::optional(AppLocale::zhCn) << AppLocale::zhCn;
        QTest::newRow("ko") << QStringLiteral("ko") << std::optional(AppLocale::ko) << AppLocale::ko;
        QTest::newRow("zh_CN is not the tag") << QStringLiteral("zh_CN") << std::optional<AppLocale>() << AppLocale::zhCn;
        QTest::newRow("es is not offered") << QStringLiteral("es") << std::optional<AppLocale>() << AppLocale::en;
        QTest::newRow("DE upper case") << QStringLiteral("DE") << std::optional<AppLocale>() << AppLocale::en;
    }

    void getLocaleNeedsAnExactTag()
    {
        QFETCH(QString, stored);
        QFETCH(std::optional<AppLocale>, expected);
        QFETCH(AppLocale, applied);
        writeFile(m_path, QJsonDocument(QJsonObject { { QStringLiteral("ls_locale"), stored } }).toJson());
        auto store = openStore();
        QCOMPARE(store->getLocale(), expected);
        QCOMPARE(LocaleSettings::instance().currentLocale(), applied);
        QVERIFY(!LocaleSettings::instance().followsSystem());
    }

    void aStoreThatCannotBeOpenedFails_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folderInstead");
        QTest::newRow("damaged text") << QByteArray("{\"ls_locale\": \"de\"") << false;
        QTest::newRow("not an object") << QByteArray("[1, 2]") << false;
        QTest::newRow("a folder in its place") << QByteArray() << true;
    }

    void aStoreThatCannotBeOpenedFails()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, folderInstead);
        if (folderInstead)
            QVERIFY(QDir().mkpath(m_path));
        else
            writeFile(m_path, content);
        // Construction succeeds; the failure appears only when initialize reads the file.
        PersistenceController store(m_path);
        QVERIFY_THROWS_EXCEPTION(StoreError, runBlocking(store.initialize()));
        // QFile::remove in init cannot delete a folder, so the folder is removed here before the
        // next row.
        if (folderInstead)
            QDir(m_path).removeRecursively();
    }

    void aDamagedHistoryEntryFailsTheWholeList()
    {
        // toMap gives the entry's encoded bytes, the same form the store keeps inside its history
        // arrays.
        const QString good = QString::fromUtf8(historyRecord(QStringLiteral("/a.mp4")).toMap());
        writeFile(m_path, QJsonDocument(QJsonObject {
                                            { QStringLiteral("ls_send_note_files"), QJsonArray { good, QStringLiteral("{not json") } },
                                        })
                              .toJson());
        auto store = openStore();
        // One entry that is not JSON makes the whole sent list throw JsonDecodeError when it is
        // read, not when the store is opened. The received list is unaffected.
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, store->getNoteFiles(false));
        QVERIFY(store->getNoteFiles(true).isEmpty());
    }

    void aWriterKilledMidWriteLeavesAWholeStore()
    {
        for (int attempt = 0; attempt < 6; ++attempt) {
            QProcess writer;
            // STORE_WRITER_PATH, required at build time, names the writer program, which gets the
            // store path as its only argument.
            writer.start(QStringLiteral(STORE_WRITER_PATH), { m_path });
            QVERIFY(writer.waitForStarted());
            // Let it get into its write loop, then cut it off at a different point each time.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_path), 10000);
            // The delays after the file first appears are 40, 77, 114, 151, 188 and 225 ms.
            QTest::qWait(40 + attempt * 37);
            writer.kill();
            QVERIFY(writer.waitForFinished());

            PersistenceController store(m_path);
            runBlocking(store.initialize());
            // A torn file would fail initialize or give a short list. The first and last elements
            // naming the same round show that the list came from one whole write.
            const QStringList big = store.getStringList(QStringLiteral("big")).value_or(QStringList());
            QCOMPARE(big.size(), 20000);
            const QString round = big.first().section(QLatin1Char(' '), 1, 1);
            QCOMPARE(big.last(), QStringLiteral("round %1 element 19999").arg(round));
        }
    }
};

QTEST_GUILESS_MAIN(TestPersistenceController)
#include "tst_persistence_controller.moc"
