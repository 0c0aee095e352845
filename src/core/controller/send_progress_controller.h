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

    // Starts a new table for a receiver: its name is the batch's deviceName.
    void setProgressFiles(const SendFilesBean &batch, const QStringList &receiverAddresses);
    // On the sender every progress report also sets the status: finish at 1.0, else
    // sending.
    void updateProgress(const QString &fileId, double value, std::optional<double> speed = std::nullopt) override;
    // Moves the address to the front of the list.
    void sortIpAddress(const QString &address);

Q_SIGNALS:
    void ipListChanged();

protected:
    bool isReceivingSide() const override { return false; }

private:
    void setIpList(const QStringList &list);

    QStringList m_ipList;
};
