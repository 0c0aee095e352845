/*
 * Keeps usage events in a JSON array capped at capacity and writes every change to the queue file
 * through an AtomicFileWriter. It posts the array to the endpoint from a timer or as soon as a
 * batch fills. init must run first, because start and record do nothing until it enables the
 * object. An upload sends a snapshot and, on success, drops that many events from the front. A
 * generation counter lets an upload abandon its reply after resetForTesting.
 */
#include "analytics.h"

#include "controller/persistence_controller.h"
#include "main/service_registry.h"
#include "server/api_config.h"
#include "server/wexa_api.h"
#include "utils/atomic_file_writer.h"
#include "utils/guard.h"
#include "utils/later_ptr.h"
#include "utils/util.h"

#include <QCoroNetworkReply>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcAnalytics, "orvanta.analytics")

namespace {
QNetworkAccessManager &client()
{
    static QNetworkAccessManager manager;
    return manager;
}

bool consentGiven()
{
    // Desktops need no agreement; elsewhere a missing stored answer counts as no.
    if (Util::isDesktop())
        return true;
    return ServiceRegistry::find<PersistenceController>()
        .getBool(PersistenceController::keyAgreePrivacy)
        .value_or(false);
}
} // namespace

Analytics::~Analytics() = default;

Analytics::Analytics()
{
    m_timer.setInterval(uploadInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { Guard::spawn(uploadInBackground()); });
}

Analytics &Analytics::instance()
{
    static Analytics analytics;
    return analytics;
}

QCoro::Task<> Analytics::init()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    co_await init(folder + QStringLiteral("/analytics.json"), ApiConfig::settings().analyticsUrl);
}

QCoro::Task<> Analytics::init(QString queueFile, QUrl endpoint)
{
    // The second phase runs after the consent; this only makes sure of it.
    if (!consentGiven())
        co_return;
    m_queueWriter = std::make_unique<AtomicFileWriter>(queueFile);
    m_endpoint = std::move(endpoint);
    QFile file(queueFile);
    // A missing file, or text that is not a JSON array, leaves the queue empty; a stored queue
    // longer than capacity loses its oldest events.
    if (file.open(QIODevice::ReadOnly))
        m_events = QJsonDocument::fromJson(file.readAll()).array();
    while (m_events.size() > capacity)
        m_events.removeFirst();
    m_enabled = true;
    co_return;
}

void Analytics::start()
{
    // A second call is ignored, so the start event is recorded once per run.
    if (!m_enabled || m_started)
        return;
    m_started = true;
    record(QStringLiteral("start"));
    m_timer.start();
}

void Analytics::record(const QString &name)
{
    if (!m_enabled)
        return;
    m_events.append(QJsonObject {
        { QStringLiteral("event"), name }, { QStringLiteral("time"), QDateTime::currentMSecsSinceEpoch() } });
    while (m_events.size() > capacity)
        m_events.removeFirst();
    save();
    // With batchSize 50, the fiftieth queued event triggers an upload; while one is already
    // running, the new one returns false at once.
    if (m_events.size() >= batchSize)
        Guard::spawn(uploadInBackground());
}

QCoro::Task<bool> Analytics::upload()
{
    if (!m_enabled || m_uploading || m_events.isEmpty() || m_endpoint.isEmpty())
        co_return false;
    if (!WexaApi::isAllowedAddress(m_endpoint) || !Util::isNetConnected())
        co_return false;
    m_uploading = true;
    // The generation and events are captured before the await, and only this snapshot is sent.
    const int generation = m_generation;
    const QJsonArray sent = m_events;
    QJsonObject body = ApiConfig::commonParams();
    body.insert(QStringLiteral("events"), sent);
    LaterPtr<QNetworkReply> reply(
        client().post(WexaApi::jsonRequest(m_endpoint), QJsonDocument(body).toJson(QJsonDocument::Compact)));
    co_await reply.get();
    if (generation != m_generation)
        co_return false; // the queue was reset meanwhile
    m_uploading = false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Both transport errors and statuses outside 200 to 299 keep the whole queue for a later
    // attempt.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qCDebug(lcAnalytics) << "upload.e=" << reply->errorString();
        co_return false;
    }
    // Events recorded while the upload ran stay for the next one.
    for (qsizetype i = 0; i < sent.size() && !m_events.isEmpty(); ++i)
        m_events.removeFirst();
    save();
    co_return true;
}

QCoro::Task<> Analytics::uploadInBackground()
{
    // Drops the result so that the timer and record can spawn an upload without waiting for it.
    co_await upload();
}

void Analytics::resetForTesting(std::chrono::milliseconds interval)
{
    m_timer.stop();
    m_timer.setInterval(interval);
    // Bumping the generation makes an upload still in flight discard its reply.
    ++m_generation;
    m_enabled = false;
    m_started = false;
    m_uploading = false;
    m_events = {};
    m_endpoint.clear();
    m_queueWriter.reset();
}

void Analytics::save() const
{
    // Before init there is no writer, so nothing is written.
    if (m_queueWriter)
        m_queueWriter->post(QJsonDocument(m_events).toJson(QJsonDocument::Compact));
}
