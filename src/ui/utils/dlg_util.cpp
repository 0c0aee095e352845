#include "dlg_util.h"

#include <QCoroSignal>
#include <QJSEngine>

DlgUtil &DlgUtil::instance()
{
    static DlgUtil util;
    return util;
}

DlgUtil *DlgUtil::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void DlgUtil::showToast(const QString &text, ToastStyle style)
{
    Q_EMIT toastRequested(text, style == ToastStyle::success);
}

QCoro::Task<bool> DlgUtil::showExitConfirmationDialog()
{
    const int id = m_nextRequest++;
    Q_EMIT exitConfirmationRequested(id);
    co_return co_await answerOf(id);
}

QCoro::Task<> DlgUtil::showTipDialog(const QString &text)
{
    const int id = m_nextRequest++;
    Q_EMIT tipRequested(id, text);
    co_await answerOf(id);
}

void DlgUtil::showLoading(const QString &text)
{
    Q_EMIT loadingRequested(text);
}

void DlgUtil::closeLoading()
{
    Q_EMIT loadingClosed();
}

QCoro::Task<bool> DlgUtil::answerOf(int requestId)
{
    // The answer is kept by id, so one given before we wait here is not lost.
    while (!m_answers.contains(requestId))
        co_await qCoro(this, &DlgUtil::answered);
    co_return m_answers.take(requestId);
}

void DlgUtil::answer(int requestId, bool result)
{
    m_answers.insert(requestId, result);
    Q_EMIT answered(requestId, result);
}
