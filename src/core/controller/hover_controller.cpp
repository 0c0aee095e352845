/*
 * Holds the single hovered index for the whole program, where -1 means none; setIndex signals only
 * when the index actually changes.
 */
#include "hover_controller.h"

void HoverController::onEnter(int index)
{
    setIndex(index);
}

void HoverController::onExit()
{
    setIndex(-1);
}

void HoverController::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    Q_EMIT indexChanged();
}
