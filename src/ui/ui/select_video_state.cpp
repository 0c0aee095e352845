/*
 * Turns what the select screens do into changes of the shared send batch. Picked, phone-picked and
 * dropped files become FileBeans through describe() and go to SendFilesController::addFiles as one
 * list, and a removal needs a confirm dialog first. The pairing code and the Wi-Fi flag are read
 * from the batch each time they are asked for, so each batch change re-announces both through
 * codeChanged. Address changes come from LocalIpController through addressesChanged.
 */
#include "select_video_state.h"

#include "controller/local_ip_controller.h"
#include "controller/send_files_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "platform/platform.h"
#include "platform/system_services.h"
#include "utils/dlg_util.h"
#include "utils/format_util.h"
#include "utils/guard.h"
#include "utils/ip_compressor.h"
#include "utils/util.h"

#include <QClipboard>
#include <QCoroTimer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QGuiApplication>

#include <chrono>

namespace {
// The lower-case extensions accepted for drops and offered in the picker filter: 8 video kinds and
// 9 audio kinds.
const QStringList videoKinds
    = { QStringLiteral("avi"), QStringLiteral("flv"), QStringLiteral("mkv"), QStringLiteral("mov"),
          QStringLiteral("mp4"), QStringLiteral("mpeg"), QStringLiteral("webm"), QStringLiteral("wmv") };
const QStringList audioKinds = { QStringLiteral("aac"), QStringLiteral("midi"), QStringLiteral("mp3"),
    QStringLiteral("ogg"), QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("amr"),
    QStringLiteral("awb"), QStringLiteral("m4a") };

SendFilesController &batch()
{
    return ServiceRegistry::find<SendFilesController>();
}

void toast(const QString &text)
{
    DlgUtil::instance().showCustomToast(text);
}

// The id is the MD5 hex of path, name and size run together: "/v/a.mp4", "a.mp4" and 10 hash as
// "/v/a.mp4a.mp410". The same file described twice gets the same 32-character id.
QString fileIdOf(const FileBean &file)
{
    return QString::fromLatin1(QCryptographicHash::hash(
        (file.filePath + file.fileName + QString::number(file.fileSize)).toUtf8(), QCryptographicHash::Md5)
                                   .toHex());
}

// What the sources have in common: the full path, the size, now, no duration.
FileBean describe(const QFileInfo &info, const QString &name, const QString &format)
{
    FileBean file;
    file.filePath = info.absoluteFilePath();
    file.fileName = name;
    file.fileFormat = format;
    file.fileSize = info.size();
    file.dateTime = DateTime::now();
    // The id is taken last, once path, name and size are set, because fileIdOf reads those three
    // fields.
    file.fileId = fileIdOf(file);
    return file;
}

QStringList localPaths(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls)
        paths << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    return paths;
}
} // namespace

SelectVideoState::SelectVideoState(QObject *parent)
    : QObject(parent)
{
    connect(&batch(), &SendFilesController::sendFilesBeanChanged, this, &SelectVideoState::codeChanged);
    connect(&ServiceRegistry::find<LocalIpController>(), &LocalIpController::ipTypeMapChanged, this,
        &SelectVideoState::addressesChanged);
}

bool SelectVideoState::hasAddresses() const
{
    return !ServiceRegistry::find<LocalIpController>().ipTypeMap().isEmpty();
}

QString SelectVideoState::code() const
{
    try {
        // If compressIp throws a std::exception, the property reads as an empty string and the
        // exception does not reach QML.
        return IpCompressor::compressIp(batch().sendFilesBean().id);
    } catch (const std::exception &) {
        return {};
    }
}

bool SelectVideoState::isWifi() const
{
    return batch().sendFilesBean().isWifi;
}

QStringList SelectVideoState::nameFilters()
{
    QStringList patterns;
    // Each kind is listed in lower and upper case, so "mp4" gives "*.mp4 *.MP4". The 17 kinds make
    // 34 patterns inside a single "label (...)" filter.
    for (const QString &kind : videoKinds + audioKinds)
        patterns << QStringLiteral("*.") + kind << QStringLiteral("*.") + kind.toUpper();
    return { Translations::text("page.main.sendVideo") + QStringLiteral(" (")
        + patterns.join(QLatin1Char(' ')) + QLatin1Char(')') };
}

FileBean SelectVideoState::fromPicker(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // The format is the text after the last dot, with its case kept: "Clip.MP4" gives "MP4", and a
    // name with no dot is its own format.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return describe(info, name, dot < 0 ? name : name.mid(dot + 1));
}

