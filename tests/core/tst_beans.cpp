/*
 * Tests how the transfer records (`FileBean`, `SendFilesBean`, `CodeNoteBean`) are encoded to JSON
 * and decoded back, plus their equality, hashing, status names and the `JsonWriter` underneath.
 * Two decoders are covered: `fromJson` writes and reads times in UTC, while `fromMap` writes local
 * wall-clock time and is more forgiving about missing batch fields. Many checks depend on the
 * local zone, so a test sets `TZ` before converting. `initTestCase` saves the caller's `TZ` and
 * `cleanupTestCase` puts it back. `allFields` flattens a file to text so comparisons cover every
 * field, not only the path that equality uses.
 */
#include "bean/code_note_bean.h"
#include "bean/file_bean.h"
#include "bean/json_read.h"
#include "bean/json_writer.h"
#include "bean/send_files_bean.h"
#include "bean/send_status.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>
#include <time.h>

namespace {

// 2024-03-05T14:07:09.123Z
constexpr qint64 kInstantUs = Q_INT64_C(1709647629123000);
// 2^53: the largest integer every JSON reader keeps exactly.
constexpr qint64 kLargeSize = Q_INT64_C(9007199254740992);

// The `fromJson` form of `sampleFile()`, in the writer's key order. The time is UTC with a `Z` and
// three fractional digits, and `fileSize` is `kLargeSize` written as a plain integer.
const char kFileJson[]
    = R"({"fileId":"9e107d9d372bb6826bd81d3542a419d6","fileName":"a.mp4","fileFormat":"mp4",)"
      R"("fileSize":9007199254740992,"filePath":"/x/a.mp4","dateTime":"2024-03-05T14:07:09.123Z",)"
      R"("duration":95})";

// Local-time conversions in these tests follow `TZ` only after `tzset()` has been called, so both
// steps are needed each time the zone changes.
void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

// `fileFormat` is the text after the last dot, so "a.mp4" gives "mp4". A name with no dot gives
// the whole name.
FileBean makeFile(
    const QString &id, const QString &name, qint64 size, const QString &path, qint64 us, qint64 duration)
{
    FileBean file;
    file.fileId = id;
    file.fileName = name;
    file.fileFormat = name.section(QLatin1Char('.'), -1);
    file.fileSize = size;
    file.filePath = path;
    file.dateTime = DateTime::fromMicrosecondsSinceEpoch(us);
    file.duration = duration;
    return file;
}

// The record behind `kFileJson`: its size is 2^53 and its time has whole milliseconds, so it
// exercises the millisecond form of the timestamp.
FileBean sampleFile()
{
    return makeFile(QStringLiteral("9e107d9d372bb6826bd81d3542a419d6"), QStringLiteral("a.mp4"), kLargeSize,
        QStringLiteral("/x/a.mp4"), kInstantUs, 95);
}

// A two-file batch whose second file is 456 µs later than the first, so that file's timestamp
// needs six fractional digits. `isWifi` is set away from its default of true, so a decoder that
// ignores the key would fail the test.
SendFilesBean sampleBatch()
{
    SendFilesBean batch;
    batch.id = QStringLiteral("batch-1");
    batch.deviceName = QStringLiteral("Pixel 8");
    batch.deviceBrand = QStringLiteral("Google");
    batch.fileBeans = { sampleFile(),
        makeFile(QStringLiteral("e4d909c290d0fb1ca068ffaddf22cbd0"), QStringLiteral("b.mp3"), 12,
            QStringLiteral("/x/b.mp3"), kInstantUs + 456, 0) };
    batch.isWifi = false;
    return batch;
}

// FileBean's own equality looks at the path only; decoding has to keep everything.
QString allFields(const FileBean &file)
{
    // The `'|'` join gives one string per file, so `QCOMPARE` shows every differing field at once.
    // An invalid time becomes "invalid" instead of a number, so it can never match a real instant.
    return QStringList { file.fileId, file.fileName, file.fileFormat, QString::number(file.fileSize),
        file.filePath,
        file.dateTime.isValid() ? QString::number(file.dateTime.microsecondsSinceEpoch())
                                : QStringLiteral("invalid"),
        QString::number(file.duration) }
        .join(QLatin1Char('|'));
}

// Keeps list order, so files that are reordered or missing show up as a list difference.
QStringList allFields(const QList<FileBean> &files)
{
    QStringList result;
    for (const FileBean &file : files)
        result.append(allFields(file));
    return result;
}

QJsonObject sampleFileObject()
{
    // Starts every decoding test from the same valid object, so each test changes only the key it
    // is about.
    return JsonRead::parseObject(QByteArray(kFileJson));
}

// The object with one key replaced, or removed when the value is undefined.
QJsonObject withKey(QJsonObject object, const QString &key, const QJsonValue &value)
{
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

} // namespace

// Let QCOMPARE show the records it finds unequal.
char *toString(const FileBean &file)
{
    return QTest::toString(file.toString());
}

char *toString(const SendFilesBean &batch)
{
    return QTest::toString(batch.toString());
}

char *toString(const CodeNoteBean &note)
{
    return QTest::toString(note.toString());
}

class TestBeans : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void fileRecordEncoding_data();
    void fileRecordEncoding();
    void batchRecordEncoding_data();
    void batchRecordEncoding();
    void codeNoteRecordEncoding();
    void recordDateTimeForms_data();
    void recordDateTimeForms();
    void recordDecodingFailures_data();
    void recordDecodingFailures();
    void parseObjectRejectsNonObjects_data();
    void parseObjectRejectsNonObjects();

