/*
 * Runs the command-line sender and receiver on the same services the app uses. run installs
 * translations, registers the services, answers help, initialises the controllers, then hands off
 * to send or receive. Each of those ties a progress table to the terminal output, printing a line
 * when a file's status changes and a live status line for the batch. Each also watches the
 * connection status, sets up its own quit condition, then runs the event loop, whose exit code
 * becomes the program's. SIGINT and SIGTERM reach the loop as bytes on a socket pair.
 */
#include "command_line.h"

#include "controller/concect_status_controller.h"
#include "controller/local_ip_controller.h"
#include "controller/note_controller.h"
#include "controller/persistence_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "controller/server_controller.h"
#include "controller/settings_controller.h"
#include "controller/transfer_result_controller.h"
#include "ext/translations.h"
#include "main/navigator.h"
#include "main/service_registry.h"
#include "main/startup.h"
#include "platform/platform.h"
#include "server/download.h"
#include "terminal_output.h"
#include "utils/connect_flow.h"
#include "utils/download_paths.h"
#include "utils/format_util.h"
#include "utils/guard.h"
#include "utils/ip_compressor.h"
#include "utils/run_blocking.h"
#include "utils/util.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/socket.h>
#include <unistd.h>

namespace CommandLine {
namespace {
QString usage()
{
    // Pads the command to 28 characters, left-aligned, then appends its translated description.
    const auto row = [](const char *command, const char *id) {
        return QStringLiteral("  orvanta-cli %1%2\n")
            .arg(QLatin1String(command), -28)
            .arg(Translations::text(id));
    };
    return Translations::text("cli.usage") + u'\n' + row("send FILE...", "cli.usage.send")
        + row("receive CODE [--to FOLDER]", "cli.usage.receive") + row("--help", "cli.usage.help");
}

void printUsage(FILE *stream)
{
    std::fputs(usage().toLocal8Bit().constData(), stream);
}

// The signal handler writes to end 1; the event loop watches end 0.
int s_signalPipe[2] = { -1, -1 };
std::function<void()> s_onInterrupt;

// Only a one-byte write happens here; the event loop does the actual work. The write's result is
// ignored.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(s_signalPipe[1], &byte, 1);
}

// Ctrl-C ends the program through the event loop, so a partial copy is closed cleanly
// and stays resumable.
void quitOnInterrupt()
{
    // If the pair cannot be made, the signals keep their default behaviour.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_signalPipe) != 0)
        return;
    auto *notifier
        = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(), [] {
        if (s_onInterrupt)
            s_onInterrupt();
        // 130 is the exit code for SIGTERM as well as SIGINT.
        QCoreApplication::exit(130);
    });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

// The words the progress screens show for a file's status; sending has none of its own
// (the screens draw a bar), so its line carries the figures instead.
QString statusText(SendStatus status, bool receiving)
{
    // Sending yields an empty string; fileLine never asks for it, printing figures instead.
    switch (status) {
    case SendStatus::idle:
        return Translations::text(receiving ? "page.received.idle" : "page.send.idle");
    case SendStatus::pause:
        return Translations::text("cli.paused");
    case SendStatus::writing:
        return Translations::text("page.received.writing");
    case SendStatus::cancel:
        return Translations::text("page.send.cancel");
    case SendStatus::finish:
        return Translations::text("page.received.finish");
    case SendStatus::fail:
        return Translations::text("page.received.fail");
    case SendStatus::sending:
        break;
    }
    return QString();
}

QString fileLine(const ProgressFileBean &entry, bool receiving)
{
    // Example: progress 0.4567 and speed 3.2 give "45.67%  3.20 MB/s".
    const QString figures
        = QStringLiteral("%1%  %2 MB/s").arg(entry.progress * 100.0, 0, 'f', 2).arg(entry.speed, 0, 'f', 2);
    if (entry.sendStatus == SendStatus::sending)
        return QStringLiteral("%1  %2").arg(entry.fileBean.fileName, figures);
    // A paused file shows both its status word and the figures it stopped at.
    if (entry.sendStatus == SendStatus::pause)
        return QStringLiteral("%1  %2  %3")
            .arg(entry.fileBean.fileName, statusText(entry.sendStatus, receiving), figures);
    return QStringLiteral("%1  %2").arg(entry.fileBean.fileName, statusText(entry.sendStatus, receiving));
}

QString tableLine(const ProgressTableController &table)
{
    return QStringLiteral("%1, %2  %3%  %4 MB/s  %5")
        .arg(Translations::text("page.send.countPrefix", table.fileCount()))
        .arg(Util::formatFileSize(table.totalSize()).trimmed())
        .arg(table.progress() * 100.0, 0, 'f', 1)
        .arg(table.speed(), 0, 'f', 2)
        .arg(Translations::text("page.received.timePrefix", Util::formatDuration(table.remainingTime())));
}

// Prints each file as its status changes, and the batch's figures as a live line.
void follow(ProgressTableController &table, TerminalOutput &out, bool receiving)
{
    // Held by shared pointer so the copied lambda keeps one map across calls, separate for each
    // table.
    auto lastStatus = std::make_shared<QHash<QString, SendStatus>>();
    QObject::connect(&table, &ProgressTableController::progressFilesChanged, &table,
        [&table, &out, lastStatus, receiving](const QString &) {
            for (const ProgressFileBean &entry : table.progressFiles().values()) {
                const auto known = lastStatus->constFind(entry.fileBean.fileId);
                // Only new files and changed statuses print a line; the status line is refreshed
                // on every change.
                if (known == lastStatus->cend() || *known != entry.sendStatus) {
                    lastStatus->insert(entry.fileBean.fileId, entry.sendStatus);
                    out.line(fileLine(entry, receiving));
                }
            }
            out.status(tableLine(table));
        });
}

bool allFinished(const ProgressTableController &table)
{
    // An empty table counts as all finished.
    for (const ProgressFileBean &entry : table.progressFiles().values()) {
        if (entry.sendStatus != SendStatus::finish)
            return false;
    }
    return true;
}

int finishedCount(const ProgressTableController &table)
{
    int finished = 0;
    for (const ProgressFileBean &entry : table.progressFiles().values())
        finished += entry.sendStatus == SendStatus::finish ? 1 : 0;
    return finished;
}

// The receiver is done once its loop has stopped and nothing can start it again: a file
// the sender paused waits for its resume; anything else left (no room on the disk) ends
// the run unfinished.
void quitWhenReceived(ReceivedProgressController &table)
{
    QObject::connect(&Download::loopEvents(), &Download::LoopEvents::stopped, &table, [&table] {
        const QList<ProgressFileBean> entries = table.progressFiles().values();
        // An empty table means the batch has not arrived yet, so the loop stopping then is
        // ignored.
        if (entries.isEmpty())
            return;
        const bool waitingForResume = std::any_of(entries.cbegin(), entries.cend(),
            [](const ProgressFileBean &entry) { return entry.sendStatus == SendStatus::pause; });
        // Exits with 0 only if every entry finished; a paused entry keeps the run waiting unless
        // getProgressFilesSize reports zero.
        if (!waitingForResume || table.getProgressFilesSize() == 0)
            QCoreApplication::exit(allFinished(table) ? 0 : 1);
    });
}

// The sender is done once no file is unfinished and every finished file's answer has
// been handed to the system, which is when its sent record is written. The receiver
// then gets a moment to take the last answer and hang up before the server goes.
void quitWhenSent(SendProgressController &table)
{
    const auto &notes = ServiceRegistry::find<NoteController>();
    // Counts the records present before sending, so only new sent records weigh against finished
    // files.
    const qsizetype recordsBefore = notes.sendFiles().size();
    // Stops both signals from spawning the exit task more than once.
    auto quitting = std::make_shared<bool>(false);
    auto check = [&table, &notes, recordsBefore, quitting] {
        // Example: recordsBefore 5, 7 records now and 3 finished files gives 2 < 3, so it keeps
        // waiting.
        if (*quitting || table.progressFiles().isEmpty() || table.getProgressFilesSize() != 0
            || notes.sendFiles().size() - recordsBefore < finishedCount(table))
            return;
        *quitting = true;
        const int code = allFinished(table) ? 0 : 1;
        // Waits up to 2 seconds for open connections before exiting with the code taken here.
        Guard::spawn([](int exitCode) -> QCoro::Task<> {
            co_await ServiceRegistry::find<ServerController>().waitForOpenConnections(
                std::chrono::seconds(2));
            QCoreApplication::exit(exitCode);
        }(code));
    };
    // Watches both signals because either the table or the records may change last.
    QObject::connect(&table, &ProgressTableController::progressFilesChanged, &table, check);
    QObject::connect(
        &ServiceRegistry::find<NoteController>(), &NoteController::sendFilesChanged, &table, check);
}

// Says when the peer stops answering and when it answers again; on the receiving side
// the download then goes on by itself, as the app's reconnect would.
void followConnection(TerminalOutput &out, bool receiving)
{
    auto &status = ServiceRegistry::find<ConnectStatusController>();
    QObject::connect(
        &status, &ConnectStatusController::showReConnectChanged, &status, [&status, &out, receiving] {
            // The reconnect line appears only while a transfer is on.
            if (status.showReConnect()) {
                out.line(Translations::text("page.received.disConn"));
            } else if (ServiceRegistry::find<TransferResultController>().isTransfer()) {
                out.line(Translations::text("page.connect.connectCodeSuccess"));
                if (receiving)
                    Download::startDownload();
            }
        });
}

int send(const QStringList &paths, TerminalOutput &out)
{
    QList<FileBean> files;
    QStringList unsupported;
    for (const QString &path : paths) {
        // Any missing path stops the run with 2 before anything is served.
        if (!QFileInfo(path).isFile()) {
            out.line(QStringLiteral("%1: %2").arg(path, Translations::text("toast.fileNoExist")));
            return 2;
        }
        // Only video and audio are sent; other files are named by format and reported, and the
        // rest still go.
        if (Util::isVideo(path) || Util::isAudio(path))
            files << Util::fileBeanForPath(path);
        else
            unsupported << Util::guestFormat(path);
    }
    if (!unsupported.isEmpty()) {
        out.line(Translations::text("page.select.noSupportToast", unsupported.size()));
        out.line(QStringLiteral("  ") + unsupported.join(QStringLiteral(", ")));
    }
    if (files.isEmpty())
        return 2;

    ServiceRegistry::find<SendFilesController>().addFiles(files);
    auto &server = ServiceRegistry::find<ServerController>();
    // A server that will not start ends the run with 1, naming its port.
    if (!runBlocking(server.startServer())) {
        out.line(Translations::text("cli.cannotServe", server.port()));
        return 1;
    }
    const SendFilesBean &own = ServiceRegistry::find<SendFilesController>().sendFilesBean();
    // The pairing code is the compressed form of the device's own address.
    out.line(
        Translations::text("page.select.code") + QStringLiteral(": ") + IpCompressor::compressIp(own.id));
    // Lists every local address, starring the one the code stands for.
    for (const IpType &ip : ServiceRegistry::find<LocalIpController>().ipTypeMap())
        out.line(QStringLiteral("  %1%2").arg(
            ip.address, ip.address == own.id ? QStringLiteral("  *") : QString()));

    auto &table = ServiceRegistry::find<SendProgressController>();
    follow(table, out, false);
    followConnection(out, false);
    quitWhenSent(table);
    return QCoreApplication::exec();
}

int receive(const QString &code, TerminalOutput &out)
{
    auto &table = ServiceRegistry::find<ReceivedProgressController>();
    follow(table, out, true);
    followConnection(out, true);
    quitWhenReceived(table);
    // Only receiving sets this; out lives in run for as long as the loop does.
    s_onInterrupt = [&out] { out.line(Translations::text("cli.interrupted")); };
    // The sender reports to this device's server; it must listen while receiving.
    runBlocking(ServiceRegistry::find<ServerController>().startServer());
    const ConnectFlow::Result result = runBlocking(ConnectFlow::connect(code));
    // A failed connection ends the run with 1 without entering the event loop.
    if (result.outcome != ConnectFlow::Outcome::connected)
        return 1;
    return QCoreApplication::exec();
}
} // namespace

