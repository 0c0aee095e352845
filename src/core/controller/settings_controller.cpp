/*
 * Holds the auto-close flag and the version strings for the settings screen; init reads the flag
 * from the persistence store and the version from the platform. Each setter emits only on an
 * actual change, and version and build number are checked separately.
 */
#include "settings_controller.h"

#include "controller/persistence_controller.h"
#include "platform/device_info.h"
#include "platform/platform.h"

QCoro::Task<> SettingsController::init()
{
    // PersistenceController must already be registered when init runs.
    setAutoClose(ServiceRegistry::find<PersistenceController>().isAutoClose());
    const DeviceInfo &device = Platform::device();
    setVersion(device.versionName(), device.buildNumber());
    co_return;
}

void SettingsController::setAutoClose(bool value)
{
    if (m_autoClose == value)
        return;
    m_autoClose = value;
    Q_EMIT autoCloseChanged();
}

void SettingsController::setVersion(const QString &version, const QString &buildNumber)
{
    if (m_version != version) {
        m_version = version;
        Q_EMIT versionChanged();
    }
    if (m_buildNumber != buildNumber) {
        m_buildNumber = buildNumber;
        Q_EMIT buildNumberChanged();
    }
}
