/*
 * Console version of the user interface: toasts, tips and loading texts go to the orvanta.ui log
 * with a marker, the exit confirmation always completes with true, and closeLoading does nothing.
 */
#include "user_interface.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUi, "orvanta.ui")

void ConsoleUserInterface::showToast(const QString &text, ToastStyle style)
{
    qCInfo(lcUi).noquote() << (style == ToastStyle::success ? "[ok]" : "[!]") << text;
}

QCoro::Task<bool> ConsoleUserInterface::showExitConfirmationDialog()
{
    co_return true;
}

QCoro::Task<> ConsoleUserInterface::showTipDialog(const QString &text)
{
    qCInfo(lcUi).noquote() << "[!]" << text;
    co_return;
}

void ConsoleUserInterface::showLoading(const QString &text)
{
    qCInfo(lcUi).noquote() << "..." << text;
}

void ConsoleUserInterface::closeLoading() { }
