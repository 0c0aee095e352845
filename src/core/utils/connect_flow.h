#pragma once

#include <QCoroTask>
#include <QString>

// Turns what the receiving user typed into a running transfer: resolve the code, refuse
// empty input and the own code, ask the sender for its batch, remember the code, start
// the receiving table and the download loop. What the user must be told goes through
// the platform's toast; a success replaces the current screen by the receiving one.
namespace ConnectFlow {

enum class Outcome { empty, ownCode, noFiles, refused, connected };

struct Result
{
    Outcome outcome;
    // The sender's address the text resolved to.
    QString address;
};

// The address a code or a typed address stands for.
QString addressOf(const QString &text);

QCoro::Task<Result> connect(QString text);

// The reconnect dialog's check: is anybody answering at what the user typed (taken as
// typed, not upper-cased)? On success the download loop goes on with the batch's own
// sender address. True when the dialog may close.
QCoro::Task<bool> reconnect(QString text);

} // namespace ConnectFlow
