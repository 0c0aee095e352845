/*
 * Formats sizes and durations, tells video and audio files by their extension, and describes a
 * local file as a FileBean. Sizes step by 1024 with two decimals. Durations come either as
 * translated words or as hh:mm:ss. The kind checks go through guestFormat's lower-cased extension,
 * so they ignore the extension's case.
 */
#include "format_util.h"

#include "ext/translations.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace Util {

QString formatFileSize(qint64 size)
{
    constexpr qint64 kib = 1024;
    // Example: 1536 gives "1.50 KB", 1073741824 gives "1.00 GB", and 1023 stays in bytes.
    if (size >= kib * kib * kib)
        return QString::number(double(size) / double(kib * kib * kib), 'f', 2) + QStringLiteral(" GB");
    if (size >= kib * kib)
        return QString::number(double(size) / double(kib * kib), 'f', 2) + QStringLiteral(" MB");
    if (size >= kib)
        return QString::number(double(size) / double(kib), 'f', 2) + QStringLiteral(" KB");
    return QString::number(size) + QStringLiteral(" B ");
}

QString formatDuration(double seconds)
{
    // Fractions are dropped and negative values count as zero. Example: 3725.9 becomes 3725, split
    // into h = 1, m = 2, r = 5.
    const qint64 s = seconds > 0 ? qint64(seconds) : 0;
    const qint64 h = s / 3600;
    const qint64 m = (s % 3600) / 60;
    const qint64 r = s % 60;
    QString text;
    if (h > 0)
        text += Translations::text("page.main.hours", h);
    // Minutes appear whenever hours do, even at zero: 3605 gives hours 1, minutes 0, seconds 5.
    // The seconds part also appears when the total is zero, so the text is never empty.
    if (m > 0 || h > 0)
        text += Translations::text("page.main.minute", m);
    if (r > 0 || s == 0)
        text += Translations::text("page.main.second", r);
    // trimmed drops the blanks at either end of the joined pieces.
    return text.trimmed();
}

QString formatDuration2(qint64 seconds)
{
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    // Example: 3725 gives "01:02:05", and 360000 gives "100:00:00".
    return two(seconds / 3600) + QLatin1Char(':') + two((seconds % 3600) / 60) + QLatin1Char(':') + two(seconds % 60);
}

QString guestFormat(const QString &path)
{
    // Only the file name is searched, so a dot in a folder name never counts:
    // "dir.v2/archive.tar.GZ" gives "gz".
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

bool isVideo(const QString &path)
{
    static const QStringList kinds = { QStringLiteral("avi"), QStringLiteral("flv"), QStringLiteral("mkv"),
                                       QStringLiteral("mov"), QStringLiteral("mp4"), QStringLiteral("mpeg"),
                                       QStringLiteral("webm"), QStringLiteral("wmv") };
    return kinds.contains(guestFormat(path));
}

bool isAudio(const QString &path)
{
    static const QStringList kinds = { QStringLiteral("aac"), QStringLiteral("midi"), QStringLiteral("mp3"),
                                       QStringLiteral("ogg"), QStringLiteral("wav"), QStringLiteral("flac"),
                                       QStringLiteral("amr"), QStringLiteral("awb"), QStringLiteral("m4a") };
    return kinds.contains(guestFormat(path));
}

FileBean fileBeanForPath(const QString &path)
{
    const QFileInfo info(path);
    FileBean bean;
    bean.filePath = info.absoluteFilePath();
    bean.fileName = info.fileName();
    const qsizetype dot = bean.fileName.lastIndexOf(QLatin1Char('.'));
    // With no dot, fileFormat holds the whole name rather than the empty string that guestFormat
    // gives.
    bean.fileFormat = dot < 0 ? bean.fileName : bean.fileName.mid(dot + 1);
    bean.fileSize = info.size();
    bean.dateTime = DateTime::now();
    // The id is the hex MD5 of absolute path, name and size joined together. The same file at the
    // same size always gets the same id, and the time taken just above plays no part.
    bean.fileId = QString::fromLatin1(
        QCryptographicHash::hash((bean.filePath + bean.fileName + QString::number(bean.fileSize)).toUtf8(),
                                 QCryptographicHash::Md5)
            .toHex());
    return bean;
}

} // namespace Util