    void filesAreEqualByPath();
    void batchEqualityCoversEveryField();

    void mapEncoding_data();
    void mapEncoding();
    void recordAnswerReadsAsLocalTime();
    void mapDuration_data();
    void mapDuration();
    void mapDecodingFailures_data();
    void mapDecodingFailures();
    void lenientBatchReader_data();
    void lenientBatchReader();
    void lenientBatchReaderRejectsWrongTypes_data();
    void lenientBatchReaderRejectsWrongTypes();

    void sendStatus_data();
    void sendStatus();
    void unknownStatusReadsIdle_data();
    void unknownStatusReadsIdle();

    void fileToString_data();
    void fileToString();

    void writerEscapesStrings_data();
    void writerEscapesStrings();
    void writerNumbersAndNesting();

private:
    // Together these tell "unset" apart from "set to empty", since `qgetenv` returns an empty
    // array in both cases.
    QByteArray m_savedZone;
    bool m_hadZone = false;
};

void TestBeans::initTestCase()
{
    m_hadZone = qEnvironmentVariableIsSet("TZ");
    m_savedZone = qgetenv("TZ");
}

// Runs after every test has changed `TZ`. It unsets the variable when it was unset at start, then
// calls `tzset()` so the process goes back to its original zone.
void TestBeans::cleanupTestCase()
{
    if (m_hadZone)
        qputenv("TZ", m_savedZone);
    else
        qunsetenv("TZ");
    tzset();
}

// Each row pairs a record with its exact bytes and the local zone, to show that `toJson` writes
// UTC whatever the zone.
void TestBeans::fileRecordEncoding_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<FileBean>("file");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("milliseconds, Tokyo") << QByteArray("Asia/Tokyo") << sampleFile() << QByteArray(kFileJson);

    FileBean micro = sampleFile();
    // With 456 µs past a whole millisecond the writer switches to six fractional digits
    // (".123456Z"), while the row above keeps three (".123Z"). The zero size and duration check
    // that zeros are still written and not dropped.
    micro.dateTime = DateTime::fromMicrosecondsSinceEpoch(kInstantUs + 456);
    micro.fileSize = 0;
    micro.duration = 0;
    QTest::newRow("microseconds, New York")
        << QByteArray("America/New_York") << micro
        << QByteArray(R"({"fileId":"9e107d9d372bb6826bd81d3542a419d6","fileName":"a.mp4","fileFormat":"mp4",)"
                      R"("fileSize":0,"filePath":"/x/a.mp4","dateTime":"2024-03-05T14:07:09.123456Z",)"
                      R"("duration":0})");
}

void TestBeans::fileRecordEncoding()
{
    QFETCH(QByteArray, zone);
    QFETCH(FileBean, file);
    QFETCH(QByteArray, json);
    useTimeZone(zone);

    // Compares bytes, so key order, number form and spacing are all fixed by this test.
    QCOMPARE(file.toJson(), json);
    // `FileBean` equality checks only the path, so the round trip is checked through `allFields`.
    QCOMPARE(allFields(FileBean::fromJson(JsonRead::parseObject(json))), allFields(file));
}

