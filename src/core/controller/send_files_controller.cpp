#include "send_files_controller.h"

#include "platform/device_info.h"
#include "platform/platform.h"
#include "utils/util.h"

namespace {
QString s_deviceName;
}

QString SendFilesController::deviceName()
{
    return s_deviceName;
}

void SendFilesController::onInit()
{
    m_bean = SendFilesBean();
    m_bean.deviceName = s_deviceName;
    refresh();
}

QCoro::Task<> SendFilesController::initDeviceId()
{
    const DeviceInfo &device = Platform::device();
    s_deviceName = device.deviceName();
    Util::writeLog(QStringLiteral("deviceName=") + s_deviceName);
    m_bean.deviceName = s_deviceName;
    m_bean.deviceBrand = device.deviceBrand();
    refresh();
    co_return;
}

void SendFilesController::updateId(const QString &address, bool isWifi)
{
    m_bean.id = address;
    m_bean.isWifi = isWifi;
    refresh();
}
