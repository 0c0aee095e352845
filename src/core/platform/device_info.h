#pragma once

#include <QString>

#include <memory>

// What the platform says about this device and this build.
class DeviceInfo
{
public:
    virtual ~DeviceInfo() = default;
    // The name a peer sees: the computer's name on desktops.
    virtual QString deviceName() const = 0;
    // "windows", "mac", "linux", "ios", or an Android device's brand.
    virtual QString deviceBrand() const = 0;
    virtual QString versionName() const = 0;
    virtual QString buildNumber() const = 0;
    // A stable identifier of this device for the maker's web service. The system's own
    // machine id is never sent as it is: it is hashed with this program's name, so the
    // value says nothing to anyone else who knows the machine id.
    virtual QString deviceId() const;
};

// Reads the host's name and the version this program was built with.
class SystemDeviceInfo : public DeviceInfo
{
public:
    QString deviceName() const override;
    QString deviceBrand() const override;
    QString versionName() const override;
    QString buildNumber() const override;
};
