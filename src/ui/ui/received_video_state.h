#pragma once

#include "bean/progress_file_bean.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// What the receive progress screen does; the screen only draws what the receiving
// table, the transfer flags and the connection watch say. One per screen: while it
// lives it starts the automatic closing when the transfer ends and closes the screen
// when the countdown runs out.
class ReceivedVideoState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ReceivedVideoState(QObject *parent = nullptr);

    // Once the screen exists: resets the countdown.
    Q_INVOKABLE void initState();

    // "Total 3 items  1.50 GB  Time Remaining 1 minutes 5 seconds"
    Q_INVOKABLE static QString summary(int fileCount, qint64 totalSize, double remainingTime);

    Q_INVOKABLE void clickPauseVideo(const QString &fileId);
    Q_INVOKABLE void clickResumeVideo(const QString &fileId);
    // Asks first, offering to delete what was saved; a file that ended while the
    // question was open keeps its status.
    Q_INVOKABLE void clickDeleteVideo(const QString &fileId);
    // The received record's copy when there is one, else the batch's own path.
    Q_INVOKABLE void clickPlayVideo(const QString &fileId);
    Q_INVOKABLE void clickOpenDir(const QString &fileId);
    Q_INVOKABLE void clickReConnect();
    Q_INVOKABLE void clickBack();
    // The received records, in this screen's place.
    Q_INVOKABLE void clickComeToNote();

    static QCoro::Task<> pause(QString fileId);
    static QCoro::Task<> resume(QString fileId);
    static QCoro::Task<> cancelTask(QString fileId);

private:
    void onTransferChanged();
    void onClosePageChanged();
};
