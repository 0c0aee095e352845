/*
 * Sends JSON POSTs to the configured web service and unwraps the envelope of its answer. post
 * builds the address from the configured service URL and checks it. It then merges common and
 * account parameters into the body, sends it through one shared network manager, and reads
 * statusCode, isSucceed and data. requestObject and the two request functions wrap post so that
 * every failure is only logged and becomes none.
 */
#include "wexa_api.h"

#include "controller/account_controller.h"
#include "main/service_registry.h"
#include "platform/platform.h"
#include "platform/user_interface.h"
#include "server/api_config.h"
#include "utils/later_ptr.h"
#include "utils/util.h"

#include <QCoroNetworkReply>
#include <QHostAddress>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

Q_LOGGING_CATEGORY(lcWexa, "orvanta.webservice")

namespace WexaApi {
namespace {
QNetworkAccessManager &client()
{
    // One manager serves the process and is built on first use, so connections are pooled across
    // requests.
    static QNetworkAccessManager manager;
    return manager;
}

QList<QSslCertificate> &extraCaCertificates()
{
    static QList<QSslCertificate> certificates;
    return certificates;
}

constexpr int statusOk = 200;
// Values of the answer envelope's statusCode, not HTTP statuses.
constexpr int statusRefused = -2;

QUrl addressOf(const QString &path)
{
    QUrl url = ApiConfig::settings().serviceUrl;
    // No configured address gives an empty URL, which post reports as no web service configured.
    if (url.isEmpty())
        return {};
    // Joins base and operation path with one slash: base "/svc/" and "/api/v1/x" give
    // "/svc/api/v1/x".
    QString base = url.path();
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    return url;
}
} // namespace

bool isAllowedAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QStringLiteral("https"))
        return true;
    if (url.scheme() != QStringLiteral("http"))
        return false;
    const QHostAddress host(url.host());
    return host.isLoopback() || url.host() == QStringLiteral("localhost");
}

void setExtraCaCertificatesForTesting(const QList<QSslCertificate> &certificates)
{
    extraCaCertificates() = certificates;
    // A pooled connection keeps the checks it was opened with.
    client().clearConnectionCache();
}

QNetworkRequest jsonRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // The 20-second timeout becomes 20000 ms; Qt aborts the transfer when no data moves for that
    // long.
    request.setTransferTimeout(static_cast<int>(std::chrono::milliseconds(timeout).count()));
    if (!extraCaCertificates().isEmpty()) {
        // The extra authorities are added to the default configuration, so the system's
        // authorities stay trusted as well.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(extraCaCertificates());
        request.setSslConfiguration(ssl);
    }
    return request;
}

QJsonObject requestBody(const QJsonObject &operation)
{
    QJsonObject body = ApiConfig::commonParams();
    const auto &account = ServiceRegistry::find<AccountController>();
    if (account.isLoggedIn()) {
        body.insert(QStringLiteral("UserCode"), account.userCode());
        body.insert(QStringLiteral("AccessToken"), account.accessToken());
    }
    for (auto it = operation.begin(); it != operation.end(); ++it)
        body.insert(it.key(), it.value());
    return body;
}

QCoro::Task<std::optional<QJsonValue>> post(QJsonObject body, QString path)
{
    const QUrl url = addressOf(path);
    if (url.isEmpty())
        throw WebServiceError(QStringLiteral("no web service is configured"));
    if (!isAllowedAddress(url))
        throw WebServiceError(QStringLiteral("refused to send to ") + url.toDisplayString());
    // Read now, not when the request was queued: the account may have changed.
    const QJsonObject json = requestBody(body);
    if (!Util::isNetConnected())
        throw WebServiceError(QStringLiteral("no network"));

    QNetworkRequest request = jsonRequest(url);
    const auto &account = ServiceRegistry::find<AccountController>();
    // While signed in, the access token goes both into the body and into this bearer header.
    if (account.isLoggedIn())
        request.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + account.accessToken().toUtf8());
    LaterPtr<QNetworkReply> reply(client().post(request, QJsonDocument(json).toJson(QJsonDocument::Compact)));
    co_await reply.get();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A transport error, or any HTTP status outside 200 to 299, throws with the path and Qt's
    // error text.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        throw WebServiceError(QStringLiteral("%1: %2").arg(path, reply->errorString()));

    const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
    if (!answer.isObject())
        throw WebServiceError(path + QStringLiteral(": the answer is not a JSON object"));
    const QJsonObject envelope = answer.object();
    const int statusCode = envelope.value(u"statusCode").toInt();
    // A statusCode of 200 with isSucceed false gives none. So does any statusCode other than 200
    // and -2, including a missing one, which reads as 0.
    if (statusCode == statusOk) {
        if (envelope.value(u"isSucceed").toBool())
            co_return envelope.value(u"data");
        co_return std::nullopt;
    }
    if (statusCode == statusRefused) {
        const QString message = envelope.value(u"message").toString();
        // The message is shown to the user before the throw, so callers need not show it again.
        Platform::ui().showPlainToast(message);
        throw WebServiceError(message, statusCode);
    }
    co_return std::nullopt;
}

namespace {
// The data of an answer when it is a JSON object; any failure gives none.
QCoro::Task<std::optional<QJsonObject>> requestObject(QString path)
{
    try {
        const std::optional<QJsonValue> data = co_await post(QJsonObject(), path);
        if (data && data->isObject())
            co_return data->toObject();
    } catch (const std::exception &error) {
        // Logged only at debug level: a missing address, no network, a refused address or an HTTP
        // failure all end as none here.
        qCDebug(lcWexa).noquote() << path + QStringLiteral(".e=") << error.what();
    }
    co_return std::nullopt;
}
} // namespace

QCoro::Task<std::optional<AppConfig>> requestStartConfig()
{
    // A failed request, data that is not an object, and a throw from fromJson all yield none.
    const std::optional<QJsonObject> data = co_await requestObject(startConfigPath);
    if (!data)
        co_return std::nullopt;
    try {
        co_return AppConfig::fromJson(*data);
    } catch (const std::exception &error) {
        qCDebug(lcWexa) << "requestStartConfig.e=" << error.what();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<UpdateInfos>> requestCheckUpdate()
{
    // Handled like the start config, with its own log tag.
    const std::optional<QJsonObject> data = co_await requestObject(commonUpgradePath);
    if (!data)
        co_return std::nullopt;
    try {
        co_return UpdateInfos::fromJson(*data);
    } catch (const std::exception &error) {
        qCDebug(lcWexa) << "requestCheckUpdate.e=" << error.what();
    }
    co_return std::nullopt;
}

} // namespace WexaApi
