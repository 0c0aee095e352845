#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// What the connect screen and the reconnect dialog do; both only collect the code and
// leave every decision to the connect flow.
class ConnectState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // Connects with the typed text or a remembered code; a success replaces the screen.
    Q_INVOKABLE void clickConnect(const QString &text);
    // The reconnect dialog's button: answers the dialog's request with true once the
    // sender answers; on failure the dialog stays open with the flow's toast.
    Q_INVOKABLE void clickReconnect(int requestId, const QString &text);

    // What a phone keeps of typed or pasted text: ASCII letters and digits only.
    Q_INVOKABLE static QString phoneCode(const QString &text);
    // The picture of a remembered device: "ic_windows", "ic_mac", "ic_ios", "ic_linux"
    // or, for anything else, "ic_android".
    Q_INVOKABLE static QString deviceIcon(const QString &deviceName, const QString &deviceBrand);

private:
    static QCoro::Task<> reconnect(int requestId, QString text);
};
