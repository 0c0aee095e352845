#pragma once

#include "bean/send_files_bean.h"
#include "main/service_registry.h"

#include <QCoroTask>

// This device's own identity and the batch of files it offers to a receiver. The batch
// lives in memory only: it survives screens and transfers and ends with the program.
class SendFilesController : public Service
{
    Q_OBJECT
    Q_PROPERTY(SendFilesBean sendFilesBean READ sendFilesBean NOTIFY sendFilesBeanChanged)
public:
    using Service::Service;

    const SendFilesBean &sendFilesBean() const { return m_bean; }

    // Starts a fresh batch that already carries the device name if it is known.
    void onInit() override;
    // Learns the device's name and kind from the platform.
    QCoro::Task<> initDeviceId();
    // Sets the advertised address and whether it is a Wi-Fi one; always notifies.
    void updateId(const QString &address, bool isWifi);
    // Puts new files in front of the batch; a path already there moves to the front.
    // Says so in a toast when nothing new came in.
    void addFiles(const QList<FileBean> &files);
    // Removes the file with the same path; always notifies.
    void removeFile(const FileBean &file);

    // The device name, once initDeviceId has run; "" before.
    static QString deviceName();

Q_SIGNALS:
    void sendFilesBeanChanged();

protected:
    // Notifies after an in-place change of the batch.
    void refresh() { Q_EMIT sendFilesBeanChanged(); }
    SendFilesBean m_bean;
};