int run(const QStringList &arguments)
{
    // Help and errors speak the language the app is set to, which the store holds.
    Translations::install();
    TerminalOutput out;
    ServiceRegistry registry;
    ServiceRegistry::Scope scope(registry);
    // Sends UI output to the terminal, with no device.
    Platform::Override platform({ .device = nullptr, .ui = &out });
    std::optional<QString> startFailure;
    // A startup failure is kept rather than reported here, so help still works.
    try {
        runBlocking(Startup::registerServices(registry));
    } catch (...) {
        Util::writeException(QStringLiteral("main"), std::current_exception());
        startFailure = describeException(std::current_exception()).error;
    }
    // No arguments prints usage to stderr and returns 2; a help flag prints it to stdout and
    // returns 0.
    if (arguments.isEmpty() || arguments.contains(QStringLiteral("--help"))
        || arguments.contains(QStringLiteral("-h"))) {
        printUsage(arguments.isEmpty() ? stderr : stdout);
        return arguments.isEmpty() ? 2 : 0;
    }
    if (startFailure) {
        out.line(Translations::text("cli.cannotStart", *startFailure));
        return 1;
    }
    registry.add(std::make_unique<Navigator>()).resetTo(Routes::mainPage);
    // Comes after the services and the application instance exist, and before anything that may
    // run the loop.
    quitOnInterrupt();
    runBlocking(ServiceRegistry::find<SendFilesController>().initDeviceId());
    runBlocking(ServiceRegistry::find<SettingsController>().init());
    ServiceRegistry::find<LocalIpController>().init();
    ServiceRegistry::find<ConnectStatusController>().init();

    const QString command = arguments.first();
    if (command == QStringLiteral("send") && arguments.size() > 1)
        return send(arguments.mid(1), out);
    // Receive takes either a code alone or a code followed by "--to FOLDER".
    if (command == QStringLiteral("receive") && (arguments.size() == 2 || arguments.size() == 4)) {
        if (arguments.size() == 4) {
            if (arguments.at(2) != QStringLiteral("--to")) {
                printUsage(stderr);
                return 2;
            }
            // The folder is made absolute before it is stored as the destination.
            DownloadPaths::setDestination(QFileInfo(arguments.at(3)).absoluteFilePath());
        }
        return receive(arguments.at(1), out);
    }
    printUsage(stderr);
    return 2;
}

} // namespace CommandLine