void TestBeans::batchRecordEncoding_data()
{
    QTest::addColumn<SendFilesBean>("batch");
    QTest::addColumn<QByteArray>("json");

    // A default batch writes empty strings, an empty list and `isWifi` true.
    QTest::newRow("fresh")
        << SendFilesBean()
        << QByteArray(R"({"id":"","deviceName":"","deviceBrand":"","fileBeans":[],"isWifi":true})");
    QTest::newRow("two files")
        << sampleBatch()
        << QByteArray(R"({"id":"batch-1","deviceName":"Pixel 8","deviceBrand":"Google","fileBeans":[)"
               + QByteArray(kFileJson)
               + R"(,{"fileId":"e4d909c290d0fb1ca068ffaddf22cbd0","fileName":"b.mp3","fileFormat":"mp3",)"
                 R"("fileSize":12,"filePath":"/x/b.mp3","dateTime":"2024-03-05T14:07:09.123456Z",)"
                 R"("duration":0}],"isWifi":false})");
}

void TestBeans::batchRecordEncoding()
{
    QFETCH(SendFilesBean, batch);
    QFETCH(QByteArray, json);
    useTimeZone("Asia/Kolkata");

    QCOMPARE(batch.toJson(), json);
    const SendFilesBean decoded = SendFilesBean::fromJson(JsonRead::parseObject(json));
    // Batch equality compares files by path only, so the next line compares every file field as
    // well.
    QCOMPARE(decoded, batch);
    QCOMPARE(allFields(decoded.fileBeans), allFields(batch.fileBeans));
}

void TestBeans::codeNoteRecordEncoding()
{
    const CodeNoteBean note { QStringLiteral("Pixel 8"), QStringLiteral("Google"), QStringLiteral("4821") };
    const QByteArray json(R"({"deviceName":"Pixel 8","deviceBrand":"Google","code":"4821"})");

    QCOMPARE(note.toJson(), json);
    QCOMPARE(CodeNoteBean::fromJson(JsonRead::parseObject(json)), note);
}

// Each row gives `dateTime` in one accepted form, paired with the microsecond instant it must
// decode to. Worked examples: 09:07 at -05:00 is 14:07Z, and 23:07 local in Tokyo (UTC+9) is also
// 14:07Z. A number is read as epoch milliseconds, so -1 gives -1000 µs.
void TestBeans::recordDateTimeForms_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QJsonValue>("dateTime");
    QTest::addColumn<qint64>("us");

    QTest::newRow("UTC text") << QByteArray("America/New_York")
                              << QJsonValue(QStringLiteral("2024-03-05T14:07:09.123Z")) << kInstantUs;
    QTest::newRow("offset text") << QByteArray("Asia/Tokyo")
                                 << QJsonValue(QStringLiteral("2024-03-05T09:07:09.123-05:00")) << kInstantUs;
    QTest::newRow("text without zone is local")
        << QByteArray("Asia/Tokyo") << QJsonValue(QStringLiteral("2024-03-05T23:07:09.123")) << kInstantUs;
    QTest::newRow("epoch milliseconds")
        << QByteArray("Asia/Kolkata") << QJsonValue(1709647629123.0) << kInstantUs;
    QTest::newRow("epoch milliseconds before 1970")
        << QByteArray("UTC") << QJsonValue(-1) << Q_INT64_C(-1000);
    // The outer rows are ±9223372036854775 ms. Times 1000 they are ±9223372036854775000 µs, the
    // furthest whole-millisecond values that still fit in `qint64`.
    QTest::newRow("oldest epoch millisecond")
        << QByteArray("UTC") << QJsonValue(Q_INT64_C(-9223372036854775)) << Q_INT64_C(-9223372036854775000);
    QTest::newRow("latest epoch millisecond")
        << QByteArray("UTC") << QJsonValue(Q_INT64_C(9223372036854775)) << Q_INT64_C(9223372036854775000);
}

void TestBeans::recordDateTimeForms()
{
    QFETCH(QByteArray, zone);
    QFETCH(QJsonValue, dateTime);
    QFETCH(qint64, us);
    useTimeZone(zone);

    const FileBean file
        = FileBean::fromJson(withKey(sampleFileObject(), QStringLiteral("dateTime"), dateTime));
    QVERIFY(file.dateTime.isValid());
    QCOMPARE(file.dateTime.microsecondsSinceEpoch(), us);
    // Whatever was read can be passed on: written again, it reads as the same instant.
    QCOMPARE(FileBean::fromJson(JsonRead::parseObject(file.toJson())).dateTime, file.dateTime);
}

