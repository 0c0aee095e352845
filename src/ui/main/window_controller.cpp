/*
 * Manages the single desktop window. prepare stores the window, raises the close guard and shows
 * it. The close button goes through onWindowClose, which starts closeWindow as a coroutine.
 * closeWindow asks for confirmation while a transfer runs, lowers the guard, closes the window on
 * a later turn of the event loop and pops the navigator.
 */
#include "window_controller.h"

#include "controller/transfer_result_controller.h"
#include "main/navigator.h"
#include "platform/platform.h"
#include "platform/user_interface.h"
#include "utils/guard.h"

#include <QCursor>
#include <QGuiApplication>
#include <QJSEngine>
#include <QScreen>

WindowController &WindowController::instance()
{
    static WindowController controller;
    return controller;
}

WindowController *WindowController::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void WindowController::prepare(QWindow *window)
{
    m_window = window;
    // Raised before the window is shown, so preventClose stays true from the start until
    // closeWindow lowers it.
    setPreventClose(true);
    window->setMinimumSize(QSize(width, height));
    window->resize(width, height);

    // Falls back to the primary screen when the pointer is on no screen; with neither, the window
    // keeps Qt's placement.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        window->setScreen(screen);
        const QRect area = screen->availableGeometry();
        // Example: an available area centred at (960, 540) puts the window's top-left corner at
        // (360, 140).
        window->setPosition(area.center() - QPoint(width / 2, height / 2));
    }
    window->setWindowStates(Qt::WindowNoState);
    window->show();
    window->requestActivate();
}

void WindowController::setPreventClose(bool value)
{
    if (m_preventClose == value)
        return;
    m_preventClose = value;
    Q_EMIT preventCloseChanged();
}

void WindowController::onWindowClose()
{
    Guard::spawn(closeWindow());
}

QCoro::Task<> WindowController::closeWindow()
{
    if (ServiceRegistry::find<TransferResultController>().isTransfer()) {
        const bool confirmed = co_await Platform::ui().showExitConfirmationDialog();
        // Declining leaves preventClose true and the window open.
        if (!confirmed)
            co_return;
    }
    setPreventClose(false);
    // We may still be inside the window's own close event, which ignores a nested close.
    if (m_window)
        QMetaObject::invokeMethod(m_window, &QWindow::close, Qt::QueuedConnection);
    // The pop runs even when m_window no longer exists.
    ServiceRegistry::find<Navigator>().pop();
}
