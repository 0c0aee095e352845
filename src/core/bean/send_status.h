#pragma once

#include <QObject>
#include <QString>

namespace Transfer {
Q_NAMESPACE

// The state of one file transfer. Unfinished: idle, sending, pause, writing.
enum class SendStatus { idle, sending, pause, cancel, finish, fail, writing };
Q_ENUM_NS(SendStatus)

} // namespace Transfer

using Transfer::SendStatus;

namespace SendStatusText {
// The wire name of a status ("idle", "sending", ...).
QString transString(SendStatus status);
// The status with exactly this wire name (case-sensitive); idle for any other text.
SendStatus fromString(QStringView text);
} // namespace SendStatusText

// idle, sending, pause and writing: the file still needs work.
bool isUnfinished(SendStatus status);
// Every status but cancel and fail takes part in a table's averages and estimates.
bool isCountedInTotals(SendStatus status);
