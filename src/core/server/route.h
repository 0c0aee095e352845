#pragma once

#include "server/http_method.h"

#include <QHashFunctions>
#include <QString>

// One endpoint: a method and a path compared exactly (no query string, no
// normalisation of slashes, escapes or case).
struct Route
{
    HttpMethod method;
    QString path;

    friend bool operator==(const Route &, const Route &) = default;
};

inline size_t qHash(const Route &route, size_t seed = 0) noexcept
{
    return qHash(int(route.method), seed) ^ qHash(route.path, seed);
}
