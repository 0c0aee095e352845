/*
 * Holds one file's transfer state next to its FileBean, exposed to Qt's meta-object system as a
 * gadget.
 */
#pragma once

#include "bean/file_bean.h"
#include "bean/send_status.h"

// The progress of one file in a progress table. Never encoded.
struct ProgressFileBean
{
    Q_GADGET
    Q_PROPERTY(FileBean fileBean MEMBER fileBean)
    Q_PROPERTY(Transfer::SendStatus sendStatus MEMBER sendStatus)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(double writeProgress MEMBER writeProgress)
    Q_PROPERTY(double speed MEMBER speed)
public:
    FileBean fileBean;
    SendStatus sendStatus = SendStatus::idle;
    double progress = 0.0;
    double writeProgress = 0.0;
    double speed = 0.0;

    QString toString() const;

    // Compares every member, so a change in status or in any of the three numbers makes two
    // entries differ.
    friend bool operator==(const ProgressFileBean &, const ProgressFileBean &) = default;
};

Q_DECLARE_METATYPE(ProgressFileBean)
