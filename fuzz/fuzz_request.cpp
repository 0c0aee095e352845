// Raw bytes from a peer, through the real server: each input is written on a fresh
// loopback connection to a SimpleServer with the transfer endpoints, in front of a
// device that offers a batch, has a sending table for it and is itself receiving from
// another device. The input may hold several requests, a broken one, or half of one.
//
// Beyond "no crash": every complete request gets exactly one well-formed answer with a
// status the protocol knows (JSON answers parse), a broken request ends in an error
// answer, and the server lets go of the connection once the client has gone.

#include "helpers/services_fixture.h"

#include "controller/note_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "server/api_client.h"
#include "server/api_server.h"
#include "server/download.h"
#include "server/http_connection.h"
#include "server/simple_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <http_parser.h>

#include <sys/socket.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Far beyond what any answer here needs; running into it means nobody answered.
constexpr int answerDeadlineMs = 5000;

[[noreturn]] void fail(const char *what, const QByteArray &detail = {})
{
    std::fprintf(stderr, "%s %s\n", what, detail.constData());
    std::abort();
}

// Runs the event loop until the condition holds; false when the time ran out first.
bool pumpUntil(const std::function<bool()> &done, int deadlineMs = answerDeadlineMs)
{
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &deadline, [&timedOut] { timedOut = true; });
    deadline.start(deadlineMs);
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done())
            return true;
        if (timedOut)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// How many answers the input calls for, read with the server's own parser and limits.
struct Expected
{
    int answers = 0;
    // The connection ends after the last answer: a broken request, or one that asked
    // for the connection to close.
    bool closes = false;
};

struct RequestScan
{
    qint64 body = 0;
    bool tooLarge = false;
};

Expected expectedAnswers(const QByteArray &input)
{
    RequestScan scan;
    http_parser parser;
    http_parser_init(&parser, HTTP_REQUEST);
    parser.data = &scan;
    http_parser_settings settings;
    http_parser_settings_init(&settings);
    settings.on_message_begin = [](http_parser *p) {
        *static_cast<RequestScan *>(p->data) = RequestScan();
        return 0;
    };
    settings.on_headers_complete = [](http_parser *p) {
        if (p->content_length != ULLONG_MAX && p->content_length > quint64(HttpConnection::maxBodySize))
            return -1;
        return 0;
    };
    settings.on_body = [](http_parser *p, const char *, size_t length) {
        auto *s = static_cast<RequestScan *>(p->data);
        s->body += qint64(length);
        return s->body > HttpConnection::maxBodySize ? -1 : 0;
    };
    settings.on_message_complete = [](http_parser *p) {
        http_parser_pause(p, 1);
        return 0;
    };

    Expected expected;
    const char *at = input.constData();
    size_t left = size_t(input.size());
    while (left > 0) {
        const size_t parsed = http_parser_execute(&parser, &settings, at, left);
        at += parsed;
        left -= parsed;
        const http_errno error = HTTP_PARSER_ERRNO(&parser);
        if (error == HPE_PAUSED) {
            ++expected.answers;
            if (!http_should_keep_alive(&parser)) {
                expected.closes = true;
                return expected;
            }
            http_parser_pause(&parser, 0);
            continue;
        }
        if (error != HPE_OK) {
            ++expected.answers;
            expected.closes = true;
            return expected;
        }
    }
    return expected;
}

// Reads the server's answers as a client would and checks each of them.
class AnswerReader
{
public:
    AnswerReader()
    {
        http_parser_init(&m_parser, HTTP_RESPONSE);
        m_parser.data = this;
        http_parser_settings_init(&m_settings);
        m_settings.on_header_field = [](http_parser *p, const char *at, size_t length) {
            auto *self = static_cast<AnswerReader *>(p->data);
            if (self->m_inValue) {
                self->m_headers.insert(self->m_field.toLower(), self->m_value);
                self->m_field.clear();
                self->m_value.clear();
                self->m_inValue = false;
            }
            self->m_field.append(at, qsizetype(length));
            return 0;
        };
        m_settings.on_header_value = [](http_parser *p, const char *at, size_t length) {
            auto *self = static_cast<AnswerReader *>(p->data);
            self->m_inValue = true;
            self->m_value.append(at, qsizetype(length));
            return 0;
        };
        m_settings.on_headers_complete = [](http_parser *p) {
            auto *self = static_cast<AnswerReader *>(p->data);
            if (self->m_inValue)
                self->m_headers.insert(self->m_field.toLower(), self->m_value);
            return 0;
        };
        m_settings.on_body = [](http_parser *p, const char *at, size_t length) {
            static_cast<AnswerReader *>(p->data)->m_body.append(at, qsizetype(length));
            return 0;
        };
        m_settings.on_message_complete = [](http_parser *p) {
            static_cast<AnswerReader *>(p->data)->answerComplete(p->status_code);
            return 0;
        };
    }

    void read(const QByteArray &bytes)
    {
        const size_t parsed
            = http_parser_execute(&m_parser, &m_settings, bytes.constData(), size_t(bytes.size()));
        if (HTTP_PARSER_ERRNO(&m_parser) != HPE_OK || parsed != size_t(bytes.size()))
            fail("the server's answer is not HTTP:", http_errno_name(HTTP_PARSER_ERRNO(&m_parser)));
    }

    int answers() const { return m_answers; }

private:
    void answerComplete(unsigned status)
    {
        // "100 Continue" comes before the real answer.
        if (status != 100) {
            static const QList<unsigned> known { 200, 201, 400, 404, 413, 602 };
            if (!known.contains(status))
                fail("unexpected status", QByteArray::number(status));
            if (m_headers.value("content-type").startsWith("application/json")) {
                QJsonParseError error;
                if (!QJsonDocument::fromJson(m_body, &error).isObject())
                    fail("a JSON answer that is not a JSON object:", m_body);
            }
            ++m_answers;
        }
        m_headers.clear();
        m_field.clear();
        m_value.clear();
        m_inValue = false;
        m_body.clear();
    }

