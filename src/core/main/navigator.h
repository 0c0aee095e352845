#pragma once

#include "main/service_registry.h"

#include <QStringList>

// Route names of the screens; code compares the current route with these.
namespace Routes {
inline const QString splashPage = QStringLiteral("/SplashPage");
inline const QString mainPage = QStringLiteral("/MainPage");
inline const QString sendVideoPage = QStringLiteral("/SendVideoPage");
inline const QString receivedVideoPage = QStringLiteral("/ReceivedVideoPage");
inline const QString selectVideoPage = QStringLiteral("/SelectVideoPage");
inline const QString selectVideoPage1 = QStringLiteral("/SelectVideoPage1");
inline const QString selectVideoPage2 = QStringLiteral("/SelectVideoPage2");
inline const QString connectPage = QStringLiteral("/ConnectPage");
inline const QString notePage = QStringLiteral("/NotePage");
inline const QString settingsPage = QStringLiteral("/SettingsPage");
inline const QString languagePage = QStringLiteral("/LanguagePage");
inline const QString aboutPage = QStringLiteral("/AboutPage");
inline const QString webViewPage = QStringLiteral("/WebViewPage");
} // namespace Routes

// The stack of open screens by route name. Screens and non-screen code navigate through
// it; the shell's view follows its signals. Opening the screen that is already on top
// is ignored.
class Navigator : public Service
{
    Q_OBJECT
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY routesChanged)
    Q_PROPERTY(QStringList routes READ routes NOTIFY routesChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY routesChanged)
public:
    using Service::Service;

    QString currentRoute() const { return m_routes.isEmpty() ? QString() : m_routes.last(); }
    const QStringList &routes() const { return m_routes; }
    bool canPop() const { return m_routes.size() > 1; }

    // Each returns false when the request was ignored.
    Q_INVOKABLE bool pushNamed(const QString &route);
    Q_INVOKABLE bool pushReplacementNamed(const QString &route);
    Q_INVOKABLE bool pop();
    // Pops until the route is on top; false when it is not on the stack.
    Q_INVOKABLE bool popUntil(const QString &route);
    // Starts a new stack holding this route alone.
    Q_INVOKABLE void resetTo(const QString &route);

Q_SIGNALS:
    void pushed(const QString &route);
    void replaced(const QString &route);
    void popped(int count);
    void reset(const QString &route);
    void routesChanged();

private:
    QStringList m_routes;
};
