#pragma once

#include <QByteArray>

#include <optional>

// The request methods the server routes; every other method is answered 404.
enum class HttpMethod { get, post };

// The member whose token equals the request's method, compared exactly.
std::optional<HttpMethod> httpMethodFromToken(const QByteArray &token);
QByteArray httpMethodToken(HttpMethod method);
