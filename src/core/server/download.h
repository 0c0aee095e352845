#pragma once

// The receiver's download loop.
namespace Download {

// Starts fetching the unfinished files of the receiving table, one after another.
void startDownload();
bool isRunning();

} // namespace Download
