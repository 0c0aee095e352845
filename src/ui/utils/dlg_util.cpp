/*
 * Implements the request and answer protocol between C++ callers and the QML dialog host. Each
 * awaiting entry point takes a fresh id from nextRequest(), emits its signal and awaits
 * answerOf(). answerOf() suspends on the Answer awaiter until answer() or dismiss() stores a value
 * under that id. A dismissal becomes the entry point's fallback: false for the yes/no dialogs,
 * cancel for the delete dialogs. The remaining methods only emit signals.
 */
#include "dlg_util.h"

#include "ext/applocale_ext.h"
#include "ext/translations.h"
#include "utils/format_util.h"

#include <QJSEngine>

DlgUtil::DlgUtil()
{
    connect(&Translations::instance(), &Translations::languageChanged, this, &DlgUtil::languageChanged);
}

DlgUtil &DlgUtil::instance()
{
    // A function-local static, built on first use; create() hands QML this same object.
    static DlgUtil util;
    return util;
}

DlgUtil *DlgUtil::create(QQmlEngine *, QJSEngine *)
{
    // Keeping C++ ownership stops the QML engine from deleting the process-wide object when it
    // tears down.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void DlgUtil::showToast(const QString &text, ToastStyle style)
{
    Q_EMIT toastRequested(text, style == ToastStyle::success);
}

void DlgUtil::showPlainToast(const QString &text)
{
    Q_EMIT plainToastRequested(text);
}

void DlgUtil::showCustomToast(const QString &text, int level)
{
    // Only level 0 gives the success look; 1, 2 or -3 all give the warning.
    Q_EMIT toastRequested(text, level == 0);
}

QString DlgUtil::agreementParagraph()
{
    const AppLocale locale = LocaleSettings::instance().currentLocale();
    // Chinese and Japanese run the words together and end with their own full stop.
    const bool cjk = locale == AppLocale::zhCn || locale == AppLocale::ja;
    // Example: in English the five pieces are joined by single blanks and end with '.', in Chinese
    // they are joined directly and end with U+3002.
    const QString gap = cjk ? QString() : QStringLiteral(" ");
    const auto html = [](const char *id) {
        // Escaping comes before the <br> replacement, so translated text cannot add markup while
        // its line breaks still show.
        return Translations::text(id).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    const auto link = [&html](const char *href, const char *id) {
        return QStringLiteral("<a href=\"%1\"><b>%2</b></a>").arg(QLatin1String(href), html(id));
    };
    return html("privacy.subtitle") + gap + link("agreement", "privacy.agreement") + gap + html("privacy.and")
        + gap + link("privacy", "privacy.privacy") + (cjk ? QStringLiteral("\u3002") : QStringLiteral("."));
}

QCoro::Task<bool> DlgUtil::showExitConfirmationDialog()
{
    const int id = nextRequest();
    Q_EMIT exitConfirmationRequested(id);
    // Only an answer of exactly 1 counts as yes; a dismissal maps to 0, and any other value is
    // also false.
    co_return co_await answerOf(id, 0) == 1;
}

QCoro::Task<> DlgUtil::showTipDialog(const QString &text)
{
    co_await askTip(text);
}

QCoro::Task<bool> DlgUtil::askTip(const QString &text)
{
    const int id = nextRequest();
    Q_EMIT tipRequested(id, text);
    co_return co_await answerOf(id, 0) == 1;
}

QCoro::Task<int> DlgUtil::showDelFileDialog(bool offersFile)
{
    const int id = nextRequest();
    Q_EMIT delFileRequested(id, offersFile);
    // A dismissed delete dialog yields cancel (0); other values pass through unchanged.
    co_return co_await answerOf(id, cancel);
}

QCoro::Task<int> DlgUtil::showDelTaskDialog(bool offersFile)
{
    const int id = nextRequest();
    Q_EMIT delTaskRequested(id, offersFile);
    co_return co_await answerOf(id, cancel);
}

QCoro::Task<bool> DlgUtil::showDelSelectDialog()
{
    const int id = nextRequest();
    Q_EMIT delSelectRequested(id);
    co_return co_await answerOf(id, 0) == 1;
}

void DlgUtil::showCodeDialog()
{
    Q_EMIT codeDialogRequested();
}

QCoro::Task<bool> DlgUtil::showConnectDialog()
{
    const int id = nextRequest();
    Q_EMIT connectDialogRequested(id);
    co_return co_await answerOf(id, 0) == 1;
}

void DlgUtil::showFileInfoDialog(const FileBean &file)
{
    Q_EMIT fileInfoRequested(file.fileName, file.filePath, Util::formatFileSize(file.fileSize));
}

QCoro::Task<bool> DlgUtil::showAgreementDialog(const QUrl &agreementUrl, const QUrl &privacyUrl)
{
    const int id = nextRequest();
    Q_EMIT agreementRequested(id, agreementUrl, privacyUrl);
    co_return co_await answerOf(id, 0) == 1;
}

QCoro::Task<bool> DlgUtil::showAgreementEnsureDialog()
{
    const int id = nextRequest();
    Q_EMIT agreementEnsureRequested(id);
    co_return co_await answerOf(id, 0) == 1;
}

void DlgUtil::showUpgradeDialog(const UpdateNotice &notice)
{
    Q_EMIT upgradeRequested(notice.description, notice.downloadUrl, notice.forced);
}

void DlgUtil::showLoading(const QString &text)
{
    Q_EMIT loadingRequested(text);
}

void DlgUtil::closeLoading()
{
    Q_EMIT loadingClosed();
}

QCoro::Task<int> DlgUtil::answerOf(int requestId, int whenDismissed)
{
    // The answer is kept by id, so one given before we wait here is not lost.
    const int result = co_await Answer { this, requestId };
    // Maps the -1 sentinel to the caller's fallback; any other value passes through as the dialog
    // sent it.
    co_return result == dismissed ? whenDismissed : result;
}

void DlgUtil::answer(int requestId, int result)
{
    // While an answer for the id is still held, a second one, such as a dismiss after a button
    // press, is ignored.
    if (m_answers.contains(requestId))
        return; // answered already
    m_answers.insert(requestId, result);
    // take() removes the handle, so a waiting coroutine is resumed at most once. When nobody waits
    // yet, the stored value is picked up later by await_ready.
    if (const auto waiting = m_waiting.take(requestId))
        QMetaObject::invokeMethod(
            this, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
    // The resumption is queued, so listeners of answered see the result before the awaiting code
    // continues.
    Q_EMIT answered(requestId, result);
}

void DlgUtil::dismiss(int requestId)
{
    // Goes through answer() with the -1 sentinel, so the once-only rule covers dismissals too.
    answer(requestId, dismissed);
}
