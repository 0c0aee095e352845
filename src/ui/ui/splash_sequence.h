#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// What the splash screen runs once it has been drawn: the second start-up phase, then,
// a second later, the main screen in its place.
class SplashSequence : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    Q_INVOKABLE void start();
    QCoro::Task<> run();

private:
    bool m_started = false;
};