FileBean SelectVideoState::fromDrop(const QString &path)
{
    // A drop reports no type of its own here, so the kind is the lower-case extension.
    const QFileInfo info(path);
    return describe(info, info.fileName(), Util::guestFormat(path));
}

FileBean SelectVideoState::fromPhonePicker(const QString &path)
{
    const QFileInfo info(path);
    return describe(info, info.fileName(), Util::guestFormat(path));
}

void SelectVideoState::addPicked(const QList<QUrl> &urls)
{
    QList<FileBean> files;
    for (const QString &path : localPaths(urls)) {
        if (!QFileInfo(path).isFile())
            return; // the pick is stale: add none of it
        files << fromPicker(path);
    }
    batch().addFiles(files);
}

void SelectVideoState::addPickedOnPhone(const QList<QUrl> &urls)
{
    // An empty pick returns before the loading dialog is shown.
    if (urls.isEmpty())
        return;
    Guard::spawn(addOnPhone(urls));
}

QCoro::Task<> SelectVideoState::addOnPhone(QList<QUrl> urls)
{
    using namespace std::chrono_literals;
    DlgUtil &dialogs = DlgUtil::instance();
    dialogs.showLoading(Translations::text("loading.loading"));
    // The short sleep hands control back to the event loop, so the loading dialog can be drawn
    // before the files are read.
    co_await QCoro::sleepFor(200ms);
    QList<FileBean> files;
    for (const QString &path : localPaths(urls)) {
        if (QFileInfo(path).isFile())
            files << fromPhonePicker(path);
    }
    batch().addFiles(files);
    // The dialog closes only after addFiles, so it covers the whole add.
    dialogs.closeLoading();
}

void SelectVideoState::dropVideo(const QList<QUrl> &urls)
{
    if (urls.isEmpty())
        return;
    int unsupported = 0;
    QList<FileBean> files;
    for (const QString &path : localPaths(urls)) {
        const QString kind = Util::guestFormat(path);
        // The kind is checked before existence. A folder or missing file without a supported
        // extension is counted as unsupported, while one with a supported extension is skipped
        // silently. For example, dropping a.mp4, notes.txt and a folder "pics" adds a.mp4 and
        // shows a toast with the count 2.
        if (!videoKinds.contains(kind) && !audioKinds.contains(kind)) {
            ++unsupported;
            continue;
        }
        if (!QFileInfo(path).isFile())
            continue;
        files << fromDrop(path);
    }
    batch().addFiles(files);
    if (unsupported > 0)
        toast(Translations::text("page.select.noSupportToast", unsupported));
}

void SelectVideoState::clickPlayVideo(const QString &path)
{
    // Desktops skip the existence check and rely on openUrl failing. On other platforms a missing
    // file gets its own toast first.
    if (!Util::isDesktop() && !QFileInfo::exists(path)) {
        toast(Translations::text("toast.fileNoExist"));
        return;
    }
    if (!Platform::system().openUrl(QUrl::fromLocalFile(path)))
        toast(Translations::text("page.select.openFileFail"));
}

void SelectVideoState::clickDeleteVideo(const QString &path)
{
    Guard::spawn(deleteVideo(path));
}

QCoro::Task<> SelectVideoState::deleteVideo(QString path)
{
    // The screen may be gone when the answer comes; only the services are used after it.
    const bool confirmed = co_await DlgUtil::instance().showDelSelectDialog();
    if (!confirmed)
        co_return;
    FileBean file;
    // The batch receives a bean with only the path filled in; every other field stays at its
    // default.
    file.filePath = path;
    batch().removeFile(file);
}

void SelectVideoState::clickCopyCode()
{
    QGuiApplication::clipboard()->setText(code());
    toast(Translations::text("page.select.copyCodeSuccess"));
}

void SelectVideoState::clickSwitchIp()
{
    ServiceRegistry::find<LocalIpController>().switchLocalIp(batch().sendFilesBean().id);
    // Desktops get no toast after the switch; other platforms confirm it.
    if (!Util::isDesktop())
        toast(Translations::text("page.select.refreshSuccess"));
}

void SelectVideoState::clickConnectDevice()
{
    // Without a network the phone stays on step 1 and shows a toast.
    if (!Util::isNetConnected()) {
        toast(Translations::text("page.main.noNet"));
        return;
    }
    ServiceRegistry::find<Navigator>().pushNamed(Routes::selectVideoPage2);
}
