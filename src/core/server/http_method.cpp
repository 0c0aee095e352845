/*
 * Converts between the two routed methods and their upper-case tokens; parsing tries each member's
 * token in turn.
 */
#include "http_method.h"

std::optional<HttpMethod> httpMethodFromToken(const QByteArray &token)
{
    for (HttpMethod method : { HttpMethod::get, HttpMethod::post }) {
        if (httpMethodToken(method) == token)
            return method;
    }
    return std::nullopt;
}

QByteArray httpMethodToken(HttpMethod method)
{
    return method == HttpMethod::get ? QByteArrayLiteral("GET") : QByteArrayLiteral("POST");
}
