#include "download_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace DownloadPaths {
namespace {
std::optional<QString> s_destination;
}

void setDestination(std::optional<QString> folder)
{
    s_destination = std::move(folder);
}

QString getDefaultDestinationDirectory()
{
    QString folder;
    if (s_destination) {
        folder = *s_destination;
    } else {
        folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        if (folder.isEmpty()) {
            const QString home = qEnvironmentVariable("HOMEPATH");
            folder = QDir(home + QStringLiteral("/Downloads")).exists() ? home + QStringLiteral("/Downloads") : home;
        }
    }
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A fresh account may have no Downloads folder yet.
    QDir().mkpath(folder);
    return folder;
}

QString safeFileName(const QString &batchName)
{
    QString name = batchName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    bool control = false;
    for (const QChar c : name)
        control = control || c.category() == QChar::Other_Control;
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") || control)
        return QStringLiteral("received file");
    return name;
}

QString getDspFilePath(const QString &batchName)
{
    return getDefaultDestinationDirectory() + QLatin1Char('/') + safeFileName(batchName);
}

QString partialFilePath(const FileBean &file)
{
    QString id = file.fileId;
    id.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    return getDefaultDestinationDirectory() + QStringLiteral("/.orvanta-") + id.left(64) + QStringLiteral(".part");
}

QString freeFinalPath(const QString &batchName)
{
    const QString path = getDspFilePath(batchName);
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1;; ++n) {
        const QString candidate = info.absolutePath() + QLatin1Char('/') + base + QStringLiteral(" (%1)").arg(n) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

std::optional<qint64> availableSpace()
{
    const QStorageInfo volume(getDefaultDestinationDirectory());
    if (!volume.isValid())
        return std::nullopt;
    return volume.bytesAvailable();
}

} // namespace DownloadPaths
