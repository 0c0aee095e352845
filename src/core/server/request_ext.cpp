/*
 * Builds the JSON and plain-text answers that handlers give, each passed whole to
 * HttpExchange::respond with a UTF-8 content type.
 */
#include "request_ext.h"

#include "bean/json_writer.h"

namespace RequestExt {

QCoro::Task<> respondJson(std::shared_ptr<HttpExchange> exchange, int statusCode, std::optional<QByteArray> body,
                          std::optional<QString> message)
{
    // Checked first, so a late call throws before any JSON is built.
    if (exchange->headersSent())
        throw HeaderAlreadySent();
    QByteArray document;
    // A message wins over a body when both are given, and neither gives the empty object.
    if (message) {
        JsonWriter out;
        out.beginObject().key(u"message").value(*message).endObject();
        document = out.text();
    } else if (body) {
        document = *body;
    } else {
        document = QByteArrayLiteral("{}");
    }
    co_await exchange->respond(statusCode, QByteArrayLiteral("application/json; charset=utf-8"), document);
}

QCoro::Task<> respondText(std::shared_ptr<HttpExchange> exchange, int statusCode, QByteArray text)
{
    co_await exchange->respond(statusCode, QByteArrayLiteral("text/plain; charset=utf-8"), text);
}

QString readAsString(const HttpExchange &exchange)
{
    return QString::fromUtf8(exchange.request().body);
}

} // namespace RequestExt
