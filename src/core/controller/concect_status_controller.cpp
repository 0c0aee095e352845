#include "concect_status_controller.h"

#include "controller/received_progress_controller.h"
#include "controller/send_progress_controller.h"
#include "controller/transfer_result_controller.h"
#include "platform/platform.h"
#include "server/api_client.h"
#include "utils/guard.h"

#include <QPointer>
#include <QStringList>

namespace {
// The receiver fetches from the one sender address of its batch; the sender reaches
// the receiver on any of the addresses it announced, the last one that worked first.
QStringList peerAddresses()
{
    if (ServiceRegistry::find<TransferResultController>().isReceiving())
        return { ServiceRegistry::find<ReceivedProgressController>().ip() };
    return ServiceRegistry::find<SendProgressController>().ipList();
}

QCoro::Task<bool> anyAnswers(QStringList addresses)
{
    for (const QString &address : addresses) {
        const bool answered = co_await ApiClient::heartbeat(address);
        if (answered)
            co_return true;
    }
    co_return false;
}
} // namespace

void ConnectStatusController::init()
{
    disconnect(m_transferWatch);
    disconnect(m_connectivityWatch);
    m_transferWatch = connect(&ServiceRegistry::find<TransferResultController>(),
        &TransferResultController::isTransferChanged, this, &ConnectStatusController::startPass);
    m_connectivityWatch = connect(&Platform::network(), &NetworkInfo::connectivityChanged, this,
        &ConnectStatusController::onConnectivityChanged);
}

QCoro::Task<> ConnectStatusController::updateShowReConnect()
{
    if (!ServiceRegistry::find<TransferResultController>().isTransfer()) {
        setShowReConnect(false);
        co_return;
    }
    // The program may end, and the service with it, while a heartbeat waits.
    const QPointer<ConnectStatusController> self(this);
    const bool answered = co_await anyAnswers(peerAddresses());
    if (self)
        self->setShowReConnect(!answered);
}

void ConnectStatusController::onConnectivityChanged(NetworkInfo::ConnectionKind kind)
{
    if (m_lastConnectivity == kind)
        return;
    m_lastConnectivity = kind;
    startPass();
}

void ConnectStatusController::startPass()
{
    Guard::spawn(updateShowReConnect());
}

void ConnectStatusController::setShowReConnect(bool value)
{
    if (m_showReConnect == value)
        return;
    m_showReConnect = value;
    Q_EMIT showReConnectChanged();
}
