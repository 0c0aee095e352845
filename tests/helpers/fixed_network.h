#pragma once

#include "platform/network_info.h"

// A device on a network the test chooses: one Wi-Fi interface, or none at all.
class FixedNetwork : public NetworkInfo
{
public:
    QList<NetworkInterfaceInfo> interfaces() const override
    {
        if (!connected)
            return {};
        return { { QStringLiteral("wlan0"), 2,
            { { QStringLiteral("192.168.1.5"), NetworkAddress::Family::ipv4 } } } };
    }
    std::optional<QString> wifiIpv4() const override
    {
        return connected ? std::optional<QString>(QStringLiteral("192.168.1.5")) : std::nullopt;
    }
    ConnectionKind connectionKind() const override
    {
        return connected ? ConnectionKind::wifi : ConnectionKind::none;
    }

    bool connected = true;
};