// Each row breaks one key of a valid record (removed, null, or of the wrong type) and names the
// text the error message must contain. For a bad file inside a batch, the message must name the
// inner key `fileSize`, not `fileBeans`.
void TestBeans::recordDecodingFailures_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("named");

    const QJsonValue missing(QJsonValue::Undefined);
    const QString file = QStringLiteral("file");
    const QString batch = QStringLiteral("batch");
    const QString note = QStringLiteral("note");

    QTest::newRow("file without fileId")
        << file << QStringLiteral("fileId") << missing << QStringLiteral("fileId");
    QTest::newRow("file without duration")
        << file << QStringLiteral("duration") << missing << QStringLiteral("duration");
    QTest::newRow("file with null fileName")
        << file << QStringLiteral("fileName") << QJsonValue() << QStringLiteral("fileName");
    QTest::newRow("file size as text") << file << QStringLiteral("fileSize")
                                       << QJsonValue(QStringLiteral("12")) << QStringLiteral("fileSize");
    QTest::newRow("file size with fraction")
        << file << QStringLiteral("fileSize") << QJsonValue(12.5) << QStringLiteral("fileSize");
    // Whole numbers only: the fractional size, duration and millisecond rows must fail and not be
    // truncated.
    QTest::newRow("duration with fraction")
        << file << QStringLiteral("duration") << QJsonValue(1.5) << QStringLiteral("duration");
    QTest::newRow("dateTime as bool")
        << file << QStringLiteral("dateTime") << QJsonValue(true) << QStringLiteral("dateTime");
    QTest::newRow("dateTime not a date")
        << file << QStringLiteral("dateTime") << QJsonValue(QStringLiteral("yesterday"))
        << QStringLiteral("dateTime");
    QTest::newRow("dateTime milliseconds with fraction")
        << file << QStringLiteral("dateTime") << QJsonValue(1709647629123.5) << QStringLiteral("dateTime");
    // One millisecond past the last row of the date test: 9223372036854776 × 1000 exceeds
    // `qint64`, so it must fail and not wrap around.
    QTest::newRow("dateTime milliseconds beyond microseconds")
        << file << QStringLiteral("dateTime") << QJsonValue(Q_INT64_C(9223372036854776))
        << QStringLiteral("dateTime");

    QTest::newRow("batch without isWifi")
        << batch << QStringLiteral("isWifi") << missing << QStringLiteral("isWifi");
    QTest::newRow("batch isWifi as text") << batch << QStringLiteral("isWifi")
                                          << QJsonValue(QStringLiteral("true")) << QStringLiteral("isWifi");
    QTest::newRow("batch without id") << batch << QStringLiteral("id") << missing << QStringLiteral("id");
    QTest::newRow("batch fileBeans as object")
        << batch << QStringLiteral("fileBeans") << QJsonValue(QJsonObject()) << QStringLiteral("fileBeans");
    QTest::newRow("batch file not an object") << batch << QStringLiteral("fileBeans")
                                              << QJsonValue(QJsonArray { 1 }) << QStringLiteral("fileBeans");
    QTest::newRow("batch file without size")
        << batch << QStringLiteral("fileBeans")
        << QJsonValue(QJsonArray { withKey(sampleFileObject(), QStringLiteral("fileSize"), missing) })
        << QStringLiteral("fileSize");

    QTest::newRow("note without code") << note << QStringLiteral("code") << missing << QStringLiteral("code");
    QTest::newRow("note code as number")
        << note << QStringLiteral("code") << QJsonValue(4821) << QStringLiteral("code");
}

// Only `JsonDecodeError` is caught. Any other exception type escapes and fails the test, and a
// decode that returns normally reaches `QFAIL`.
void TestBeans::recordDecodingFailures()
{
    QFETCH(QString, record);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, named);
    useTimeZone("UTC");

    try {
        if (record == u"file") {
            FileBean::fromJson(withKey(sampleFileObject(), key, value));
        } else if (record == u"batch") {
            // Built from the writer's own output, so the object is valid apart from the one
            // changed key.
            const QJsonObject valid = JsonRead::parseObject(sampleBatch().toJson());
            SendFilesBean::fromJson(withKey(valid, key, value));
        } else {
            const QJsonObject valid
                = JsonRead::parseObject(R"({"deviceName":"a","deviceBrand":"b","code":"1"})");
            CodeNoteBean::fromJson(withKey(valid, key, value));
        }
        QFAIL("decoded a broken record");
    } catch (const JsonDecodeError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(named), qPrintable(message));
    }
}

