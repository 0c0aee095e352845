#pragma once

#include <QObject>

#include <memory>

// Owns a QObject that may still be inside one of its own calls when its owner lets go
// of it: a network reply emits finished from within abort() and from its own event
// handling, and the coroutine it wakes may end right there. Deleting it on the next
// turn of the event loop keeps that safe.
struct DeleteLater
{
    void operator()(QObject *object) const
    {
        if (object)
            object->deleteLater();
    }
};

template<class T>
using LaterPtr = std::unique_ptr<T, DeleteLater>;
