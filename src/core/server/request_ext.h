#pragma once

#include "server/http_exchange.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>
#include <optional>

// The answers every handler gives.
namespace RequestExt {

// Answers with a JSON document: {"message": message} when a message is given, else the
// body, else {}. Throws HeaderAlreadySent when the answer has begun.
QCoro::Task<> respondJson(std::shared_ptr<HttpExchange> exchange, int statusCode,
                          std::optional<QByteArray> body = std::nullopt,
                          std::optional<QString> message = std::nullopt);
QCoro::Task<> respondText(std::shared_ptr<HttpExchange> exchange, int statusCode, QByteArray text);

// The request body decoded as UTF-8; "" for an empty body.
QString readAsString(const HttpExchange &exchange);

} // namespace RequestExt
