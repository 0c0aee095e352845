#pragma once

#include "main/service_registry.h"

// The one item under the mouse pointer in the whole program (-1: none). Desktop lists
// and buttons draw their hover state from it, so at most one shows as hovered.
class HoverController : public Service
{
    Q_OBJECT
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
public:
    using Service::Service;

    int index() const { return m_index; }
    Q_INVOKABLE void onEnter(int index);
    Q_INVOKABLE void onExit();
    Q_INVOKABLE bool isHovering(int index) const { return m_index == index; }

Q_SIGNALS:
    void indexChanged();

private:
    void setIndex(int index);
    int m_index = -1;
};
