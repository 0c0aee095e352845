#pragma once

#include "bean/code_note_bean.h"
#include "bean/file_bean.h"
#include "ext/applocale_ext.h"
#include "main/service_registry.h"
#include "utils/atomic_file_writer.h"
#include "utils/stack_trace.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class StoreError : public TracedError
{
public:
    using TracedError::TracedError;
};

// The local key-value store of settings and histories. The whole store is read once at
// start-up and served from memory; every write updates memory first and then replaces
// the file on disk atomically, so a crash leaves either the old or the new content. The
// setters resolve once the file holds the change.
class PersistenceController : public Service
{
    Q_OBJECT
public:
    static inline const QString keyLocale = QStringLiteral("ls_locale");
    static inline const QString keySendNotes = QStringLiteral("ls_send_note_files");
    static inline const QString keyReceivedNotes = QStringLiteral("ls_received_note_files");
    static inline const QString keyCodes = QStringLiteral("ls_code_note_files2");
    static inline const QString keyAutoClose = QStringLiteral("ls_auto_close_files");
    static inline const QString keyUserInfo = QStringLiteral("ls_user_info");
    static inline const QString keyAgreePrivacy = QStringLiteral("isAgreePrivacy");

    // The store file: "store.json" in the per-user application data folder.
    static QString defaultStorePath();

    explicit PersistenceController(QString storePath = defaultStorePath(), QObject *parent = nullptr);

    // Opens and loads the store, then applies the stored language or the device's.
    // Throws StoreError when the store cannot be opened or read.
    QCoro::Task<> initialize();
    bool isLoaded() const { return m_loaded; }
    const QString &storePath() const { return m_writer.path(); }

    std::optional<AppLocale> getLocale() const;
    QCoro::Task<> setLocale(std::optional<AppLocale> locale);

    // Throw JsonDecodeError when a stored element is not a valid record.
    QList<FileBean> getNoteFiles(bool isReceived) const;
    QCoro::Task<> setNoteFiles(const QList<FileBean> &files, bool isReceived);
    QList<CodeNoteBean> getCodes() const;
    QCoro::Task<> setCodes(const QList<CodeNoteBean> &codes);

    bool isAutoClose() const;
    QCoro::Task<> setAutoClose(bool value);

    std::optional<QString> getUserInfo() const;
    QCoro::Task<> setUserInfo(std::optional<QString> info);

    // Raw access by key, for the few keys read directly (the privacy consent).
    std::optional<QString> getString(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;
    QCoro::Task<> setString(const QString &key, const QString &value);
    QCoro::Task<> setBool(const QString &key, bool value);
    QCoro::Task<> setStringList(const QString &key, const QStringList &value);
    QCoro::Task<> remove(const QString &key);

private:
    void load();
    QCoro::Task<> put(const QString &key, const QJsonValue &value);

    AtomicFileWriter m_writer; // knows the store's path
    QJsonObject m_values;
    bool m_loaded = false;
};
