#pragma once

#include "main/service_registry.h"

#include <QQueue>
#include <QString>

#include <optional>

// Writes the support log "error.log": one time-stamped entry per message, appended in
// the order the messages were logged, by a single writer that runs on the event loop.
class LogController : public Service
{
    Q_OBJECT
public:
    static constexpr qint64 cleanThreshold = 10 * 1024 * 1024;
    // Messages waiting beyond this are dropped: a disk that stops taking appends must
    // not make the queue grow without bound.
    static constexpr qsizetype maxQueued = 10000;

    using Service::Service;
    // Writes what is still queued: the last messages before the program ends are often
    // the ones that explain why.
    ~LogController() override;

    void onInit() override;

    // Queues a message and returns at once; dropped while the file path is unknown.
    void writeLog(const QString &message);

    // The application data folder (created when missing) joined with "error.log".
    static QString getLogFilePath();

    std::optional<QString> filePath() const { return m_filePath; }
    bool isWriting() const { return m_writing; }
    qsizetype queuedCount() const { return m_queue.size(); }

    // "yyyy-MM-dd HH:mm:ss.SSS <arrow> message\n", stamped with the local time of now.
    static QByteArray formatEntry(const QString &message);

Q_SIGNALS:
    // The writer has emptied the queue.
    void drained();

private:
    void startWriter();
    void runWriter();
    void writeQueued();
    bool append(const QByteArray &bytes) const;

    std::optional<QString> m_filePath;
    QQueue<QString> m_queue;
    bool m_writing = false;
};
