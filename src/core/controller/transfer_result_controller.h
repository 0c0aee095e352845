#pragma once

#include "main/service_registry.h"

// Whether this device has a transfer running, in which direction, and how many files
// are still unfinished. Both progress tables keep it current; the side that changed
// last wins, since there is one set of flags for the device.
class TransferResultController : public Service
{
    Q_OBJECT
    Q_PROPERTY(bool isTransfer READ isTransfer NOTIFY isTransferChanged)
    Q_PROPERTY(bool isReceiving READ isReceiving NOTIFY isReceivingChanged)
    Q_PROPERTY(int taskCount READ taskCount NOTIFY taskCountChanged)
public:
    using Service::Service;

    bool isTransfer() const { return m_isTransfer; }
    bool isReceiving() const { return m_isReceiving; }
    int taskCount() const { return m_taskCount; }

    void updateData(bool isReceiving, int count);
    void updateIsTransfer(bool value);
    void updateTaskCount(int count);
    void updateIsReceiving(bool value);

Q_SIGNALS:
    void isTransferChanged();
    void isReceivingChanged();
    void taskCountChanged();

private:
    bool m_isTransfer = false;
    bool m_isReceiving = false;
    int m_taskCount = 0;
};
