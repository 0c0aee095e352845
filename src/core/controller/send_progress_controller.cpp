/*
 * Sender-side table that keeps the receiver's addresses next to the shared progress table.
 */
#include "send_progress_controller.h"

void SendProgressController::setProgressFiles(const SendFilesBean &batch, const QStringList &receiverAddresses)
{
    setIpList(receiverAddresses);
    startTable(batch);
}

void SendProgressController::updateProgress(const QString &fileId, double value, std::optional<double> speed)
{
    ProgressTableController::updateProgress(fileId, value, speed);
    // Runs after the base update; a value of 1.0 or more marks the file finished, and restore then
    // announces the new status.
    m_progressFiles[fileId].sendStatus = value >= 1.0 ? SendStatus::finish : SendStatus::sending;
    restore(fileId);
}

void SendProgressController::sortIpAddress(const QString &address)
{
    // An empty list or an address already first changes nothing; an address not yet listed is
    // still prepended, which lengthens the list.
    if (m_ipList.isEmpty() || m_ipList.first() == address)
        return;
    QStringList list = m_ipList;
    list.removeOne(address);
    list.prepend(address);
    setIpList(list);
}

void SendProgressController::setIpList(const QStringList &list)
{
    if (m_ipList == list)
        return;
    m_ipList = list;
    Q_EMIT ipListChanged();
}
