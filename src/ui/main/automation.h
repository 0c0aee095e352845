#pragma once

#include <QCoroTask>
#include <QLocalServer>
#include <QObject>

#include <memory>

class QLocalSocket;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

// Lets an end-to-end test drive the real screens the way a person does. Off unless the
// environment variable ORVANTA_AUTOMATION names a local socket path; the app then
// listens there for one command a line and answers each with "ok [value]" or
// "error <why>":
//   click NAME            clicks the middle of the visible item of that object name
//   type NAME TEXT        gives the item the keyboard focus and types the text
//   key NAME KEY          presses Return, Escape or Tab in it
//   drop PATH...          drops files onto the select screen, as from a file manager
//   text NAME             answers the item's text
//   wait NAME             waits until an item of that name is visible
//   wait-text TEXT        waits until a visible item shows exactly this text
//   wait-route ROUTE      waits until the screen of this route name is on top
//   wait-gone NAME        waits until no item of that name is visible
// Waits give up after 30 seconds.
class Automation : public QObject
{
    Q_OBJECT
public:
    Automation(QQmlApplicationEngine &engine, const QString &socketPath);
    ~Automation() override;

    // Starts the hook when the environment asks for it.
    static void installFromEnvironment(QQmlApplicationEngine &engine);

private:
    QCoro::Task<> serve(QLocalSocket *socket);
    QCoro::Task<QByteArray> run(QString line);
    QQuickWindow *window() const;
    QQuickItem *findVisible(const QString &name) const;
    QString anyVisibleText(const QString &text) const;
    bool stackSettled() const;
    void clickItem(QQuickItem *item);

    QQmlApplicationEngine &m_engine;
    QLocalServer m_server;
};