// `parseObject` must throw for input that is not a single JSON object. This includes empty input
// and an object followed by extra text.
void TestBeans::parseObjectRejectsNonObjects_data()
{
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("array") << QByteArray("[1]");
    QTest::newRow("string") << QByteArray(R"("text")");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("unterminated") << QByteArray(R"({"id":)");
    QTest::newRow("trailing text") << QByteArray(R"({"id":"a"} x)");
}

void TestBeans::parseObjectRejectsNonObjects()
{
    QFETCH(QByteArray, json);
    QVERIFY_THROWS_EXCEPTION(JsonDecodeError, JsonRead::parseObject(json));
}

// Two files with the same path are equal and hash alike even when every other field differs. The
// path comparison is case-sensitive ("/x/A.mp4" differs), so the set of three keeps two entries.
void TestBeans::filesAreEqualByPath()
{
    const FileBean first = sampleFile();
    FileBean samePath = makeFile(QStringLiteral("0cc175b9c0f1b6a831c399e269772661"),
        QStringLiteral("other.mkv"), 1, first.filePath, 0, 7);
    FileBean otherPath = first;
    otherPath.filePath = QStringLiteral("/x/A.mp4");

    QCOMPARE(samePath, first);
    QCOMPARE(qHash(samePath, 42), qHash(first, 42));
    QVERIFY(!(otherPath == first));
    QCOMPARE(QSet<FileBean>({ first, samePath, otherPath }).size(), 2);

    // A batch compares its files the same way.
    SendFilesBean batch = sampleBatch();
    // Swapping in a file with the same path leaves the batch equal, so batch equality and hashing
    // go through file equality.
    SendFilesBean renamed = batch;
    renamed.fileBeans[0] = samePath;
    QCOMPARE(renamed, batch);
    QCOMPARE(qHash(renamed, 7), qHash(batch, 7));
}

// Each of the five copies differs from the batch in one field only. `deviceBrand` differs only in
// letter case, so string fields compare case-sensitively. The last check shows that a copy hashes
// the same under the same seed.
void TestBeans::batchEqualityCoversEveryField()
{
    const SendFilesBean batch = sampleBatch();
    QList<SendFilesBean> changed(5, batch);
    changed[0].id = QStringLiteral("batch-2");
    changed[1].deviceName = QStringLiteral("Pixel 9");
    changed[2].deviceBrand = QStringLiteral("google");
    changed[3].fileBeans.removeLast();
    changed[4].isWifi = true;

    for (const SendFilesBean &other : changed)
        QVERIFY2(!(other == batch), qPrintable(other.toString()));
    QCOMPARE(qHash(SendFilesBean(batch), 3), qHash(batch, 3));
}

// `toMap` writes the same keys as `toJson`, but the time is local and has no zone suffix. In Tokyo
// 14:07:09.123Z becomes "23:07:09.123". In New York in July (UTC-4) 12:00:00.000500Z becomes
// "08:00:00.000500", with six digits because of the 500 µs.
void TestBeans::mapEncoding_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<FileBean>("file");
    QTest::addColumn<QByteArray>("map");

    QTest::newRow("milliseconds, Tokyo")
        << QByteArray("Asia/Tokyo") << sampleFile()
        << QByteArray(
               R"({"fileId":"9e107d9d372bb6826bd81d3542a419d6","fileName":"a.mp4","fileFormat":"mp4",)"
               R"("fileSize":9007199254740992,"filePath":"/x/a.mp4","dateTime":"2024-03-05T23:07:09.123",)"
               R"("duration":95})");

    FileBean summer = sampleFile();
    summer.dateTime = DateTime::fromMicrosecondsSinceEpoch(Q_INT64_C(1720094400000500)); // 2024-07-04T12:00Z
    QTest::newRow("microseconds, New York summer")
        << QByteArray("America/New_York") << summer
        << QByteArray(
               R"({"fileId":"9e107d9d372bb6826bd81d3542a419d6","fileName":"a.mp4","fileFormat":"mp4",)"
               R"("fileSize":9007199254740992,"filePath":"/x/a.mp4","dateTime":"2024-07-04T08:00:00.000500",)"
               R"("duration":95})");
}

void TestBeans::mapEncoding()
{
    QFETCH(QByteArray, zone);
    QFETCH(FileBean, file);
    QFETCH(QByteArray, map);
    useTimeZone(zone);

    QCOMPARE(file.toMap(), map);
    // `fromMap` reads zone-less text as local time, so the round trip must land on the same
    // instant in each zone.
    QCOMPARE(allFields(FileBean::fromMap(JsonRead::parseObject(map))), allFields(file));
}

