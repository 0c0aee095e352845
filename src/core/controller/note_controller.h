#pragma once

#include "bean/file_bean.h"
#include "main/service_registry.h"

#include <QList>

// The history of sent and received files, newest first, each list kept in the store.
class NoteController : public Service
{
    Q_OBJECT
    Q_PROPERTY(QList<FileBean> receivedFiles READ receivedFiles NOTIFY receivedFilesChanged)
    Q_PROPERTY(QList<FileBean> sendFiles READ sendFiles NOTIFY sendFilesChanged)
    Q_PROPERTY(bool isReceivedTab READ isReceivedTab NOTIFY isReceivedTabChanged)
public:
    using Service::Service;

    // Loads both lists from the store.
    void onInit() override;

    const QList<FileBean> &receivedFiles() const { return m_receivedFiles; }
    const QList<FileBean> &sendFiles() const { return m_sendFiles; }
    bool isReceivedTab() const { return m_isReceivedTab; }

Q_SIGNALS:
    void receivedFilesChanged();
    void sendFilesChanged();
    void isReceivedTabChanged();

protected:
    QList<FileBean> m_receivedFiles;
    QList<FileBean> m_sendFiles;
    bool m_isReceivedTab = true;
};
