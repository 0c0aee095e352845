/*
 * Holds the device-wide transfer flags; updateData derives them from the side and the unfinished
 * count, and each update method emits only on an actual change.
 */
#include "transfer_result_controller.h"

void TransferResultController::updateData(bool isReceiving, int count)
{
    updateIsReceiving(isReceiving);
    // Zero or negative counts reset to 0 with no transfer; a count of 3 gives taskCount 3 and
    // isTransfer true.
    if (count < 1) {
        updateTaskCount(0);
        updateIsTransfer(false);
    } else {
        updateTaskCount(count);
        updateIsTransfer(true);
    }
}

void TransferResultController::updateIsTransfer(bool value)
{
    if (m_isTransfer == value)
        return;
    m_isTransfer = value;
    Q_EMIT isTransferChanged();
}

void TransferResultController::updateTaskCount(int count)
{
    if (m_taskCount == count)
        return;
    m_taskCount = count;
    Q_EMIT taskCountChanged();
}

void TransferResultController::updateIsReceiving(bool value)
{
    if (m_isReceiving == value)
        return;
    m_isReceiving = value;
    Q_EMIT isReceivingChanged();
}
