#pragma once

#include <QGuiApplication>

// The GUI application with the top-level guard: a failure that escapes an event
// handler or a slot is logged under "runZonedGuarded" instead of ending the program.
class OrvantaApplication : public QGuiApplication
{
    Q_OBJECT
public:
    OrvantaApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
