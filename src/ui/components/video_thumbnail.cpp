/*
 * Works out where a video's thumbnail would be stored from its path, and reports it only when a
 * non-empty file exists there. Duration text comes from the shared formatter.
 */
#include "video_thumbnail.h"

#include "utils/format_util.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

QString VideoThumbnail::cachePath(const QString &videoPath)
{
    const QByteArray digest = QCryptographicHash::hash(videoPath.toUtf8(), QCryptographicHash::Md5).toHex();
    return QDir::temp().filePath(QString::fromLatin1(digest) + QStringLiteral(".jpg"));
}

QUrl VideoThumbnail::cached(const QString &videoPath)
{
    const QFileInfo picture(cachePath(videoPath));
    // A zero-byte file counts as missing and yields an empty QUrl.
    return picture.isFile() && picture.size() > 0 ? QUrl::fromLocalFile(picture.absoluteFilePath()) : QUrl();
}

QString VideoThumbnail::durationText(qint64 seconds)
{
    return Util::formatDuration2(seconds);
}
