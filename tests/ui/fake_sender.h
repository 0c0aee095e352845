#pragma once

#include "bean/send_files_bean.h"
#include "server/api_client.h"
#include "server/api_paths.h"
#include "server/http_exchange.h"
#include "server/request_ext.h"
#include "server/simple_server.h"
#include "server/simple_server_route_builder.h"

#include <QCoroTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

// A sending device on loopback as the receive screens meet it: it offers a fixed
// batch, streams a file slowly for as long as the receiver keeps asking, and keeps
// every progress report it is sent. The app's peer port is pointed at it while it
// lives.
class FakeSender
{
public:
    explicit FakeSender(SendFilesBean batch)
        : m_batch(std::move(batch))
    {
        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        routes->post(ApiPaths::heartbeat, [](std::shared_ptr<HttpExchange> exchange) -> QCoro::Task<> {
            co_await RequestExt::respondJson(exchange, 200);
        });
        routes->post(ApiPaths::getSendFiles, [this](std::shared_ptr<HttpExchange> exchange) -> QCoro::Task<> {
            ++batchRequests;
            const QByteArray body = m_batch.toJson();
            co_await RequestExt::respondJson(exchange, 200, body);
        });
        routes->post(
            ApiPaths::syncProgressInfo, [this](std::shared_ptr<HttpExchange> exchange) -> QCoro::Task<> {
                const QJsonObject report = QJsonDocument::fromJson(exchange->request().body).object();
                reports << report;
                co_await RequestExt::respondJson(exchange, 200);
            });
        routes->get(ApiPaths::download,
            [this](std::shared_ptr<HttpExchange> exchange) -> QCoro::Task<> { co_await trickle(exchange); });
        m_server = SimpleServer::start(routes, 0, QHostAddress::LocalHost);
        ApiClient::setPeerPortForTesting(m_server->port());
    }
    ~FakeSender() { ApiClient::setPeerPortForTesting(9999); }

    // The statuses the receiver reported, in order, as "fileId:status".
    QStringList reported() const
    {
        QStringList seen;
        for (const QJsonObject &report : reports)
            seen << report.value(QStringLiteral("fileId")).toString() + QLatin1Char(':')
                    + report.value(QStringLiteral("sendStatus")).toString();
        return seen;
    }

    QList<QJsonObject> reports;
    int batchRequests = 0;

private:
    // The first one and a half megabytes at once, so the receiver counts the file as
    // moving, then four kilobytes every tenth of a second: a download that stays
    // "sending" until the receiver stops it.
    QCoro::Task<> trickle(std::shared_ptr<HttpExchange> exchange)
    {
        const QString fileId
            = exchange->request().queryParameter(QStringLiteral("fileId")).value_or(QString());
        qint64 size = 0;
        for (const FileBean &file : m_batch.fileBeans) {
            if (file.fileId == fileId)
                size = file.fileSize;
        }
        const qint64 from = exchange->request()
                                .queryParameter(QStringLiteral("receivedBytes"))
                                .value_or(QString())
                                .toLongLong();
        const qint64 burstEnd = from + 1536 * 1024;
        try {
            exchange->sendHeaders(200,
                { { QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/octet-stream") },
                    { QByteArrayLiteral("Content-Length"), QByteArray::number(size - from) } });
            for (qint64 sent = from; sent < size && exchange->isConnected();) {
                const qint64 chunk = std::min<qint64>(sent < burstEnd ? 64 * 1024 : 4096, size - sent);
                co_await exchange->write(QByteArray(chunk, 'r'));
                sent += chunk;
                if (sent >= burstEnd)
                    co_await QCoro::sleepFor(std::chrono::milliseconds(100));
            }
            co_await exchange->finish();
        } catch (...) {
            // The receiver went away: that is how a pause or a cancel looks from here.
        }
    }

    SendFilesBean m_batch;
    std::unique_ptr<SimpleServer> m_server;
};
