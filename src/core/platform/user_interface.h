#pragma once

#include <QCoroTask>
#include <QString>

enum class ToastStyle { warning, success };

// How the core reaches the user without knowing about screens: the app implements it
// with its toast and dialogs, the command line prints, tests record.
class UserInterface
{
public:
    virtual ~UserInterface() = default;
    virtual void showToast(const QString &text, ToastStyle style) = 0;
    // True only when the user confirmed; a dismissed dialog is false.
    virtual QCoro::Task<bool> showExitConfirmationDialog() = 0;
    // A message with one button; completes when it is closed.
    virtual QCoro::Task<> showTipDialog(const QString &text) = 0;
    // Covers the screen with a busy indicator and a text until closeLoading, so the
    // user cannot start a second request meanwhile.
    virtual void showLoading(const QString &text) = 0;
    virtual void closeLoading() = 0;
    // The plain toast for messages the maker's web service sends back.
    virtual void showPlainToast(const QString &text) { showToast(text, ToastStyle::warning); }
};

// Used where no front end installed its own: says everything on the console.
class ConsoleUserInterface : public UserInterface
{
public:
    void showToast(const QString &text, ToastStyle style) override;
    QCoro::Task<bool> showExitConfirmationDialog() override;
    QCoro::Task<> showTipDialog(const QString &text) override;
    void showLoading(const QString &text) override;
    void closeLoading() override;
};
