#pragma once


#include <QObject>

// The receiver's download loop.
namespace Download {

// Tells when the loop has stopped, for front ends that end with it.
class LoopEvents : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void stopped();
};
LoopEvents &loopEvents();


// Starts fetching the unfinished files of the receiving table, one after another.
void startDownload();
bool isRunning();

} // namespace Download