    http_parser m_parser {};
    http_parser_settings m_settings {};
    QHash<QByteArray, QByteArray> m_headers;
    QByteArray m_field;
    QByteArray m_value;
    bool m_inValue = false;
    QByteArray m_body;
    int m_answers = 0;
};

FileBean batchFile(const QString &name, qint64 size, bool onDisk)
{
    if (onDisk) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            fail("cannot write", name.toUtf8());
    }
    FileBean bean;
    bean.fileName = name;
    bean.filePath = name; // relative to the working folder, so the seed requests can name it
    bean.fileFormat = name.section(QLatin1Char('.'), -1);
    bean.fileSize = size;
    bean.fileId = QString::fromLatin1(
        QCryptographicHash::hash((name + name + QString::number(size)).toUtf8(), QCryptographicHash::Md5)
            .toHex());
    bean.dateTime = DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000);
    return bean;
}

// The device under test, alive for the whole run.
struct Device
{
    Device()
    {
        auto &own = services.get<SendFilesController>();
        // Over a MiB, so that a download reports progress on the way; and one that is gone.
        own.addFiles({ batchFile(QStringLiteral("clip.mp4"), 3000, true),
            batchFile(QStringLiteral("Holiday (1) \u00e9.mov"), 1'100'000, true),
            batchFile(QStringLiteral("gone.mp4"), 10, false) });
        own.updateId(QStringLiteral("127.0.0.1"), true);

        // The device it receives from answers nothing, so a report that restarts the
        // download loop ends it again at once.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        ApiClient::setPeerPortForTesting(closed.serverPort());
        closed.close();
        peerBatch.id = QStringLiteral("127.0.0.1");
        peerBatch.deviceName = QStringLiteral("Peer");
        for (const char *id : { "r1", "r2", "r3" }) {
            FileBean file;
            file.fileId = QString::fromLatin1(id);
            file.fileName = file.fileId + QStringLiteral(".mp4");
            file.filePath = QStringLiteral("/remote/") + file.fileName;
            file.fileSize = 100;
            peerBatch.fileBeans << file;
        }

        auto routes = std::make_shared<SimpleServerRouteBuilder>();
        api.installRoutes(*routes);
        server = SimpleServer::start(routes, 0, QHostAddress::LocalHost);
    }

    // Every input meets the same device: a receiver is fetching the batch (from this
    // very address, so that it may ask for the list again) and a sender is sending to it.
    void reset()
    {
        services.get<Navigator>().resetTo(Routes::mainPage);
        services.get<Navigator>().pushNamed(Routes::selectVideoPage);
        auto &received = services.get<ReceivedProgressController>();
        received.setProgressFiles(peerBatch);
        received.updateStatus(QStringLiteral("r1"), SendStatus::sending);
        received.updateStatus(QStringLiteral("r2"), SendStatus::pause);
        // The sending side last, so that the device's flags are the sender's.
        services.get<SendProgressController>().setProgressFiles(
            services.get<SendFilesController>().sendFilesBean(), { QStringLiteral("127.0.0.1") });
        auto &notes = services.get<NoteController>();
        if (!notes.sendFiles().isEmpty())
            notes.clear(false);
        if (!notes.receivedFiles().isEmpty())
            notes.clear(true);
        services.ui.toasts.clear();
        services.ui.styles.clear();
        services.ui.tips.clear();
    }

    ServicesFixture services;
    ApiServer api;
    std::unique_ptr<SimpleServer> server;
    SendFilesBean peerBatch;
};

Device *device = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Home, store, log and downloads in a folder of this run's own, which is also where
    // the batch's files lie.
    static QByteArray home = QDir::tempPath().toUtf8() + "/orvanta-fuzz-XXXXXX";
    if (!mkdtemp(home.data()))
        fail("cannot make a folder in", QDir::tempPath().toUtf8());
    qputenv("HOME", home);
    if (!QDir::setCurrent(QString::fromUtf8(home)))
        fail("cannot enter", home);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The client's console lines on every refused report would drown the fuzzer's own.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    new QCoreApplication(*argc, *argv);
    QStandardPaths::setTestModeEnabled(true);
    device = new Device();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    device->reset();
    const Expected expected = expectedAnswers(input);

    {
        QTcpSocket client;
        AnswerReader reader;
        QObject::connect(&client, &QTcpSocket::readyRead, &client, [&] { reader.read(client.readAll()); });
        client.connectToHost(QHostAddress::LocalHost, device->server->port());
        if (!client.waitForConnected(answerDeadlineMs))
            fail("cannot connect:", client.errorString().toUtf8());
        client.write(input);
        const bool answered = pumpUntil([&] {
            return reader.answers() >= expected.answers || client.state() != QAbstractSocket::ConnectedState;
        });
        const QByteArray count
            = QByteArray::number(reader.answers()) + " of " + QByteArray::number(expected.answers);
        if (!answered)
            fail("no answer in time; answers:", count);
        if (reader.answers() < expected.answers)
            fail("the server closed the connection before answering every request; answers:", count);
        if (client.state() == QAbstractSocket::ConnectedState) {
            if (reader.answers() > expected.answers)
                fail("more answers than requests");
            // Gone at once, without lingering in TIME_WAIT: a long run makes many connections.
            const linger reset { 1, 0 };
            ::setsockopt(int(client.socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        }
        client.abort();
    }

    if (!pumpUntil([] { return device->server->openConnections() == 0 && !Download::isRunning(); }))
        fail("the server still holds the connection of a client that has gone");
    return 0;
}
