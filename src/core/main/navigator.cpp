/*
 * Keeps the route stack as a string list whose last entry is on top. Each change emits one
 * specific signal for the view and then routesChanged for the properties.
 */
#include "navigator.h"

bool Navigator::pushNamed(const QString &route)
{
    if (route == currentRoute())
        return false;
    m_routes << route;
    Q_EMIT pushed(route);
    Q_EMIT routesChanged();
    return true;
}

bool Navigator::pushReplacementNamed(const QString &route)
{
    if (route == currentRoute())
        return false;
    // On an empty stack a replacement acts as a push, but it still emits replaced.
    if (m_routes.isEmpty())
        m_routes << route;
    else
        m_routes.last() = route;
    Q_EMIT replaced(route);
    Q_EMIT routesChanged();
    return true;
}

bool Navigator::pop()
{
    if (!canPop())
        return false;
    m_routes.removeLast();
    Q_EMIT popped(1);
    Q_EMIT routesChanged();
    return true;
}

bool Navigator::popUntil(const QString &route)
{
    const qsizetype index = m_routes.lastIndexOf(route);
    if (index < 0)
        return false;
    // Example: with stack [A, B, C, D] and route B, index is 1 and count is 2, so the stack
    // becomes [A, B]; a repeated route matches its last occurrence.
    const int count = int(m_routes.size() - 1 - index);
    if (count == 0)
        return true;
    m_routes.resize(index + 1);
    Q_EMIT popped(count);
    Q_EMIT routesChanged();
    return true;
}

void Navigator::resetTo(const QString &route)
{
    m_routes = { route };
    Q_EMIT reset(route);
    Q_EMIT routesChanged();
}
