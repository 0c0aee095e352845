/*
 * Client requests to a peer's transfer server over HTTP. Each operation builds a JSON body and
 * posts it through post(), which uses one shared QNetworkAccessManager with a short transfer
 * timeout and throws on a network error or a status outside 200 to 299. The operation then turns
 * the answer or the exception into a plain result, logging the exception's text. peerUrl reads the
 * port from one file-level value, so setPeerPortForTesting changes every later request.
 */
#include "api_client.h"

#include "bean/json_read.h"
#include "bean/json_writer.h"
#include "controller/local_ip_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "ext/translations.h"
#include "main/service_registry.h"
#include "server/api_paths.h"
#include "server/simple_server.h"

#include "utils/later_ptr.h"

#include <QCoroNetworkReply>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

Q_LOGGING_CATEGORY(lcClient, "orvanta.client")

namespace ApiClient {
namespace {
// Read by peerUrl on each call; starts at the server's default port.
quint16 s_port = SimpleServer::defaultPort;

// One manager serves every request; it is created on first use and lives until the program ends.
QNetworkAccessManager &shortClient()
{
    static QNetworkAccessManager client;
    return client;
}

struct Answer
{
    int status = 0;
    QByteArray body;
};

// Posts a JSON body; only statuses 200 to 299 are answers, everything else throws.
QCoro::Task<Answer> post(QString address, QString path, QByteArray json)
{
    QNetworkRequest request(peerUrl(address, path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // A transfer that stalls for shortTimeoutMs is aborted, which shows up as a reply error and so
    // as a throw below.
    request.setTransferTimeout(shortTimeoutMs);
    LaterPtr<QNetworkReply> reply(shortClient().post(request, json));
    co_await reply.get();
    // A reply that never got an HTTP answer has no status attribute, so status is 0 and also
    // throws.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        throw TracedError(reply->errorString());
    co_return Answer { status, reply->readAll() };
}
} // namespace

QUrl peerUrl(const QString &address, const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address);
    url.setPort(s_port);
    url.setPath(path);
    return url;
}

quint16 peerPort()
{
    return s_port;
}

void setPeerPortForTesting(quint16 port)
{
    s_port = port;
}

QCoro::Task<bool> heartbeat(QString address)
{
    try {
        const Answer answer = co_await post(address, ApiPaths::heartbeat, QByteArray());
        // Another 2xx status such as 201 counts as no answer.
        co_return answer.status == 200;
    } catch (const std::exception &e) {
        qCInfo(lcClient).noquote() << QStringLiteral("heartbeat.e=") + QString::fromUtf8(e.what());
        co_return false;
    }
}

QCoro::Task<std::variant<SendFilesBean, QString>> getSendFiles(QString address)
{
    try {
        const SendFilesBean &own = ServiceRegistry::find<SendFilesController>().sendFilesBean();
        JsonWriter body;
        body.beginObject().key(u"deviceId").value(own.deviceName).key(u"ip").beginArray();
        for (const QString &ip : ServiceRegistry::find<LocalIpController>().getIp())
            body.value(ip);
        body.endArray().endObject();

        const Answer answer = co_await post(address, ApiPaths::getSendFiles, body.text());
        if (answer.status == 200) {
            SendFilesBean batch = SendFilesBean::fromMap(JsonRead::parseObject(answer.body));
            // The batch is tagged with the address it came from, replacing whatever id the sender
            // put in it.
            batch.id = address;
            co_return batch;
        }
        // 201 is what the sender's server answers while it is busy with another receiver.
        if (answer.status == 201)
            co_return Translations::text("page.connect.connectError2");
    } catch (const std::exception &e) {
        qCInfo(lcClient).noquote() << QStringLiteral("getSendFiles.e=") + QString::fromUtf8(e.what());
    }
    // Exceptions and every other 2xx status end here with the generic connection message.
    co_return Translations::text("page.connect.connectError");
}

QCoro::Task<bool> syncProgressInfo(QStringList addresses, ProgressFileBean file, bool isReceived)
{
    // The body is built once and posted unchanged to each address.
    JsonWriter body;
    body.beginObject()
        .key(u"isReceived").value(isReceived)
        .key(u"fileId").value(file.fileBean.fileId)
        .key(u"sendStatus").value(SendStatusText::transString(file.sendStatus))
        .endObject();
    try {
        // Addresses are tried in order; a 2xx other than 200 moves on to the next, but an
        // exception leaves the loop, so no later address is tried after one fails.
        for (const QString &address : addresses) {
            const Answer answer = co_await post(address, ApiPaths::syncProgressInfo, body.text());
            if (answer.status == 200) {
                if (isReceived)
                    ServiceRegistry::find<SendProgressController>().sortIpAddress(address);
                co_return true;
            }
        }
    } catch (const std::exception &e) {
        qCInfo(lcClient).noquote() << QStringLiteral("syncProgressInfo.e=") + QString::fromUtf8(e.what());
    }
    co_return false;
}

} // namespace ApiClient
