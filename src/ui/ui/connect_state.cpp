/*
 * Implements the connect screen's actions. The connect and reconnect buttons hand their text to
 * ConnectFlow in coroutines started through Guard::spawn, so the QML call returns at once.
 * phoneCode and deviceIcon are pure helpers.
 */
#include "connect_state.h"

#include "utils/connect_flow.h"
#include "utils/dlg_util.h"
#include "utils/guard.h"

void ConnectState::clickConnect(const QString &text)
{
    // The lambda takes the text by value so the coroutine owns a copy after clickConnect has
    // returned and its reference parameter is gone.
    Guard::spawn(
        [](QString typed) -> QCoro::Task<> { co_await ConnectFlow::connect(std::move(typed)); }(text));
}

void ConnectState::clickReconnect(int requestId, const QString &text)
{
    Guard::spawn(reconnect(requestId, text));
}

QCoro::Task<> ConnectState::reconnect(int requestId, QString text)
{
    // The text is held by value here for the same reason. The dialog's request is answered with 1
    // only when the flow reports true; otherwise it is left unanswered.
    const bool answered = co_await ConnectFlow::reconnect(std::move(text));
    if (answered)
        DlgUtil::instance().answer(requestId, 1);
}

QString ConnectState::phoneCode(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    // Only the three ASCII ranges pass, so "ab-12 é" becomes "ab12".
    for (const QChar c : text) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            kept.append(c);
    }
    return kept;
}

QString ConnectState::deviceIcon(const QString &deviceName, const QString &deviceBrand)
{
    if (deviceBrand == QLatin1String("windows"))
        return QStringLiteral("ic_windows");
    if (deviceBrand == QLatin1String("mac"))
        return QStringLiteral("ic_mac");
    // The checks run in order: a name starting with "iPhone" gives the iOS picture unless the
    // brand is "windows" or "mac".
    if (deviceBrand == QLatin1String("ios") || deviceName.startsWith(QLatin1String("iPhone")))
        return QStringLiteral("ic_ios");
    // Without its own row a Linux computer would be drawn as an Android phone.
    if (deviceBrand == QLatin1String("linux"))
        return QStringLiteral("ic_linux");
    return QStringLiteral("ic_android");
}
