#pragma once

#include "controller/log_controller.h"

#include <QFile>

// The whole support log as it is on disk now.
inline QByteArray readLog()
{
    QFile file(LogController::getLogFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
