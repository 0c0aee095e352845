#include "download_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace DownloadPaths {
namespace {
// Empty means the platform's default location is used; a value set here wins on every later call.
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
            // Reached only when Qt knows no Downloads location for this system.
            const QString home = qEnvironmentVariable("HOMEPATH");
            folder = QDir(home + QStringLiteral("/Downloads")).exists() ? home + QStringLiteral("/Downloads")
                                                                        : home;
        }
    }
    // Backslashes become forward slashes, so the folder joins cleanly with the '/' the callers
    // append.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A fresh account may have no Downloads folder yet.
    QDir().mkpath(folder);
    return folder;
}

namespace {
// File systems take names of up to 255 bytes; the rest leaves room for " (12)" when the
// name is taken already.
constexpr qsizetype maxNameBytes = 240;
// An extension longer than this is more likely part of the name.
constexpr qsizetype maxExtensionBytes = 16;

// The longest start of the text that fits in so many UTF-8 bytes, without splitting a
// character.
QString utf8Prefix(const QString &text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const QChar c = text.at(end);
        const bool pair = c.isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        // UTF-8 length of the next character: a valid surrogate pair takes 4 bytes, a code unit
        // below 0x80 one, below 0x800 two, any other three. Example: "aé€" with 5 bytes allowed
        // gives a=1 and é=2 (3 used), then € needs 3 more, 6 > 5, so "aé" is returned.
        const qsizetype size = pair ? 4 : c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        if (used + size > bytes)
            break;
        used += size;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

QString shortened(const QString &name)
{
    if (name.toUtf8().size() <= maxNameBytes)
        return name;
    // Requiring dot > 0 means a name that only starts with a dot, like ".bashrc", has no extension
    // and is cut as a whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString extension = dot > 0 ? name.mid(dot) : QString();
    // Example: a 300-byte name ending in ".mp4" keeps its 4-byte extension, and the base is cut to
    // 236 bytes, for 240 in all. An extension over 16 bytes is dropped and the whole name is cut
    // instead.
    if (extension.toUtf8().size() > maxExtensionBytes)
        extension.clear();
    const QString base = name.left(name.size() - extension.size());
    return utf8Prefix(base, maxNameBytes - extension.toUtf8().size()) + extension;
}
} // namespace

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
    return shortened(name);
}

QString getDspFilePath(const QString &batchName)
{
    return getDefaultDestinationDirectory() + QLatin1Char('/') + safeFileName(batchName);
}

QString partialFilePath(const FileBean &file)
{
    QString id = file.fileId;
    id.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    return getDefaultDestinationDirectory() + QStringLiteral("/.orvanta-") + id.left(64)
        + QStringLiteral(".part");
}

QString freeFinalPath(const QString &batchName)
{
    const QString path = getDspFilePath(batchName);
    // Example: if "a.txt" and "a (1).txt" both exist, "a (2).txt" is returned. The loop has no
    // upper bound and stops at the first free name.
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString base = info.completeBaseName();
    // The number goes before the last extension only: "x.tar.gz" becomes "x.tar (1).gz".
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1;; ++n) {
        const QString candidate
            = info.absolutePath() + QLatin1Char('/') + base + QStringLiteral(" (%1)").arg(n) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

std::optional<qint64> availableSpace()
{
    const QStorageInfo volume(getDefaultDestinationDirectory());
    // An unreadable volume gives no value rather than zero, so callers can tell "unknown" from
    // "full".
    if (!volume.isValid())
        return std::nullopt;
    return volume.bytesAvailable();
}

} // namespace DownloadPaths
