/*
 * Keeps entries in insertion order, with m_index mapping each route to its position, so lookups
 * are hashed while listing keeps the order.
 */
#include "simple_server_route_builder.h"

void SimpleServerRouteBuilder::addRoute(HttpMethod method, const QString &path, RouteHandler handler)
{
    const Route route { method, path };
    const auto it = m_index.constFind(route);
    if (it != m_index.cend()) {
        // Replacing the handler in place keeps the route's first position in routes().
        m_entries[*it].second = std::move(handler);
        return;
    }
    m_index.insert(route, m_entries.size());
    m_entries.append({ route, std::move(handler) });
}

const RouteHandler *SimpleServerRouteBuilder::find(const Route &route) const
{
    const auto it = m_index.constFind(route);
    return it == m_index.cend() ? nullptr : &m_entries[*it].second;
}

QList<Route> SimpleServerRouteBuilder::routes() const
{
    QList<Route> routes;
    for (const auto &entry : m_entries)
        routes << entry.first;
    return routes;
}
