#include "connect_flow.h"

#include "controller/codes_note_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "ext/translations.h"
#include "main/service_registry.h"
#include "platform/platform.h"
#include "platform/user_interface.h"
#include "server/api_client.h"
#include "server/download.h"
#include "utils/ip_compressor.h"
#include "utils/util.h"

namespace ConnectFlow {

QString addressOf(const QString &text)
{
    return Util::checkIp(text) ? text : IpCompressor::decompressIp(text);
}

QCoro::Task<Result> connect(QString text)
{
    UserInterface &ui = Platform::ui();
    const QString code = text.toUpper();
    if (code.isEmpty()) {
        ui.showToast(Translations::text("page.connect.codeEmpty"), ToastStyle::warning);
        co_return Result { Outcome::empty, QString() };
    }
    const QString address = addressOf(code);
    if (address == ServiceRegistry::find<SendFilesController>().sendFilesBean().id) {
        ui.showToast(Translations::text("page.connect.notOwnDeviceCode"), ToastStyle::warning);
        co_return Result { Outcome::ownCode, address };
    }

    const auto answer = co_await ApiClient::getSendFiles(address);
    if (const auto *message = std::get_if<QString>(&answer)) {
        ui.showToast(*message, ToastStyle::warning);
        co_return Result { Outcome::refused, address };
    }
    SendFilesBean batch = std::get<SendFilesBean>(answer);
    if (batch.fileBeans.isEmpty()) {
        ui.showToast(Translations::text("page.connect.noFile"), ToastStyle::warning);
        co_return Result { Outcome::noFiles, address };
    }
    ServiceRegistry::find<CodesNoteController>().addCode(code, batch.deviceName, batch.deviceBrand);
    ui.showToast(Translations::text("page.connect.connectCodeSuccess"), ToastStyle::success);
    batch.id = address;
    ServiceRegistry::find<ReceivedProgressController>().setProgressFiles(batch);
    Download::startDownload();
    co_return Result { Outcome::connected, address };
}

} // namespace ConnectFlow
