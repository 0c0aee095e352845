#pragma once

#include "bean/progress_file_bean.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// What the send progress screen does; the screen only draws what the sending table,
// the transfer flags and the connection watch say. One per screen: while it lives it
// starts the automatic closing when the transfer ends and closes the screen when the
// countdown runs out.
class SendVideoState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SendVideoState(QObject *parent = nullptr);

    // Once the screen exists: resets the countdown.
    Q_INVOKABLE void initState();

    // "Total 3 items  1.50 GB  Time Remaining 1 minutes 5 seconds"
    Q_INVOKABLE static QString summary(int fileCount, qint64 totalSize, double remainingTime);

    Q_INVOKABLE void clickPauseVideo(const QString &fileId);
    Q_INVOKABLE void clickResumeVideo(const QString &fileId);
    // Asks first; a file that ended while the question was open stays as it is.
    Q_INVOKABLE void clickDeleteVideo(const QString &fileId);
    Q_INVOKABLE void clickPlayVideo(const QString &path);
    Q_INVOKABLE void clickOpenDir(const QString &path);
    // The receiver must type the code again; this side only shows it.
    Q_INVOKABLE void clickReConnect();
    Q_INVOKABLE void clickBack();
    // The sent records, in this screen's place.
    Q_INVOKABLE void clickComeToNote();

    // Reports the new status to the receiver; the table follows only when it took it.
    static QCoro::Task<> changeStatus(QString fileId, SendStatus status);
    static QCoro::Task<> cancelTask(QString fileId);

private:
    void onTransferChanged();
    void onClosePageChanged();
};
