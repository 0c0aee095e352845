#pragma once

#include <QString>

// The paths of the transfer protocol, the same on every device.
namespace ApiPaths {
inline const QString heartbeat = QStringLiteral("/api/Tarnix/heartbeat");
inline const QString getSendFiles = QStringLiteral("/api/Tarnix/getSendFiles");
inline const QString syncProgressInfo = QStringLiteral("/api/Tarnix/syncProgressInfo");
inline const QString download = QStringLiteral("/api/Tarnix/download");
} // namespace ApiPaths
