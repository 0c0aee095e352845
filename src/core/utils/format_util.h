#pragma once

#include "bean/file_bean.h"

#include <QString>

// Formatting and file-kind tests shared by the screens and the command line.
namespace Util {

// "1.50 GB", "1.00 MB", "1.00 KB", or "1023 B " (with its trailing blank).
QString formatFileSize(qint64 size);
// The time left in words of the current language: "1 hours 1 minutes 1 seconds".
QString formatDuration(double seconds);
// "hh:mm:ss", hours not limited to two digits.
QString formatDuration2(qint64 seconds);
// The extension without its dot, in lower case; "" when there is none.
QString guestFormat(const QString &path);
bool isVideo(const QString &path);
bool isAudio(const QString &path);

// A file chosen on this device, described for the batch.
FileBean fileBeanForPath(const QString &path);

} // namespace Util
