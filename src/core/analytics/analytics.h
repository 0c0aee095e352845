#pragma once

#include <QCoroTask>
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>

class AtomicFileWriter;

// Usage analytics: a bounded queue of events kept on disk and uploaded to the
// installation's analytics endpoint every 100 seconds and whenever a batch is full.
// Nothing is recorded before init, which the start-up's second phase runs only once a
// phone's user has agreed to the terms; without an endpoint nothing leaves the device.
// Uploads carry the installation's values, never the account.
class Analytics : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds uploadInterval { 100 };
    // A full batch is uploaded at once.
    static constexpr int batchSize = 50;
    // While uploads fail the queue keeps only the newest events.
    static constexpr int capacity = 500;

    static Analytics &instance();
    ~Analytics() override;

    // Loads the queue and takes the endpoint from ApiConfig.
    QCoro::Task<> init();
    // The same with a queue file and an endpoint of the caller's choice (tests).
    QCoro::Task<> init(QString queueFile, QUrl endpoint);
    // Records the program's start event (once per run) and starts the periodic upload.
    void start();
    void record(const QString &name);
    // Sends what is queued; true when the endpoint took it.
    QCoro::Task<bool> upload();

    int queued() const { return static_cast<int>(m_events.size()); }
    bool isEnabled() const { return m_enabled; }
    // Back to the state before init, with a shorter period for tests.
    void resetForTesting(std::chrono::milliseconds interval = uploadInterval);

private:
    Analytics();
    void save() const;
    QCoro::Task<> uploadInBackground();

    bool m_enabled = false;
    bool m_started = false;
    bool m_uploading = false;
    int m_generation = 0;
    std::unique_ptr<AtomicFileWriter> m_queueWriter;
    QUrl m_endpoint;
    QJsonArray m_events;
    QTimer m_timer;
};
