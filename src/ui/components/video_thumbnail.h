#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

// The still picture of a video on phones, kept in the temporary folder under the MD5 of
// its path. This build has no video decoder, so a picture is only ever found, never
// made: a missing one leaves the generic video icon in place.
class VideoThumbnail : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // <temporary folder>/<lower-case hex MD5 of the UTF-8 path>.jpg
    static QString cachePath(const QString &videoPath);
    // The cached picture of the video, or an empty address when there is none.
    Q_INVOKABLE static QUrl cached(const QString &videoPath);
    // "hh:mm:ss" for the duration strip.
    Q_INVOKABLE static QString durationText(qint64 seconds);
};
