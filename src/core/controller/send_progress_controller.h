#pragma once

#include "controller/progress_table_controller.h"

#include <QStringList>

// The sender's progress table: the batch a receiver is fetching from this device.
class SendProgressController : public ProgressTableController
{
    Q_OBJECT
    Q_PROPERTY(QStringList ipList READ ipList NOTIFY ipListChanged)
public:
    using ProgressTableController::ProgressTableController;

    // The receiver's addresses; the one that last took a progress report comes first.
    const QStringList &ipList() const { return m_ipList; }

Q_SIGNALS:
    void ipListChanged();

protected:
    void setIpList(const QStringList &list);

private:
    QStringList m_ipList;
};
