#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes compact JSON text with object keys in the order they are written (QJsonObject
// would sort them). Records use it so that their encodings keep their field order.
class JsonWriter
{
public:
    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    JsonWriter &key(QStringView name);

    JsonWriter &value(QStringView text);
    JsonWriter &value(const QString &text) { return value(QStringView(text)); }
    JsonWriter &value(const char *text) = delete; // say QStringLiteral, not a C string
    JsonWriter &value(qint64 number);
    JsonWriter &value(int number) { return value(qint64(number)); }
    JsonWriter &value(double number);
    JsonWriter &value(bool flag);
    JsonWriter &null();
    // Inserts already encoded JSON text as one value.
    JsonWriter &raw(const QByteArray &json);

    const QByteArray &text() const { return m_out; }

private:
    void separate();

    QByteArray m_out;
    bool m_needComma = false;
};
