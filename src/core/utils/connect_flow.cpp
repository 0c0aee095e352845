/*
 * Turns what the receiving user typed into a transfer, or into a toast that says why not. connect
 * upper-cases the text, resolves it to an address and stops on empty input or on the device's own
 * id. Otherwise it fetches the sender's batch behind a loading dialog. Only a non-empty batch is
 * remembered as a code, handed to the received-progress controller with the address as its id, and
 * followed by the download loop and the screen change. reconnect only asks for a heartbeat before
 * restarting the download loop. Each early stop of connect returns the Outcome that names it.
 */
#include "connect_flow.h"

#include "controller/codes_note_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "main/service_registry.h"
#include "platform/platform.h"
#include "platform/user_interface.h"
#include "server/api_client.h"
#include "server/download.h"
#include "utils/ip_compressor.h"
#include "utils/util.h"

#include <QCoroTimer>

namespace ConnectFlow {

QString addressOf(const QString &text)
{
    // A text with exactly three dots is used as an address as it stands; any other text is decoded
    // as a pairing code, so every non-empty text resolves to some address.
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
    // The device's own code resolves to the id of its own send batch, so connecting to oneself is
    // caught here before any network call.
    if (address == ServiceRegistry::find<SendFilesController>().sendFilesBean().id) {
        ui.showToast(Translations::text("page.connect.notOwnDeviceCode"), ToastStyle::warning);
        co_return Result { Outcome::ownCode, address };
    }

    // The loading dialog stays up at least this long, so it does not just flash.
    ui.showLoading(Translations::text("loading.conning"));
    // Holds either the fetched batch or the warning text. Any failure during the pause or the
    // fetch is logged and becomes the connect-error message, so closeLoading below runs on every
    // path out of the try.
    std::variant<SendFilesBean, QString> answer;
    try {
        co_await QCoro::sleepFor(std::chrono::milliseconds(200));
        auto fetched = co_await ApiClient::getSendFiles(address);
        answer = std::move(fetched);
    } catch (...) {
        Util::writeException(QStringLiteral("connect"), std::current_exception());
        answer = Translations::text("page.connect.connectError");
    }
    // The loading dialog is closed before any toast is shown, on failure and success alike.
    ui.closeLoading();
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
    // The batch's id is replaced by the resolved address before it reaches the progress
    // controller, so the download loop asks the sender this code pointed to.
    batch.id = address;
    ServiceRegistry::find<ReceivedProgressController>().setProgressFiles(batch);
    // setProgressFiles must come first: the download loop starts from the files just handed over.
    Download::startDownload();
    ServiceRegistry::find<Navigator>().pushReplacementNamed(Routes::receivedVideoPage);
    co_return Result { Outcome::connected, address };
}

QCoro::Task<bool> reconnect(QString text)
{
    UserInterface &ui = Platform::ui();
    if (text.isEmpty()) {
        ui.showToast(Translations::text("page.connect.codeEmpty"), ToastStyle::warning);
        co_return false;
    }
    // The text is resolved as typed; unlike connect there is no upper-casing, own-code check or
    // batch fetch.
    const bool answered = co_await ApiClient::heartbeat(addressOf(text));
    if (!answered) {
        ui.showToast(Translations::text("page.connect.connectError"), ToastStyle::warning);
        co_return false;
    }
    // The success text keeps the plain toast look here, as the dialog has always shown it.
    ui.showToast(Translations::text("page.connect.connectCodeSuccess"), ToastStyle::warning);
    // The progress controller's batch is left as it was, so the loop resumes with the sender it
    // already holds.
    Download::startDownload();
    co_return true;
}

} // namespace ConnectFlow
