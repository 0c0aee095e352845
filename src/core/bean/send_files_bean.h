#pragma once

#include "bean/file_bean.h"

#include <QList>

// The batch of files one device offers, with the device's identity; also the answer
// to a receiver's file-list request.
struct SendFilesBean
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString deviceName MEMBER deviceName)
    Q_PROPERTY(QString deviceBrand MEMBER deviceBrand)
    Q_PROPERTY(QList<FileBean> fileBeans MEMBER fileBeans)
    Q_PROPERTY(bool isWifi MEMBER isWifi)
public:
    QString id;
    QString deviceName;
    QString deviceBrand;
    QList<FileBean> fileBeans;
    bool isWifi = true;

    QByteArray toJson() const;
    void writeJson(JsonWriter &out) const;
    static SendFilesBean fromJson(const QJsonObject &object);
    // The receiver's lenient reader: missing or null keys take their defaults, files
    // are read with FileBean::fromMap, a present value of the wrong type fails.
    static SendFilesBean fromMap(const QJsonObject &object);

    QString toString() const;

    friend bool operator==(const SendFilesBean &, const SendFilesBean &) = default;
};

size_t qHash(const SendFilesBean &bean, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(SendFilesBean)
