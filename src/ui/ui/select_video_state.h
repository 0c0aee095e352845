#pragma once

#include "bean/file_bean.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

// What the select-files screens do with the batch and the pairing code; the screens
// only draw. The batch itself lives in SendFilesController and outlives the screens.
class SelectVideoState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The pairing code of the advertised address; "" while there is none.
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    // Whether the advertised address is a Wi-Fi one.
    Q_PROPERTY(bool isWifi READ isWifi NOTIFY codeChanged)
    // The picker's filter: the audio and video extensions the program sends.
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)
    // Whether the device knows any local address: the network choice shows only then.
    Q_PROPERTY(bool hasAddresses READ hasAddresses NOTIFY addressesChanged)
public:
    explicit SelectVideoState(QObject *parent = nullptr);

    QString code() const;
    bool isWifi() const;
    bool hasAddresses() const;
    static QStringList nameFilters();

    // Files chosen in the desktop picker: one that vanished meanwhile drops the pick.
    Q_INVOKABLE void addPicked(const QList<QUrl> &urls);
    // Files chosen in the phone's picker, behind the loading dialog; one that vanished
    // is skipped alone.
    Q_INVOKABLE void addPickedOnPhone(const QList<QUrl> &urls);
    // Files dropped onto the window: unsupported kinds are counted in one toast,
    // folders and vanished files are skipped.
    Q_INVOKABLE void dropVideo(const QList<QUrl> &urls);
    Q_INVOKABLE void clickPlayVideo(const QString &path);
    // Asks first; the batch loses the file only on Confirm.
    Q_INVOKABLE void clickDeleteVideo(const QString &path);
    Q_INVOKABLE void clickCopyCode();
    Q_INVOKABLE void clickSwitchIp();
    // Phone step 1 to step 2, only with a network.
    Q_INVOKABLE void clickConnectDevice();

    // The three ways a FileBean is made, one per source.
    static FileBean fromPicker(const QString &path);
    static FileBean fromDrop(const QString &path);
    static FileBean fromPhonePicker(const QString &path);

    QCoro::Task<> deleteVideo(QString path);
    QCoro::Task<> addOnPhone(QList<QUrl> urls);

Q_SIGNALS:
    void codeChanged();
    void addressesChanged();
};
