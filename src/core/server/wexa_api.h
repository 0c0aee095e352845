#pragma once

#include "server/app_config.h"
#include "utils/stack_trace.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QString>

#include <chrono>
#include <optional>

// A request to the maker's web service that did not end in an answer: no address
// configured, no network, a refused address, a transport or HTTP error, or the
// service's own refusal (status -2, whose message the user has seen as a toast).
class WebServiceError : public TracedError
{
public:
    explicit WebServiceError(const QString &what, int status = 0)
        : TracedError(what)
        , statusCode(status)
    { }
    int statusCode;
};

// The requests to the maker's web service. Every request is a POST of the common
// parameters and the operation's own keys, over HTTPS with the system's certificate
// checks; plain HTTP is accepted only to this machine's loopback address, where a
// local stand-in of the service may run.
namespace WexaApi {

inline constexpr std::chrono::seconds timeout { 20 };
inline const QString startConfigPath = QStringLiteral("/api/v1/start-info/start-config");
inline const QString commonUpgradePath = QStringLiteral("/api/v1/start-info/common-upgrade");

// The answer's "data" when the service says it succeeded, none when it did not. Throws
// WebServiceError when there is no answer, and for status -2 after showing its message.
QCoro::Task<std::optional<QJsonValue>> post(QJsonObject body, QString path);

// Never fail: every failure gives none.
QCoro::Task<std::optional<AppConfig>> requestStartConfig();
QCoro::Task<std::optional<UpdateInfos>> requestCheckUpdate();

// The body of a request: the common parameters, the account's while signed in, then
// the operation's keys, which replace common ones of the same name.
QJsonObject requestBody(const QJsonObject &operation);

// A JSON POST to the service or to its analytics endpoint: the time-out, and the
// certificates a test trusts.
QNetworkRequest jsonRequest(const QUrl &url);

// Whether a request may go to this address: HTTPS anywhere, HTTP only to loopback.
bool isAllowedAddress(const QUrl &url);

// Certificates a test trusts as authorities besides the system's, for a stand-in of
// the service with a certificate of its own. Nothing else ever sets them.
void setExtraCaCertificatesForTesting(const QList<QSslCertificate> &certificates);

} // namespace WexaApi