// `toJson` writes UTC with `Z`, and `fromMap` must still read that as the written instant.
// `localDateTime()` then shows it in Tokyo time, 14:07 + 9 h = 23:07, as `Qt::LocalTime`.
void TestBeans::recordAnswerReadsAsLocalTime()
{
    useTimeZone("Asia/Tokyo");
    const SendFilesBean batch = sampleBatch();
    const QByteArray answer = batch.toJson();
    QVERIFY(answer.contains(R"("dateTime":"2024-03-05T14:07:09.123Z")"));

    const SendFilesBean received = SendFilesBean::fromMap(JsonRead::parseObject(answer));
    QCOMPARE(allFields(received.fileBeans), allFields(batch.fileBeans));
    const QDateTime shown = received.fileBeans.first().localDateTime();
    QCOMPARE(shown.timeSpec(), Qt::LocalTime);
    QCOMPARE(shown.date(), QDate(2024, 3, 5));
    QCOMPARE(shown.time(), QTime(23, 7, 9, 123));
}

// `fromMap` treats a missing or null duration as 0, while `fromJson` rejects both.
void TestBeans::mapDuration_data()
{
    QTest::addColumn<QJsonValue>("duration");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << Q_INT64_C(0);
    QTest::newRow("null") << QJsonValue() << Q_INT64_C(0);
    QTest::newRow("present") << QJsonValue(3725) << Q_INT64_C(3725);
}

void TestBeans::mapDuration()
{
    QFETCH(QJsonValue, duration);
    QFETCH(qint64, expected);
    useTimeZone("UTC");

    const FileBean file
        = FileBean::fromMap(withKey(sampleFileObject(), QStringLiteral("duration"), duration));
    QCOMPARE(file.duration, expected);
    // Only the duration may change; size and time must still decode as in `kFileJson`.
    QCOMPARE(file.fileSize, kLargeSize);
    QCOMPARE(file.dateTime.microsecondsSinceEpoch(), kInstantUs);
}

// In `fromMap` every other file key stays required and typed. Epoch milliseconds are rejected
// here, unlike in `fromJson`, and "2024-02-30" fails because that February has 29 days.
void TestBeans::mapDecodingFailures_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");

    QTest::newRow("no fileId") << QStringLiteral("fileId") << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("null filePath") << QStringLiteral("filePath") << QJsonValue();
    QTest::newRow("fileFormat as number") << QStringLiteral("fileFormat") << QJsonValue(4);
    QTest::newRow("fileSize as text") << QStringLiteral("fileSize") << QJsonValue(QStringLiteral("12"));
    QTest::newRow("fileSize with fraction") << QStringLiteral("fileSize") << QJsonValue(0.5);
    QTest::newRow("dateTime as milliseconds") << QStringLiteral("dateTime") << QJsonValue(1709647629123.0);
    QTest::newRow("dateTime not a date")
        << QStringLiteral("dateTime") << QJsonValue(QStringLiteral("2024-02-30"));
    QTest::newRow("no dateTime") << QStringLiteral("dateTime") << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("duration as text") << QStringLiteral("duration") << QJsonValue(QStringLiteral("95"));
    QTest::newRow("duration with fraction") << QStringLiteral("duration") << QJsonValue(1.5);
}

void TestBeans::mapDecodingFailures()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QVERIFY_THROWS_EXCEPTION(JsonDecodeError, FileBean::fromMap(withKey(sampleFileObject(), key, value)));
}

