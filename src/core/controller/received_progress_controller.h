#pragma once

#include "controller/progress_table_controller.h"

// The receiver's progress table: the batch it is downloading from one sender.
class ReceivedProgressController : public ProgressTableController
{
    Q_OBJECT
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)
public:
    using ProgressTableController::ProgressTableController;

    // The sender's address: every download and progress report goes there.
    QString ip() const { return m_ip; }

Q_SIGNALS:
    void ipChanged();

protected:
    void setIp(const QString &ip);

private:
    QString m_ip;
};
