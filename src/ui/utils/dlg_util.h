#pragma once

#include "platform/user_interface.h"

#include <QHash>
#include <QObject>
#include <QQmlEngine>

// The one entry point of the app's dialogs and toasts. C++ asks and awaits; the
// dialog host in QML shows the dialog and answers by request id.
class DlgUtil : public QObject, public UserInterface
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static DlgUtil &instance();
    static DlgUtil *create(QQmlEngine *, QJSEngine *);

    void showToast(const QString &text, ToastStyle style) override;
    QCoro::Task<bool> showExitConfirmationDialog() override;
    QCoro::Task<> showTipDialog(const QString &text) override;
    void showLoading(const QString &text) override;
    void closeLoading() override;

    // Called by the dialog host when the user answered (or dismissed: false).
    Q_INVOKABLE void answer(int requestId, bool result);

Q_SIGNALS:
    void exitConfirmationRequested(int requestId);
    void tipRequested(int requestId, const QString &text);
    void toastRequested(const QString &text, bool success);
    void loadingRequested(const QString &text);
    void loadingClosed();
    void answered(int requestId, bool result);

private:
    QCoro::Task<bool> answerOf(int requestId);

    // Only instance() makes one: QML must get the same object, not a copy of its own.
    DlgUtil() = default;
    int m_nextRequest = 1;
    QHash<int, bool> m_answers;
};
