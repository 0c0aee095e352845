/*
 * Serves the transfer protocol: installRoutes binds four paths to member coroutines that each
 * answer through the shared HttpExchange. getSendFiles hands this device's batch to a receiver,
 * records that receiver in the send-progress table and opens the send screen. syncProgressInfo
 * applies a peer's status report to the send table or, when it is marked as received, to the
 * receive table. download streams one file of the batch from a byte offset, first by the system's
 * file sending and otherwise through a pool of reused buffers, feeding progress, the finish status
 * and a note back into the controllers.
 */
#include "api_server.h"

#include "bean/json_read.h"
#include "controller/note_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "controller/transfer_result_controller.h"
#include "main/navigator.h"
#include "server/api_client.h"
#include "server/api_paths.h"
#include "server/download.h"
#include "server/http_connection.h"
#include "server/http_exchange.h"
#include "server/request_ext.h"
#include "utils/guard.h"
#include "utils/util.h"

#include <QElapsedTimer>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QUrl>
#include <algorithm>
#include <array>

namespace {
// Sent for any download request that fails validation, without saying which check failed.
const QString malformed = QStringLiteral("Request body malformed");

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// The file name as a URI component: every byte but letters, digits and -_.!~*'()
// written as %XX.
QByteArray encodedFileName(const QString &path)
{
    // Only the last path component is sent, e.g. a file named "a b#.txt" goes out as a%20b%23.txt.
    return QUrl::toPercentEncoding(QFileInfo(path).fileName(), QByteArrayLiteral("!~*'()"));
}

// The read buffers of one download. The connection keeps a reference to each chunk
// until the system has taken it, so a buffer is read into again only once it is free:
// the same few pages carry the whole file, and a download's memory stays flat.
class ChunkPool
{
public:
    // Each buffer gets chunkSize capacity once, so later reads can fill it without allocating
    // again.
    ChunkPool()
    {
        for (QByteArray &buffer : m_buffers)
            buffer.reserve(ApiServer::chunkSize);
    }
    // A buffer is free when nothing else shares its data, that is once the connection has dropped
    // its copy; null when all twelve are still held, and the caller then waits for the socket to
    // drain.
    QByteArray *free()
    {
        for (QByteArray &buffer : m_buffers) {
            if (buffer.isDetached())
                return &buffer;
        }
        return nullptr;
    }

private:
    // Twelve buffers bound a download's read memory to twelve chunks, however large the file.
    std::array<QByteArray, 12> m_buffers;
};

// Wraps one file and status in a report to a single address; isReceived false makes the sender's
// server update its send table.
QCoro::Task<> reportToSender(QString ip, FileBean file, SendStatus status)
{
    ProgressFileBean report;
    report.fileBean = std::move(file);
    report.sendStatus = status;
    const QStringList addresses(ip);
    co_await ApiClient::syncProgressInfo(addresses, report, false);
}

// "receivedBytes": missing is 0; anything but a plain non-negative decimal is refused.
std::optional<qint64> parseReceivedBytes(const std::optional<QString> &text)
{
    if (!text)
        return 0;
    // toLongLong alone lets blanks and a sign through.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (text->isEmpty() || !std::all_of(text->begin(), text->end(), isDigit))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    // Twenty nines pass the digit check but overflow qint64, so toLongLong fails here.
    if (!ok) // beyond 64 bits
        return std::nullopt;
    return value;
}
} // namespace

// The two progress controllers are looked up once, when the server is built.
ApiServer::ApiServer()
    : m_sendProgress(ServiceRegistry::find<SendProgressController>())
    , m_receivedProgress(ServiceRegistry::find<ReceivedProgressController>())
{ }

void ApiServer::installRoutes(SimpleServerRouteBuilder &routes)
{
    // Each handler captures this, so the server must outlive the routes it installed.
    routes.post(ApiPaths::heartbeat, [this](auto exchange) { return heartbeat(std::move(exchange)); });
    routes.post(ApiPaths::getSendFiles, [this](auto exchange) { return getSendFiles(std::move(exchange)); });
    routes.post(
        ApiPaths::syncProgressInfo, [this](auto exchange) { return syncProgressInfo(std::move(exchange)); });
    routes.get(ApiPaths::download, [this](auto exchange) { return download(std::move(exchange)); });
}

