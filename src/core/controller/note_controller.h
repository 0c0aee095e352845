#pragma once

#include "bean/file_bean.h"
#include "main/service_registry.h"

#include <QList>

// The history of sent and received files, newest first, each list kept whole in the
// store under its own key after every change.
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

    // Records a finished file, stamped with the time of now, at the front of its list.
    void addNote(const FileBean &bean, bool isReceived);
    // Removes the first record equal to the bean (same path).
    void delNote(const FileBean &bean, bool isReceived);
    // The newest received record with the bean's file id, else the bean itself.
    FileBean findNote(const FileBean &bean) const;
    void clear(bool isReceived);
    void updateTab(bool isReceived);

Q_SIGNALS:
    void receivedFilesChanged();
    void sendFilesChanged();
    void isReceivedTabChanged();

private:
    QList<FileBean> &list(bool isReceived) { return isReceived ? m_receivedFiles : m_sendFiles; }
    void changed(bool isReceived);

    QList<FileBean> m_receivedFiles;
    QList<FileBean> m_sendFiles;
    bool m_isReceivedTab = true;
};
