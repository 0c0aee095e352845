/*
 * Wraps event dispatch so that an exception thrown while delivering any event is reported through
 * Guard and swallowed.
 */
#include "orvanta_application.h"

#include "utils/guard.h"

OrvantaApplication::OrvantaApplication(int &argc, char **argv)
    : QGuiApplication(argc, argv)
{
}

bool OrvantaApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        Guard::reportEscaped(std::current_exception());
        // Returning false tells Qt that the event was not handled.
        return false;
    }
}
