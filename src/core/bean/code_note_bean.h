/*
 * Declares the pairing-code record as a Qt gadget, so that its three strings can be read as
 * properties and it can travel in a QVariant.
 */
#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

class JsonWriter;

// One remembered pairing code with the device it reached.
struct CodeNoteBean
{
    Q_GADGET
    Q_PROPERTY(QString deviceName MEMBER deviceName)
    Q_PROPERTY(QString deviceBrand MEMBER deviceBrand)
    Q_PROPERTY(QString code MEMBER code)
public:
    QString deviceName;
    QString deviceBrand;
    QString code;

    QByteArray toJson() const;
    void writeJson(JsonWriter &out) const;
    static CodeNoteBean fromJson(const QJsonObject &object);

    QString toString() const;

    // Compares all three fields, matching the hash declared below.
    friend bool operator==(const CodeNoteBean &, const CodeNoteBean &) = default;
};

size_t qHash(const CodeNoteBean &bean, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(CodeNoteBean)
