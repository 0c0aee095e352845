#pragma once

#include "utils/stack_trace.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

// Typed reads from decoded JSON. A missing key or a value of the wrong type throws
// JsonDecodeError naming the key, so that a record is either read whole or not at all.
class JsonDecodeError : public TracedError
{
public:
    using TracedError::TracedError;
};

namespace JsonRead {

QString string(const QJsonObject &object, QStringView key);
qint64 integer(const QJsonObject &object, QStringView key);
bool boolean(const QJsonObject &object, QStringView key);
QJsonArray array(const QJsonObject &object, QStringView key);
QJsonObject object(const QJsonObject &object, QStringView key);
QJsonObject asObject(const QJsonValue &value, QStringView what);

// Parses JSON text that must hold an object.
QJsonObject parseObject(const QByteArray &json);

} // namespace JsonRead
