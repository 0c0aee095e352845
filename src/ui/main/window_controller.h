#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QQmlEngine>

// The desktop window: its size rules, its placement and what its close button does.
class WindowController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool preventClose READ preventClose WRITE setPreventClose NOTIFY preventCloseChanged)
public:
    static constexpr int width = 1200;
    static constexpr int height = 800;

    static WindowController &instance();
    static WindowController *create(QQmlEngine *, QJSEngine *);

    // Applies the window options and shows the window, centred on the screen that
    // holds the pointer, restored to normal, focused.
    void prepare(QWindow *window);
    QWindow *window() const { return m_window; }

    bool preventClose() const { return m_preventClose; }
    void setPreventClose(bool value);

    // The close button: with a transfer running, closes only after the user confirmed.
    Q_INVOKABLE void onWindowClose();
    QCoro::Task<> closeWindow();

Q_SIGNALS:
    void preventCloseChanged();

private:
    // Only instance() makes one: QML must get the same object, not a copy of its own.
    WindowController() = default;
    QPointer<QWindow> m_window;
    bool m_preventClose = false;
};
