#pragma once

#include "bean/file_bean.h"

#include <QString>

#include <optional>

// Where received files go, and under which names.
namespace DownloadPaths {

// The folder every received file goes into, created when missing: the Downloads folder,
// else HOMEPATH/Downloads, else HOMEPATH; or the folder chosen with setDestination.
QString getDefaultDestinationDirectory();
// Lets the command line (--to) and tests choose the folder.
void setDestination(std::optional<QString> folder);

// A batch's file name as a plain name of this folder: only its last component, with a
// safe stand-in for names that could escape the folder or confuse a file system.
QString safeFileName(const QString &batchName);
// The destination folder joined with the file's safe name.
QString getDspFilePath(const QString &batchName);
// Where the received beginning of a file is kept until it is complete. Named after the
// file's id, so another file of the same name is never appended to.
QString partialFilePath(const FileBean &file);
// The destination path of the name, or "name (1).ext", "name (2).ext", ... when taken.
QString freeFinalPath(const QString &batchName);

// Free bytes on the volume that holds the destination folder; none when unknown.
std::optional<qint64> availableSpace();

} // namespace DownloadPaths
