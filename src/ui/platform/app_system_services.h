#pragma once

#include "platform/system_services.h"

#include <QObject>

// The app's system facilities: the default application for an address, the platform's
// keep-awake request and the end of the event loop.
class AppSystemServices : public QObject, public SystemServices
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool openUrl(const QUrl &url) override;
    // Asked once and never withdrawn: Windows' execution state, a macOS power
    // assertion, on Linux the desktop's idle and suspend inhibitor over D-Bus where a
    // desktop offers one. Elsewhere nothing is asked.
    void keepAwake() override;
    void exitApp(int code) override;

private:
    void inhibitThroughPortal();
    void inhibitThroughScreenSaver();
    bool m_awake = false;
};
