/*
 * Appends time-stamped messages to error.log in the application data folder. writeLog queues a
 * message and schedules, through startWriter, one run of runWriter on the event loop. That run
 * drains the queue through append, one open, write and close per entry, and then signals drained.
 * onInit must run first: it sets the path that writeLog needs and empties an oversized file.
 */
#include "log_controller.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

Q_LOGGING_CATEGORY(lcLog, "orvanta.log")

namespace {
const QString fileName = QStringLiteral("error.log");
}

QString LogController::getLogFilePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + fileName;
}

void LogController::onInit()
{
    const QString path = getLogFilePath();
    m_filePath = path;

    // A file at or over 10 MiB is replaced atomically by a single marker line, not deleted.
    if (QFileInfo(path).size() >= cleanThreshold) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("clean all \n") < 0 || !file.commit())
            qCWarning(lcLog) << "could not empty" << path << file.errorString();
    }
    writeLog(QStringLiteral("start app"));
}

void LogController::writeLog(const QString &message)
{
    // Messages logged before onInit are dropped, not kept for later.
    if (!m_filePath)
        return;
    if (m_queue.size() >= maxQueued) {
        qCWarning(lcLog) << "log queue full, message dropped";
        return;
    }
    m_queue.enqueue(message);
    startWriter();
}

void LogController::startWriter()
{
    if (m_writing)
        return;
    m_writing = true;
    // The writer runs on a later turn of the event loop so that callers never wait for
    // the disk; messages queued meanwhile are picked up by the same run.
    QTimer::singleShot(0, this, &LogController::runWriter);
}

LogController::~LogController()
{
    writeQueued();
}

void LogController::runWriter()
{
    writeQueued();
    // The flag is cleared after the drain, so a message logged from a drained handler schedules a
    // fresh run.
    m_writing = false;
    Q_EMIT drained();
}

void LogController::writeQueued()
{
    while (!m_queue.isEmpty()) {
        // A failed append loses only its own entry; the next one tries again.
        if (!append(formatEntry(m_queue.head())))
            qCWarning(lcLog) << "could not append to" << *m_filePath;
        // The head leaves the queue only after its attempt, so queuedCount still counts the entry
        // being written.
        m_queue.dequeue();
    }
}

bool LogController::append(const QByteArray &bytes) const
{
    QFile file(*m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // The error is checked after close as well, since the close flushes and can fail after a
    // complete write.
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QByteArray LogController::formatEntry(const QString &message)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return (stamp + QStringLiteral(" -> ") + message + QLatin1Char('\n')).toUtf8();
}
