#pragma once

#include "controller/cancel_token.h"
#include "controller/progress_table_controller.h"

#include <memory>

// The receiver's progress table: the batch it is downloading from one sender, and the
// cancellation handle of the download that is running.
class ReceivedProgressController : public ProgressTableController
{
    Q_OBJECT
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)
public:
    using ProgressTableController::ProgressTableController;

    // The sender's address: every download and progress report goes there.
    QString ip() const { return m_ip; }
    // The handle the next download runs under.
    std::shared_ptr<CancelToken> cancelToken() const { return m_cancelToken; }

    // Starts a new table for a sender's batch, whose id is the sender's address.
    void setProgressFiles(const SendFilesBean &batch);
    // The fraction of the file already on disk while it is being written.
    void updateWritingProgress(const QString &fileId, double fraction);
    // Ends the running download with the reason and arms a fresh handle.
    void cancelDownload(const QString &reason);

Q_SIGNALS:
    void ipChanged();

protected:
    bool isReceivingSide() const override { return true; }

private:
    void setIp(const QString &ip);

    QString m_ip;
    std::shared_ptr<CancelToken> m_cancelToken = std::make_shared<CancelToken>();
};
