/*
 * Answers device questions from QSysInfo and from build-time macros. deviceId is shared by every
 * DeviceInfo subclass that does not override it and is derived on each call, not stored.
 */
#include "device_info.h"

#include <QCryptographicHash>
#include <QSysInfo>

QString SystemDeviceInfo::deviceName() const
{
    const QString name = QSysInfo::machineHostName();
    // A host that reports no name falls back to the system's product name.
    return name.isEmpty() ? QSysInfo::prettyProductName() : name;
}

QString SystemDeviceInfo::deviceBrand() const
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("mac");
#elif defined(Q_OS_IOS)
    return QStringLiteral("ios");
#elif defined(Q_OS_ANDROID)
    return QStringLiteral("android");
#else
    return QStringLiteral("linux");
#endif
}

QString SystemDeviceInfo::versionName() const
{
    return QStringLiteral(ORVANTA_VERSION);
}

QString SystemDeviceInfo::buildNumber() const
{
    return QStringLiteral(ORVANTA_BUILD_NUMBER);
}

QString DeviceInfo::deviceId() const
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    // The platform gave no machine id, so callers get an empty identifier instead of a hash of the
    // suffix alone.
    if (machine.isEmpty())
        return {};
    // Sha256 yields 64 hex digits; left(32) keeps the first 32, which is 128 bits.
    return QString::fromLatin1(
        QCryptographicHash::hash(machine + QByteArrayLiteral(":orvanta"), QCryptographicHash::Sha256)
            .toHex()
            .left(32));
}