// For a batch, `fromMap` fills missing or null top-level keys with defaults (empty strings, no
// files, `isWifi` true), as the first three rows show. A file without `duration` reads as 0, and
// its zone-less time in Tokyo is `kInstantUs`.
void TestBeans::lenientBatchReader_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<SendFilesBean>("expected");

    QTest::newRow("empty object") << QByteArray("{}") << SendFilesBean();
    QTest::newRow("all null") << QByteArray(
        R"({"id":null,"deviceName":null,"deviceBrand":null,"fileBeans":null,"isWifi":null})")
                              << SendFilesBean();

    SendFilesBean noWifiKey;
    noWifiKey.id = QStringLiteral("b");
    noWifiKey.deviceName = QStringLiteral("Mac");
    noWifiKey.deviceBrand = QStringLiteral("Apple");
    QTest::newRow("no isWifi, no fileBeans")
        << QByteArray(R"({"id":"b","deviceName":"Mac","deviceBrand":"Apple"})") << noWifiKey;

    SendFilesBean full = noWifiKey;
    full.isWifi = false;
    full.fileBeans = { makeFile(
        QStringLiteral("f"), QStringLiteral("c.flac"), 3, QStringLiteral("/c.flac"), kInstantUs, 0) };
    QTest::newRow("history-style file without duration") << QByteArray(
        R"({"id":"b","deviceName":"Mac","deviceBrand":"Apple","isWifi":false,"fileBeans":[)"
        R"({"fileId":"f","fileName":"c.flac","fileFormat":"flac","fileSize":3,"filePath":"/c.flac",)"
        R"("dateTime":"2024-03-05T23:07:09.123"}]})") << full;
}

void TestBeans::lenientBatchReader()
{
    QFETCH(QByteArray, json);
    QFETCH(SendFilesBean, expected);
    useTimeZone("Asia/Tokyo");

    const SendFilesBean batch = SendFilesBean::fromMap(JsonRead::parseObject(json));
    QCOMPARE(batch, expected);
    QCOMPARE(allFields(batch.fileBeans), allFields(expected.fileBeans));
}

// The leniency covers only missing or null keys. A key that is present with the wrong type still
// throws, 0 is not accepted as a bool, and a nested file still needs its size.
void TestBeans::lenientBatchReaderRejectsWrongTypes_data()
{
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("id as number") << QByteArray(R"({"id":5})");
    QTest::newRow("deviceName as array") << QByteArray(R"({"deviceName":[]})");
    QTest::newRow("deviceBrand as bool") << QByteArray(R"({"deviceBrand":true})");
    QTest::newRow("isWifi as text") << QByteArray(R"({"isWifi":"false"})");
    QTest::newRow("isWifi as number") << QByteArray(R"({"isWifi":0})");
    QTest::newRow("fileBeans as object") << QByteArray(R"({"fileBeans":{}})");
    QTest::newRow("file not an object") << QByteArray(R"({"fileBeans":["a.mp4"]})");
    QTest::newRow("file without size")
        << QByteArray(R"({"fileBeans":[{"fileId":"f","fileName":"c.flac","fileFormat":"flac",)"
                      R"("filePath":"/c.flac","dateTime":"2024-03-05T23:07:09.123"}]})");
}

void TestBeans::lenientBatchReaderRejectsWrongTypes()
{
    QFETCH(QByteArray, json);
    QVERIFY_THROWS_EXCEPTION(JsonDecodeError, SendFilesBean::fromMap(JsonRead::parseObject(json)));
}

// Checks that the name mapping works both ways and the two status flags for each status. `cancel`
// and `fail` are neither unfinished nor counted in totals, while `finish` is counted but not
// unfinished.
void TestBeans::sendStatus_data()
{
    QTest::addColumn<SendStatus>("status");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unfinished");
    QTest::addColumn<bool>("counted");

    QTest::newRow("idle") << SendStatus::idle << QStringLiteral("idle") << true << true;
    QTest::newRow("sending") << SendStatus::sending << QStringLiteral("sending") << true << true;
    QTest::newRow("pause") << SendStatus::pause << QStringLiteral("pause") << true << true;
    QTest::newRow("cancel") << SendStatus::cancel << QStringLiteral("cancel") << false << false;
    QTest::newRow("finish") << SendStatus::finish << QStringLiteral("finish") << false << true;
    QTest::newRow("fail") << SendStatus::fail << QStringLiteral("fail") << false << false;
    QTest::newRow("writing") << SendStatus::writing << QStringLiteral("writing") << true << true;
}

void TestBeans::sendStatus()
{
    QFETCH(SendStatus, status);
    QFETCH(QString, name);
    QFETCH(bool, unfinished);
    QFETCH(bool, counted);

    QCOMPARE(SendStatusText::transString(status), name);
    QCOMPARE(SendStatusText::fromString(name), status);
    QCOMPARE(isUnfinished(status), unfinished);
    QCOMPARE(isCountedInTotals(status), counted);
}

