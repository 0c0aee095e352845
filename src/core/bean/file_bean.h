#pragma once

#include "bean/date_time.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

class JsonWriter;

// One audio or video file: offered in a batch, being transferred, or in the history.
// Two FileBeans are the same file exactly when their paths are the same.
struct FileBean
{
    Q_GADGET
    Q_PROPERTY(QString fileId MEMBER fileId)
    Q_PROPERTY(QString fileName MEMBER fileName)
    Q_PROPERTY(QString fileFormat MEMBER fileFormat)
    Q_PROPERTY(qint64 fileSize MEMBER fileSize)
    Q_PROPERTY(QString filePath MEMBER filePath)
    Q_PROPERTY(QDateTime dateTime READ localDateTime)
    Q_PROPERTY(qint64 duration MEMBER duration)
public:
    QString fileId;
    QString fileName;
    QString fileFormat;
    qint64 fileSize = 0;
    QString filePath;
    DateTime dateTime;
    qint64 duration = 0;

    QDateTime localDateTime() const { return dateTime.toLocalDateTime(); }

    // Record encoding: the seven fields in order, the time in UTC with "Z".
    QByteArray toJson() const;
    void writeJson(JsonWriter &out) const;
    // Every field required with its JSON type; the time as ISO text or epoch ms.
    static FileBean fromJson(const QJsonObject &object);

    // Map encoding, kept in the history: the time in local time without a zone.
    QByteArray toMap() const;
    void writeMap(JsonWriter &out) const;
    // A missing duration reads as 0; the time is read from ISO text.
    static FileBean fromMap(const QJsonObject &object);

    // "FileBean(fileId: .., fileName: .., fileFormat: .., fileSize: .., filePath: ..,duration:..)"
    QString toString() const;

    friend bool operator==(const FileBean &a, const FileBean &b) { return a.filePath == b.filePath; }
};

size_t qHash(const FileBean &bean, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(FileBean)
