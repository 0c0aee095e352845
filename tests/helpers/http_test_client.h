/*
 * Sends one HTTP request through a QNetworkAccessManager and gathers the status, network error,
 * body and lower-cased headers into an HttpResult. fetchAsync does the work as a coroutine. fetch
 * wraps it with a manager of its own and blocks until it finishes, and localUrl builds loopback
 * addresses for it.
 */
#pragma once

#include "utils/run_blocking.h"

#include "utils/later_ptr.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <memory>

// A real HTTP client for tests: one request, waited for, everything about the answer.
struct HttpResult
{
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // names in lower case

    QByteArray header(const char *name) const { return headers.value(QByteArray(name)); }
};

inline QCoro::Task<HttpResult> fetchAsync(QNetworkAccessManager &client, QByteArray method, QUrl url, QByteArray body)
{
    QNetworkRequest request(url);
    // A JSON content type is set only when there is a body, so a GET goes out without one.
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    LaterPtr<QNetworkReply> reply(client.sendCustomRequest(request, method, body));
    co_await reply.get();
    HttpResult result;
    // Status stays 0 when no HTTP response arrived, for example on a refused connection; error
    // then says why.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.error = reply->error();
    result.body = reply->readAll();
    for (const auto &[name, value] : reply->rawHeaderPairs())
        result.headers.insert(name.toLower(), value);
    co_return result;
}

inline HttpResult fetch(const QByteArray &method, const QUrl &url, const QByteArray &body = QByteArray())
{
    QNetworkAccessManager client;
    return runBlocking(fetchAsync(client, method, url, body));
}

inline QUrl localUrl(quint16 port, const QString &pathAndQuery)
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(pathAndQuery));
}
