#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// What the splash screen runs once it has been drawn: on phones the consent first,
// then the second start-up phase and, a second later, the main screen in its place.
class SplashSequence : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    Q_INVOKABLE void start();
    QCoro::Task<> run();

    // True once consent is given (at once when it was given before), false when the
    // user would not give it. Asks again for as long as the user wants to read the
    // terms; "Exit App" ends the program.
    static QCoro::Task<bool> showAgreementDialog();

private:
    bool m_started = false;
};
