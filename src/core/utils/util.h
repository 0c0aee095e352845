#pragma once

#include <QString>

#include <exception>
#include <optional>

// Operations that several parts of the program share.
namespace Util {

// Appends one entry to the log file; the entry ends with an empty line.
void writeLog(const QString &text);
// Appends "<tag> Error: <error>\nStack Trace: <stackTrace>" to the log file.
void writeException(const QString &tag, const QString &error, const QString &stackTrace);
void writeException(const QString &tag, const std::exception_ptr &error);

// True on desktop operating systems, false on phones. Computed once.
bool checkPlatformIsDesktop();
bool isDesktop();
// Lets tests and the ORVANTA_LAYOUT variable choose the layout on this machine.
void overrideIsDesktop(std::optional<bool> value);

// Tells a typed address from a typed pairing code: true when the text has exactly four
// parts separated by dots, whatever the parts are.
bool checkIp(const QString &text);

// True unless the platform says the device has no connection at all. It does not tell
// whether a peer can be reached.
bool isNetConnected();

} // namespace Util
