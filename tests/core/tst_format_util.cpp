/*
 * Checks Util's formatting and file helpers under the English locale: byte sizes in B, KB, MB and
 * GB, durations as words or as clock text, format and video or audio kind from a path's extension,
 * and a FileBean built from a real file. Each check is data-driven: the _data slot lists rows, and
 * the slot of the same name compares one call per row.
 */
#include "ext/applocale_ext.h"
#include "ext/translations.h"
#include "utils/format_util.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFormatUtil : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Translations and the en locale are set before any row, as every expected string is English.
    void initTestCase()
    {
        Translations::install();
        LocaleSettings::instance().setLocale(AppLocale::en);
    }

    void formatFileSize_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        // Bytes are shown as a whole number with a trailing space after B; from 1024 on, with two
        // decimals.
        QTest::newRow("nothing") << qint64(0) << QStringLiteral("0 B ");
        QTest::newRow("largest in bytes") << qint64(1023) << QStringLiteral("1023 B ");
        QTest::newRow("one KiB") << qint64(1024) << QStringLiteral("1.00 KB");
        // 1,048,575 / 1024 is 1023.999…, which rounds to 1024.00 yet stays in KB, being below 1
        // MiB.
        QTest::newRow("largest in KiB, rounded up") << qint64(1048575) << QStringLiteral("1024.00 KB");
        QTest::newRow("one MiB") << qint64(1048576) << QStringLiteral("1.00 MB");
        QTest::newRow("one GiB") << qint64(1073741824) << QStringLiteral("1.00 GB");
        QTest::newRow("one and a half GiB") << qint64(1610612736) << QStringLiteral("1.50 GB");
        // 5 × 2^30 is 5,368,709,120, past the 32-bit range.
        QTest::newRow("beyond 32 bits") << qint64(5) * 1073741824 << QStringLiteral("5.00 GB");
    }

    void formatFileSize()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(Util::formatFileSize(size), text);
    }

    void formatDuration_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0.0 << QStringLiteral("0 seconds");
        // Seconds are truncated, 59.9 giving 59, and units stay plural even for 1.
        QTest::newRow("fraction dropped") << 59.9 << QStringLiteral("59 seconds");
        QTest::newRow("whole minute") << 60.0 << QStringLiteral("1 minutes");
        // Minutes show next to hours even when 0, while seconds show only when nonzero or under a
        // minute.
        QTest::newRow("whole hour keeps its minutes") << 3600.0 << QStringLiteral("1 hours 0 minutes");
        QTest::newRow("all three") << 3661.0 << QStringLiteral("1 hours 1 minutes 1 seconds");
        // Negative input is shown as zero.
        QTest::newRow("negative as none") << -5.0 << QStringLiteral("0 seconds");
    }

    void formatDuration()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(Util::formatDuration(seconds), text);
    }

    void formatDuration2_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << QStringLiteral("00:00:00");
        QTest::newRow("minute and seconds") << qint64(75) << QStringLiteral("00:01:15");
        // Hours neither wrap at 24 nor stop at two digits: 360,000 s is 100 hours.
        QTest::newRow("hours beyond two digits") << qint64(360000) << QStringLiteral("100:00:00");
        QTest::newRow("last second of a day") << qint64(86399) << QStringLiteral("23:59:59");
    }

    void formatDuration2()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(Util::formatDuration2(seconds), text);
    }

    void fileKinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("audio");
        // guestFormat lower-cases the extension; isVideo and isAudio ignore its case too.
        QTest::newRow("upper-case video")
            << QStringLiteral("/media/clip.MP4") << QStringLiteral("mp4") << true << false;
        QTest::newRow("mkv") << QStringLiteral("C:/films/a.b.mkv") << QStringLiteral("mkv") << true << false;
        QTest::newRow("audio") << QStringLiteral("/music/song.Flac") << QStringLiteral("flac") << false
                               << true;
        QTest::newRow("m4a") << QStringLiteral("voice.m4a") << QStringLiteral("m4a") << false << true;
        QTest::newRow("other") << QStringLiteral("/docs/notes.txt") << QStringLiteral("txt") << false
                               << false;
        QTest::newRow("no dot") << QStringLiteral("/media/mp4") << QString() << false << false;
        // Only the last path part counts: a dot in a folder name gives no format.
        QTest::newRow("dot only in the folder")
            << QStringLiteral("/media/clips.mp4/readme") << QString() << false << false;
        // An empty path gives an empty format and neither kind.
        QTest::newRow("empty") << QString() << QString() << false << false;
    }

    void fileKinds()
    {
        QFETCH(QString, path);
        QFETCH(QString, format);
        QFETCH(bool, video);
        QFETCH(bool, audio);
        QCOMPARE(Util::guestFormat(path), format);
        QCOMPARE(Util::isVideo(path), video);
        QCOMPARE(Util::isAudio(path), audio);
    }

    void fileBeanForPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        // Unlike guestFormat, the bean keeps the extension's case, and a name without a dot
        // becomes its own format.
        QTest::newRow("extension keeps its case") << QStringLiteral("Holiday.MP4") << QStringLiteral("MP4");
        QTest::newRow("last dot counts") << QStringLiteral("take.2.webm") << QStringLiteral("webm");
        QTest::newRow("no extension") << QStringLiteral("README") << QStringLiteral("README");
        QTest::newRow("non-ASCII name") << QStringLiteral("Urlaub ä 旅行.mov") << QStringLiteral("mov");
    }

    void fileBeanForPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).absoluteFilePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(1234, 'x')), 1234);
        file.close();

        // The bean is built from the file on disk, reading its 1234-byte size from it.
        const FileBean bean = Util::fileBeanForPath(path);
        QCOMPARE(bean.filePath, path);
        QCOMPARE(bean.fileName, name);
        QCOMPARE(bean.fileFormat, format);
        QCOMPARE(bean.fileSize, 1234);
        QCOMPARE(bean.duration, 0);
        // fileId is the lower-case hex MD5 of path + name + size in decimal, 32 characters for the
        // 16-byte digest.
        const QByteArray digest = QCryptographicHash::hash(
            (path + name + QStringLiteral("1234")).toUtf8(), QCryptographicHash::Md5);
        QCOMPARE(bean.fileId, QString::fromLatin1(digest.toHex()));
        QCOMPARE(bean.fileId.size(), 32);
        QCOMPARE(bean.fileId, bean.fileId.toLower());
    }
};

QTEST_GUILESS_MAIN(TestFormatUtil)
#include "tst_format_util.moc"