QCoro::Task<> ApiServer::heartbeat(std::shared_ptr<HttpExchange> exchange)
{
    // The body is fixed: any heartbeat that reaches this route gets 200.
    co_await RequestExt::respondJson(
        exchange, 200, QByteArrayLiteral(R"({"code":200,"msg":"success","data":""})"));
}

// The receiver of the running transfer asking again, after it was restarted or lost its
// table: it gets the batch anew instead of being locked out until this side gives up.
// Another device is still refused; a device is known by the address it asks from.
bool ApiServer::isReturningReceiver(const HttpRequest &request) const
{
    // While this device is itself receiving, no one counts as a returning receiver.
    if (ServiceRegistry::find<TransferResultController>().isReceiving())
        return false;
    for (const QString &address : m_sendProgress.ipList()) {
        if (request.peerAddress.isEqual(QHostAddress(address), QHostAddress::ConvertV4MappedToIPv4))
            return true;
    }
    return false;
}

QCoro::Task<> ApiServer::getSendFiles(std::shared_ptr<HttpExchange> exchange)
{
    // A busy device answers a new receiver 201 with no data; ApiClient::getSendFiles turns that
    // into its second connection error.
    if (ServiceRegistry::find<TransferResultController>().isTransfer()
        && !isReturningReceiver(exchange->request())) {
        co_await RequestExt::respondJson(exchange, 201);
        co_return;
    }
    const SendFilesBean own = ServiceRegistry::find<SendFilesController>().sendFilesBean();
    // An empty batch is answered at once, without parsing the body, recording a receiver or
    // changing screen.
    if (own.fileBeans.isEmpty()) {
        co_await RequestExt::respondJson(exchange, 200, own.toJson());
        co_return;
    }

    std::optional<QString> failure;
    try {
        const QJsonObject body = JsonRead::parseObject(exchange->request().body);
        const QJsonValue deviceId = body.value(u"deviceId");
        const QJsonValue ip = body.value(u"ip");
        SendFilesBean receiverView;
        // A missing or null deviceId gives an empty name.
        receiverView.deviceName
            = deviceId.isUndefined() || deviceId.isNull() ? QString() : JsonRead::string(body, u"deviceId");
        // The receiver's view carries the receiver's name but this device's brand, files and Wi-Fi
        // flag.
        receiverView.deviceBrand = own.deviceBrand;
        receiverView.fileBeans = own.fileBeans;
        receiverView.isWifi = own.isWifi;
        QStringList addresses;
        if (!ip.isUndefined() && !ip.isNull()) {
            const QJsonArray list = JsonRead::array(body, u"ip");
            for (const QJsonValue &address : list) {
                if (!address.isString())
                    throw JsonDecodeError(QStringLiteral("key \"ip\" should hold only strings"));
                addresses << address.toString();
            }
        }
        // The send table and the screen change only after the whole body has been read.
        m_sendProgress.setProgressFiles(receiverView, addresses);
        showSendScreen();
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    // The answer is sent outside the catch because C++ does not allow co_await inside a handler.
    if (failure)
        co_await RequestExt::respondJson(exchange, 400, std::nullopt, failure);
    else
        co_await RequestExt::respondJson(exchange, 200, own.toJson());
}

void ApiServer::showSendScreen()
{
    auto &navigator = ServiceRegistry::find<Navigator>();
    const QString current = navigator.currentRoute();
    // From either select screen the send screen replaces it, so going back does not return to the
    // selection.
    if (current == Routes::selectVideoPage || current == Routes::selectVideoPage1) {
        navigator.pushReplacementNamed(Routes::sendVideoPage);
    } else if (current == Routes::selectVideoPage2) {
        // Back to the main screen, naming every screen on the way, then the send screen.
        for (qsizetype i = navigator.routes().size() - 1; i >= 0; --i) {
            const QString route = navigator.routes().at(i);
            Util::writeLog(QStringLiteral("object --- ") + route);
            if (route == Routes::mainPage)
                break;
            navigator.pop();
        }
        navigator.pushNamed(Routes::sendVideoPage);
    } else {
        navigator.pushNamed(Routes::sendVideoPage);
    }
}

QCoro::Task<> ApiServer::syncProgressInfo(std::shared_ptr<HttpExchange> exchange)
{
    std::optional<QString> failure;
    try {
        const QJsonObject body = JsonRead::parseObject(exchange->request().body);
        const bool isReceived = JsonRead::boolean(body, u"isReceived");
        const QString fileId = JsonRead::string(body, u"fileId");
        const SendStatus status = SendStatusText::fromString(JsonRead::string(body, u"sendStatus"));

        // A report that is not marked as received concerns a file this device sends, so only the
        // send table changes.
        if (!isReceived) {
            m_sendProgress.updateStatus(fileId, status);
        } else if (const ProgressFileBean *entry = m_receivedProgress.progressFiles().find(fileId)) {
            const SendStatus own = entry->sendStatus;
            // Sending marks the file and calls Download::startDownload; pause stops the running
            // download before marking the file.
            if (status == SendStatus::sending) {
                m_receivedProgress.updateStatus(fileId, SendStatus::sending);
                Download::startDownload();
            } else if (status == SendStatus::pause) {
                m_receivedProgress.cancelDownload(QStringLiteral("pause"));
                m_receivedProgress.updateStatus(fileId, SendStatus::pause);
            } else if (status == SendStatus::cancel && own == SendStatus::sending) {
                m_receivedProgress.cancelDownload(QStringLiteral("cancel"));
                m_receivedProgress.updateStatus(fileId, SendStatus::cancel);
                // entry->fileBean is copied into the coroutine's by-value parameter here, so later
                // changes to the table do not reach the report.
                Guard::spawn(reportToSender(m_receivedProgress.ip(), entry->fileBean, SendStatus::cancel));
            } else if (status == SendStatus::cancel && own == SendStatus::pause) {
                m_receivedProgress.updateStatus(fileId, SendStatus::cancel);
                Download::startDownload();
            } else {
                m_receivedProgress.updateStatus(fileId, status);
            }
        }
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    if (failure)
        co_await RequestExt::respondJson(exchange, 400, std::nullopt, failure);
    else
        co_await RequestExt::respondJson(exchange, 200);
}

QCoro::Task<> ApiServer::download(std::shared_ptr<HttpExchange> exchange)
{
    const HttpRequest &request = exchange->request();
    // A missing parameter becomes an empty string.
    const QString filePath = request.queryParameter(QStringLiteral("filePath")).value_or(QString());
    const QString fileId = request.queryParameter(QStringLiteral("fileId")).value_or(QString());

    // Only files of the current batch are ever served.
    std::optional<FileBean> entry;
    // The id and the path must both match one entry of the batch, so a path alone cannot name any
    // other file on disk.
    for (const FileBean &file : ServiceRegistry::find<SendFilesController>().sendFilesBean().fileBeans) {
        if (file.fileId == fileId && file.filePath == filePath) {
            entry = file;
            break;
        }
    }
    // The file must also be in the send-progress table, i.e. belong to the batch a receiver took.
    if (!entry || !m_sendProgress.progressFiles().contains(fileId)) {
        co_await RequestExt::respondJson(exchange, 400, std::nullopt, malformed);
        co_return;
    }

    QFile file(filePath);
    if (!file.exists()) {
        m_sendProgress.updateStatus(fileId, SendStatus::fail);
        // 602 with an empty body is the failure status ApiClient::download expects.
        co_await exchange->respond(602, QByteArray(), QByteArray());
        co_return;
    }
    const std::optional<qint64> receivedBytes
        = parseReceivedBytes(request.queryParameter(QStringLiteral("receivedBytes")));
    // The offset is clamped for the seek, e.g. 5000 on a 4000-byte file seeks to 4000, and then
    // falls into the finished case below.
    if (!receivedBytes || !file.open(QIODevice::ReadOnly)
        || !file.seek(std::min(*receivedBytes, file.size()))) {
        co_await RequestExt::respondJson(exchange, 400, std::nullopt, malformed);
        co_return;
    }
    // Negative when the receiver claims more bytes than the file has.
    const qint64 remaining = file.size() - *receivedBytes;
    // Nothing left to send: the file counts as delivered, so the note, finish status and full
    // progress are recorded and a JSON answer replaces the body.
    if (remaining <= 0) {
        ServiceRegistry::find<NoteController>().addNote(*entry, false);
        m_sendProgress.updateStatus(fileId, SendStatus::finish);
        m_sendProgress.updateProgress(fileId, 1.0);
        co_await RequestExt::respondJson(
            exchange, 200, std::nullopt, QStringLiteral("File already download."));
        co_return;
    }

    // content-length covers only the remaining bytes, so a resumed download describes the tail
    // from receivedBytes on.
    exchange->sendHeaders(200,
        {
            { QByteArrayLiteral("content-type"), QByteArrayLiteral("application/octet-stream") },
            { QByteArrayLiteral("content-disposition"),
                "attachment; filename=\"" + encodedFileName(filePath) + '"' },
            { QByteArrayLiteral("content-length"), QByteArray::number(remaining) },
        });

    QElapsedTimer started;
    started.start();
    qint64 sent = 0;
    qint64 sinceReport = 0;
    bool lastByteSent = false;
    // Each piece is counted once it has been handed to the connection.
    const auto account = [&](qint64 n) {
        sent += n;
        sinceReport += n;
        // Set true only by the piece that reaches remaining, and cleared by any piece after it.
        lastByteSent = false;
        if (sinceReport <= reportEvery && sent != remaining)
            return;
        if (sent == remaining) {
            lastByteSent = true;
            m_sendProgress.updateStatus(fileId, SendStatus::finish);
        }
        const double progress = double(*receivedBytes + sent) / double(*receivedBytes + remaining);
        // A report within the first millisecond counts one millisecond.
        const qint64 elapsedMs = std::max<qint64>(started.elapsed(), 1);
        // MiB per second over this response, e.g. 2 MiB sent in 500 ms gives 4.
        const double speed = double(sent) / 1048576.0 / (double(elapsedMs) / 1000.0);
        sinceReport = 0;
        m_sendProgress.updateProgress(fileId, progress, speed);
    };
    try {
        // Straight from the file to the socket where the system can; the bytes never
        // pass through this program, which costs a fraction of reading and writing them.
        bool copying = false;
        // sendFile giving no value means the system cannot send from this file; the loop then
        // switches to copying from the first unsent byte.
        while (sent < remaining && !copying) {
            const qint64 offset = *receivedBytes + sent;
            const qint64 most = std::min(chunkSize, remaining - sent);
            const std::optional<qint64> piece = co_await exchange->sendFile(file, offset, most);
            if (piece)
                account(*piece);
            else
                copying = true;
        }
        // sendFile works from explicit offsets, so the read position is moved to the first unsent
        // byte before copying.
        if (copying && !file.seek(*receivedBytes + sent))
            throw TracedError(QStringLiteral("Cannot read %1: %2").arg(filePath, file.errorString()));
        // The pool exists only on the copy path; when sendFile carried every byte, sent equals
        // remaining and the loop below never touches it.
        std::optional<ChunkPool> pool;
        if (copying)
            pool.emplace();
        while (sent < remaining) {
            QByteArray *chunk = pool->free();
            if (!chunk) {
                // With every buffer still held by the connection, wait until its queue falls to
                // half the high-water mark, then look again.
                co_await exchange->waitUntilSent(HttpConnection::highWater / 2);
                continue;
            }
            const qint64 wanted = std::min(chunkSize, remaining - sent);
            chunk->resize(wanted);
            const qint64 read = file.read(chunk->data(), wanted);
            // A file that shrank while sending reads 0 here and ends the answer through the catch
            // below.
            if (read <= 0)
                throw TracedError(QStringLiteral("Cannot read %1: %2").arg(filePath, file.errorString()));
            chunk->resize(read);
            account(read);
            // The connection keeps a reference to the chunk until it is sent, which keeps the
            // buffer busy in the pool.
            co_await exchange->write(*chunk);
        }
        co_await exchange->finish();
    } catch (const std::exception &) {
        // The receiver paused, cancelled or went away: the answer just ends here.
        exchange->abort();
        co_return;
    }
    // The note is added only when the final byte was counted and finish returned; an abort returns
    // before this.
    if (lastByteSent)
        ServiceRegistry::find<NoteController>().addNote(*entry, false);
}
