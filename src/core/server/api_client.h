#pragma once

#include "bean/progress_file_bean.h"
#include "bean/send_files_bean.h"

#include <QCoroTask>
#include <QStringList>
#include <QUrl>

#include <variant>

// The client side of the transfer protocol. Every operation turns every failure into
// its result (false, or a message to show); nothing is thrown.
namespace ApiClient {

// Waits for an answer to requests on the short client.
constexpr int shortTimeoutMs = 2000;

// True when the peer answered 200.
QCoro::Task<bool> heartbeat(QString address);
// The sender's batch with its id set to the address asked, or a message to show.
QCoro::Task<std::variant<SendFilesBean, QString>> getSendFiles(QString address);
// Reports a file's status to the first address that takes it; true when one did.
QCoro::Task<bool> syncProgressInfo(QStringList addresses, ProgressFileBean file, bool isReceived);

// Fetches one file of the receiving table into the destination folder, resuming from
// what is already there. The sender's status (200) when the file arrived, 600 when it
// was cancelled, 601 when it was paused, 602 for every failure.
QCoro::Task<std::optional<int>> download(FileBean file, QString address);

// Progress is reported once an answer has brought more than this.
constexpr qint64 progressAfter = 1024 * 1024;
// Files this large or larger are written out with a write-progress poll.
constexpr qint64 writingPhaseFrom = 10 * 1024 * 1024;

// http://address:port/path on the peer.
QUrl peerUrl(const QString &address, const QString &path);
// Every peer listens on 9999; tests run their peers on other ports.
quint16 peerPort();
void setPeerPortForTesting(quint16 port);

} // namespace ApiClient