// `fromString` matches names exactly: any other case, padding, suffix or prefix gives `idle` and
// not an error.
void TestBeans::unknownStatusReadsIdle_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("capitalised") << QStringLiteral("Finish");
    QTest::newRow("empty") << QString();
    QTest::newRow("upper case") << QStringLiteral("SENDING");
    QTest::newRow("surrounding blanks") << QStringLiteral(" cancel ");
    QTest::newRow("longer word") << QStringLiteral("finished");
    QTest::newRow("enum spelling") << QStringLiteral("SendStatus.fail");
}

void TestBeans::unknownStatusReadsIdle()
{
    QFETCH(QString, text);
    QCOMPARE(SendStatusText::fromString(text), SendStatus::idle);
}

// The expected strings fix the exact layout, including the separators around `duration`. In the
// second row the values contain "%1", "%2" and "%3", which must come out literally, so the values
// are never treated as placeholders by a later substitution.
void TestBeans::fileToString_data()
{
    QTest::addColumn<FileBean>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << makeFile(
        QStringLiteral("abc"), QStringLiteral("a.mp4"), 12, QStringLiteral("/x/a.mp4"), kInstantUs, 0)
                           << QStringLiteral(
                                  "FileBean(fileId: abc, fileName: a.mp4, fileFormat: mp4, fileSize: 12, "
                                  "filePath: /x/a.mp4,duration:0)");
    QTest::newRow("placeholders in values")
        << makeFile(
               QStringLiteral("%2"), QStringLiteral("50% %1.m4a"), -1, QStringLiteral("/%3/b.m4a"), 0, 61)
        << QStringLiteral("FileBean(fileId: %2, fileName: 50% %1.m4a, fileFormat: m4a, fileSize: -1, "
                          "filePath: /%3/b.m4a,duration:61)");
}

void TestBeans::fileToString()
{
    QFETCH(FileBean, file);
    QFETCH(QString, expected);
    QCOMPARE(file.toString(), expected);
}

void TestBeans::writerEscapesStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("plain") << QStringLiteral("Pixel 8") << QByteArray(R"("Pixel 8")");
    QTest::newRow("quote and backslash")
        << QStringLiteral("say \"C:\\x\"") << QByteArray(R"("say \"C:\\x\"")");
    QTest::newRow("short escapes") << QStringLiteral("a\nb\tc\rd\be\ff")
                                   << QByteArray(R"("a\nb\tc\rd\be\ff")");
    const QChar controls[] = { QChar(0x01), QChar(0x1f), QChar(u'x'), QChar(0) };
    QTest::newRow("other control characters")
        << QString(controls, 4) << QByteArray(R"("\u0001\u001fx\u0000")");
    QTest::newRow("non-ASCII as UTF-8") << QString::fromUtf8("caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xb5")
                                        << QByteArray("\"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xb5\"");
}

void TestBeans::writerEscapesStrings()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, json);

    JsonWriter out;
    out.beginArray().value(text).endArray();
    // A string can only be written inside a container, so the value goes in an array and the
    // brackets are added to the expected text.
    QCOMPARE(out.text(), '[' + json + ']');

    QJsonParseError error;
    // Reading the output back with Qt's parser checks that the escapes are valid JSON and give
    // back the original string.
    const QJsonDocument document = QJsonDocument::fromJson(out.text(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.array().at(0).toString(), text);
}

// Integers are written exactly, even -2^53-1, which a double cannot hold. Doubles use the shortest
// form that reads back ("0.1", "1", "1e+300"), and NaN and infinities become null.
void TestBeans::writerNumbersAndNesting()
{
    JsonWriter out;
    out.beginObject();
    out.key(u"z").value(Q_INT64_C(-9007199254740993));
    out.key(u"a").value(0.1);
    out.key(u"whole").value(1.0);
    out.key(u"nan").value(std::nan(""));
    out.key(u"inf").value(-std::numeric_limits<double>::infinity());
    // Commas come from the writer's own nesting state, so a chain that stops and a new chain on
    // the next line still separate `[]` and the raw object correctly.
    out.key(u"list").beginArray().value(true).null().beginObject().endObject().beginArray().endArray();
    out.raw(R"({"x":1})").value(3).endArray();
    out.key(u"big").value(1e300);
    out.endObject();

    const QByteArray expected(
        R"({"z":-9007199254740993,"a":0.1,"whole":1,"nan":null,"inf":null,"list":[true,null,{},[],{"x":1},3],)"
        R"("big":1e+300})");
    QCOMPARE(out.text(), expected);
    QJsonParseError error;
    QJsonDocument::fromJson(out.text(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

QTEST_GUILESS_MAIN(TestBeans)
#include "tst_beans.moc"
