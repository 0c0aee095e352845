#pragma once

#include "server/route.h"

#include <QCoroTask>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>

class HttpExchange;

// A handler answers one request; the server starts it and does not wait for it.
using RouteHandler = std::function<QCoro::Task<>(std::shared_ptr<HttpExchange>)>;

// The route table: routes in the order they were added, each with its handler. Adding
// a route again replaces its handler.
class SimpleServerRouteBuilder
{
public:
    void addRoute(HttpMethod method, const QString &path, RouteHandler handler);
    void get(const QString &path, RouteHandler handler) { addRoute(HttpMethod::get, path, std::move(handler)); }
    void post(const QString &path, RouteHandler handler) { addRoute(HttpMethod::post, path, std::move(handler)); }

    // The handler of a route, or null.
    const RouteHandler *find(const Route &route) const;
    QList<Route> routes() const;

private:
    QList<std::pair<Route, RouteHandler>> m_entries;
    QHash<Route, qsizetype> m_index;
};
