#pragma once

#include "bean/file_bean.h"
#include "platform/user_interface.h"
#include "platform/web_service.h"

#include <QHash>

#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <coroutine>

// The one entry point of the app's dialogs and toasts. C++ asks and awaits; the
// dialog host in QML shows the dialog and answers by request id, with a value or
// dismissed (close icon, a tap outside, the back action). Each entry point turns a
// dismissal into its own default.
class DlgUtil : public QObject, public UserInterface
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString agreementParagraph READ agreementParagraph NOTIFY languageChanged)
public:
    // Results of the two delete dialogs. A dismissed one is a cancel: the send screen
    // cancels its task on anything but cancel, so a tap outside must leave it running.
    enum DeleteChoice { cancel = 0, deleteRecord = 1, deleteRecordAndFile = 2 };
    Q_ENUM(DeleteChoice)

    static DlgUtil &instance();
    static DlgUtil *create(QQmlEngine *, QJSEngine *);

    void showToast(const QString &text, ToastStyle style) override;
    void showPlainToast(const QString &text) override;
    QCoro::Task<bool> showExitConfirmationDialog() override;
    QCoro::Task<> showTipDialog(const QString &text) override;
    void showLoading(const QString &text) override;
    void closeLoading() override;

    // True for "Got it", false when closed otherwise.
    QCoro::Task<bool> askTip(const QString &text);
    // The delete dialogs; their QML is part of the screens that use them.
    QCoro::Task<int> showDelFileDialog(bool offersFile);
    QCoro::Task<int> showDelTaskDialog(bool offersFile);
    // True only for Confirm: the user wants a file out of the batch.
    QCoro::Task<bool> showDelSelectDialog();
    // The pairing code again, with its copy button; nothing to answer.
    void showCodeDialog();
    // The receiver types the code again after a lost connection: true once the sender
    // answered, false when the dialog was closed without that.
    QCoro::Task<bool> showConnectDialog();
    // Name, path and size of a history record; nothing to answer.
    void showFileInfoDialog(const FileBean &file);
    // The phone's consent: true for "Agree", false for "Decline".
    QCoro::Task<bool> showAgreementDialog(const QUrl &agreementUrl, const QUrl &privacyUrl);
    // After a decline: true for "View Agreement", false for "Exit App".
    QCoro::Task<bool> showAgreementEnsureDialog();

    // The toast of every screen: level 0 is the success look, anything else a warning.
    Q_INVOKABLE void showCustomToast(const QString &text, int level = 1);
    // The consent paragraph with its two links ("agreement", "privacy") as rich text,
    // joined the way the current language writes a sentence.
    static QString agreementParagraph();

    // An update the user may take; the dialog comes with the web service.
    void showUpgradeDialog(const UpdateNotice &notice);

    // Called by the dialog host: the dialog closed with a value, or without one.
    Q_INVOKABLE void answer(int requestId, int result);
    Q_INVOKABLE void dismiss(int requestId);

Q_SIGNALS:
    void exitConfirmationRequested(int requestId);
    void tipRequested(int requestId, const QString &text);
    void delFileRequested(int requestId, bool offersFile);
    void delTaskRequested(int requestId, bool offersFile);
    void delSelectRequested(int requestId);
    void codeDialogRequested();
    void connectDialogRequested(int requestId);
    void fileInfoRequested(const QString &fileName, const QString &filePath, const QString &sizeText);
    void agreementRequested(int requestId, const QUrl &agreementUrl, const QUrl &privacyUrl);
    void agreementEnsureRequested(int requestId);
    void upgradeRequested(const QString &description, const QUrl &downloadUrl, bool forced);
    void toastRequested(const QString &text, bool success);
    void plainToastRequested(const QString &text);
    void loadingRequested(const QString &text);
    void loadingClosed();
    void answered(int requestId, int result);
    void languageChanged();

private:
    static constexpr int dismissed = -1;

    int nextRequest() { return m_nextRequest++; }
    // The value the dialog closed with, or the fallback when it was dismissed.
    QCoro::Task<int> answerOf(int requestId, int whenDismissed);

    // Waits for one request's answer. The waiting coroutine is resumed on the next turn
    // of the event loop, never inside the dialog's own handler.
    struct Answer
    {
        DlgUtil *util;
        int requestId;
        bool await_ready() const { return util->m_answers.contains(requestId); }
        void await_suspend(std::coroutine_handle<> waiting) { util->m_waiting.insert(requestId, waiting); }
        int await_resume() { return util->m_answers.take(requestId); }
    };

    // Only instance() makes one: QML must get the same object, not a copy of its own.
    DlgUtil();
    int m_nextRequest = 1;
    QHash<int, int> m_answers;
    QHash<int, std::coroutine_handle<>> m_waiting;
};
