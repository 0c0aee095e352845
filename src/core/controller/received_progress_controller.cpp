#include "received_progress_controller.h"

void ReceivedProgressController::setProgressFiles(const SendFilesBean &batch)
{
    setIp(batch.id);
    startTable(batch);
}

void ReceivedProgressController::updateWritingProgress(const QString &fileId, double fraction)
{
    m_progressFiles[fileId].writeProgress = fraction;
    restore(fileId);
}

void ReceivedProgressController::cancelDownload(const QString &reason)
{
    const std::shared_ptr<CancelToken> running = m_cancelToken;
    // The new handle is in place before the old download hears of its end, so a
    // download started meanwhile is not touched by this cancellation.
    m_cancelToken = std::make_shared<CancelToken>();
    running->cancel(reason);
}

void ReceivedProgressController::setIp(const QString &ip)
{
    if (m_ip == ip)
        return;
    m_ip = ip;
    Q_EMIT ipChanged();
}
