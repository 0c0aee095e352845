/*
 * Holds this device's name, in a file-level static shared by every instance, and the batch of
 * files it offers. initDeviceId fills in the name and brand from the platform, and onInit starts
 * an empty batch that reuses the name. Every change to the batch ends with refresh, so listeners
 * re-read it.
 */
#include "send_files_controller.h"

#include "platform/device_info.h"
#include "ext/translations.h"
#include "platform/platform.h"
#include "platform/user_interface.h"
#include "utils/util.h"

namespace {
// Empty until initDeviceId runs.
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

void SendFilesController::addFiles(const QList<FileBean> &files)
{
    if (files.isEmpty())
        return;
    // New files come first, in the given order and with duplicates dropped by FileBean equality,
    // followed by the old files not among them; so a re-added file moves to the front.
    QList<FileBean> merged;
    for (const FileBean &file : files) {
        if (!merged.contains(file))
            merged << file;
    }
    for (const FileBean &old : std::as_const(m_bean.fileBeans)) {
        if (!merged.contains(old))
            merged << old;
    }
    // The merged list is never shorter than the old one, so equal sizes mean every new file was
    // already there: with 3 files held, re-adding one of them gives 3, shows the toast and leaves
    // the batch unchanged.
    if (merged.size() == m_bean.fileBeans.size()) {
        Platform::ui().showToast(Translations::text("page.select.alreadyImport"), ToastStyle::warning);
        return;
    }
    m_bean.fileBeans = merged;
    refresh();
}

void SendFilesController::removeFile(const FileBean &file)
{
    m_bean.fileBeans.removeOne(file);
    refresh();
}
