/*
 * Serves settings and histories from a JSON object that initialize loads once from the store file.
 * Each typed getter reads one key through getString, getBool or getStringList, and returns nullopt
 * when the key is missing or holds another JSON type. Each setter ends in put, which changes the
 * object and then awaits a write of the whole object through m_writer. Setters run before
 * initialize would be overwritten by its load, which the loaded flag guards only against a second
 * initialize.
 */
#include "persistence_controller.h"

#include "bean/json_read.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace {
const QString& noteKey(bool isReceived)
{
    return isReceived ? PersistenceController::keyReceivedNotes : PersistenceController::keySendNotes;
}
} // namespace

QString PersistenceController::defaultStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/store.json");
}

PersistenceController::PersistenceController(QString storePath, QObject *parent)
    : Service(parent)
    , m_writer(std::move(storePath))
{
}

QCoro::Task<> PersistenceController::initialize()
{
    // A second load would discard changes held only in memory.
    if (m_loaded)
        throw std::logic_error("PersistenceController::initialize called twice");
    load();
    m_loaded = true;

    // A stored tag is applied as it is, even when getLocale would not recognise it.
    if (const auto tag = getString(keyLocale))
        LocaleSettings::instance().setLocaleRaw(*tag);
    else
        LocaleSettings::instance().useDeviceLocale();
    co_return;
}

void PersistenceController::load()
{
    const QFileInfo info(storePath());
    // The folder is created even on the first start, so the first write can place the file.
    if (!QDir().mkpath(info.absolutePath()))
        throw StoreError(QStringLiteral("Cannot create the folder of the store %1").arg(storePath()));
    if (info.exists() && !info.isFile())
        throw StoreError(QStringLiteral("The store %1 is not a file").arg(storePath()));
    // A missing file is not an error; m_values stays empty until the first write.
    if (!info.exists())
        return; // first start: an empty store

    QFile file(storePath());
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(QStringLiteral("Cannot open the store %1: %2").arg(storePath(), file.errorString()));
    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A null document means the parse failed and carries the parser's message. Valid JSON that is
    // not an object gets its own message.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        throw StoreError(QStringLiteral("Cannot read the store %1: %2")
                             .arg(storePath(), document.isNull() ? parseError.errorString()
                                                                 : QStringLiteral("not an object")));
    }
    m_values = document.object();
}

std::optional<AppLocale> PersistenceController::getLocale() const
{
    const auto tag = getString(keyLocale);
    // A tag that is not an exact match is read as Follow System.
    return tag ? AppLocaleUtils::fromExactTag(*tag) : std::nullopt;
}

QCoro::Task<> PersistenceController::setLocale(std::optional<AppLocale> locale)
{
    if (locale)
        co_await setString(keyLocale, AppLocaleUtils::languageTag(*locale));
    else
        co_await remove(keyLocale);
}

QList<FileBean> PersistenceController::getNoteFiles(bool isReceived) const
{
    QList<FileBean> files;
    // Each element is one record's JSON text, parsed separately; a missing key yields an empty
    // list.
    for (const QString &text : getStringList(noteKey(isReceived)).value_or(QStringList()))
        files << FileBean::fromMap(JsonRead::parseObject(text.toUtf8()));
    return files;
}

QCoro::Task<> PersistenceController::setNoteFiles(const QList<FileBean> &files, bool isReceived)
{
    QStringList texts;
    texts.reserve(files.size());
    // Stores each record as its own JSON text inside a string array, the form getNoteFiles reads
    // back.
    for (const FileBean &file : files)
        texts << QString::fromUtf8(file.toMap());
    co_await setStringList(noteKey(isReceived), texts);
}

QList<CodeNoteBean> PersistenceController::getCodes() const
{
    QList<CodeNoteBean> codes;
    for (const QString &text : getStringList(keyCodes).value_or(QStringList()))
        codes << CodeNoteBean::fromJson(JsonRead::parseObject(text.toUtf8()));
    return codes;
}

QCoro::Task<> PersistenceController::setCodes(const QList<CodeNoteBean> &codes)
{
    QStringList texts;
    texts.reserve(codes.size());
    for (const CodeNoteBean &code : codes)
        texts << QString::fromUtf8(code.toJson());
    co_await setStringList(keyCodes, texts);
}

bool PersistenceController::isAutoClose() const
{
    // Off unless a boolean true is stored; a value of another type also reads as off.
    return getBool(keyAutoClose).value_or(false);
}

QCoro::Task<> PersistenceController::setAutoClose(bool value)
{
    co_await setBool(keyAutoClose, value);
}

std::optional<QString> PersistenceController::getUserInfo() const
{
    return getString(keyUserInfo);
}

QCoro::Task<> PersistenceController::setUserInfo(std::optional<QString> info)
{
    if (info)
        co_await setString(keyUserInfo, *info);
    else
        co_await remove(keyUserInfo);
}

std::optional<QString> PersistenceController::getString(const QString &key) const
{
    const QJsonValue value = m_values.value(key);
    // A value of another type reads the same as a missing key.
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<bool> PersistenceController::getBool(const QString &key) const
{
    const QJsonValue value = m_values.value(key);
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<QStringList> PersistenceController::getStringList(const QString &key) const
{
    const QJsonValue value = m_values.value(key);
    // A key that is not an array reads as missing.
    if (!value.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &element : value.toArray()) {
        // One non-text element fails the whole list, not just that element.
        if (!element.isString())
            throw JsonDecodeError(QStringLiteral("%1 holds an element that is not text").arg(key));
        list << element.toString();
    }
    return list;
}

QCoro::Task<> PersistenceController::setString(const QString &key, const QString &value)
{
    co_await put(key, value);
}

QCoro::Task<> PersistenceController::setBool(const QString &key, bool value)
{
    co_await put(key, value);
}

QCoro::Task<> PersistenceController::setStringList(const QString &key, const QStringList &value)
{
    co_await put(key, QJsonArray::fromStringList(value));
}

// Undefined is the marker that put turns into a removal.
QCoro::Task<> PersistenceController::remove(const QString &key)
{
    co_await put(key, QJsonValue(QJsonValue::Undefined));
}

QCoro::Task<> PersistenceController::put(const QString &key, const QJsonValue &value)
{
    // Memory changes before the write is awaited, so getters see the new value at once, even while
    // the file still holds the old one.
    if (value.isUndefined())
        m_values.remove(key);
    else
        m_values.insert(key, value);
    // A write that fails is logged by the writer; memory keeps the value, and the next
    // change writes it again.
    co_await m_writer.write(QJsonDocument(m_values).toJson(QJsonDocument::Indented));
}
