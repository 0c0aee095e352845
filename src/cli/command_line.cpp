#include "command_line.h"

#include "controller/local_ip_controller.h"
#include "controller/note_controller.h"
#include "controller/persistence_controller.h"
#include "controller/received_progress_controller.h"
#include "controller/send_files_controller.h"
#include "controller/send_progress_controller.h"
#include "controller/server_controller.h"
#include "controller/settings_controller.h"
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

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace CommandLine {
namespace {
const char *usage = "Usage:\n"
                    "  orvanta-cli send FILE...                 offer audio and video files to a receiver\n"
                    "  orvanta-cli receive CODE [--to FOLDER]   receive the files of the device with this code\n"
                    "  orvanta-cli --help\n";

int s_signalPipe[2] = { -1, -1 };

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(s_signalPipe[1], &byte, 1);
}

// Ctrl-C ends the program through the event loop, so a partial copy is closed cleanly
// and stays resumable.
void quitOnInterrupt()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(), [] { QCoreApplication::exit(130); });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

QString statusWord(SendStatus status)
{
    return SendStatusText::transString(status);
}

QString fileLine(const ProgressFileBean &entry)
{
    return QStringLiteral("%1  %2  %3%  %4 MiB/s")
        .arg(entry.fileBean.fileName, statusWord(entry.sendStatus))
        .arg(entry.progress * 100.0, 0, 'f', 1)
        .arg(entry.speed, 0, 'f', 1);
}

QString tableLine(const ProgressTableController &table)
{
    return QStringLiteral("%1 files, %2  %3%  %4 MiB/s  %5 left")
        .arg(table.fileCount())
        .arg(Util::formatFileSize(table.totalSize()).trimmed())
        .arg(table.progress() * 100.0, 0, 'f', 1)
        .arg(table.speed(), 0, 'f', 1)
        .arg(Util::formatDuration(table.remainingTime()));
}

// Prints each file as its status changes, and the batch's figures as a live line.
void follow(ProgressTableController &table, TerminalOutput &out)
{
    auto lastStatus = std::make_shared<QHash<QString, SendStatus>>();
    QObject::connect(&table, &ProgressTableController::progressFilesChanged, &table, [&table, &out, lastStatus](const QString &) {
        for (const ProgressFileBean &entry : table.progressFiles().values()) {
            const auto known = lastStatus->constFind(entry.fileBean.fileId);
            if (known == lastStatus->cend() || *known != entry.sendStatus) {
                lastStatus->insert(entry.fileBean.fileId, entry.sendStatus);
                out.line(fileLine(entry));
            }
        }
        out.status(tableLine(table));
    });
}

bool allFinished(const ProgressTableController &table)
{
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

// The receiver is done once its loop has stopped with no unfinished file left.
void quitWhenReceived(ReceivedProgressController &table)
{
    QObject::connect(&Download::loopEvents(), &Download::LoopEvents::stopped, &table, [&table] {
        if (!table.progressFiles().isEmpty() && table.getProgressFilesSize() == 0)
            QCoreApplication::exit(allFinished(table) ? 0 : 1);
    });
}

// The sender is done once no file is unfinished and every finished file's answer has
// been handed to the system, which is when its sent record is written.
void quitWhenSent(SendProgressController &table)
{
    const auto &notes = ServiceRegistry::find<NoteController>();
    const qsizetype recordsBefore = notes.sendFiles().size();
    auto check = [&table, &notes, recordsBefore] {
        if (!table.progressFiles().isEmpty() && table.getProgressFilesSize() == 0
            && notes.sendFiles().size() - recordsBefore >= finishedCount(table))
            QCoreApplication::exit(allFinished(table) ? 0 : 1);
    };
    QObject::connect(&table, &ProgressTableController::progressFilesChanged, &table, check);
    QObject::connect(&ServiceRegistry::find<NoteController>(), &NoteController::sendFilesChanged, &table, check);
}

int send(const QStringList &paths, TerminalOutput &out)
{
    QList<FileBean> files;
    QStringList unsupported;
    for (const QString &path : paths) {
        if (!QFileInfo(path).isFile()) {
            out.line(QStringLiteral("%1: %2").arg(path, Translations::text("toast.fileNoExist")));
            return 2;
        }
        if (Util::isVideo(path) || Util::isAudio(path))
            files << Util::fileBeanForPath(path);
        else
            unsupported << Util::guestFormat(path);
    }
    if (!unsupported.isEmpty())
        out.line(Translations::text("page.select.noSupportToast", unsupported.join(QStringLiteral(", "))));
    if (files.isEmpty())
        return 2;

    ServiceRegistry::find<SendFilesController>().addFiles(files);
    auto &server = ServiceRegistry::find<ServerController>();
    if (!runBlocking(server.startServer())) {
        out.line(QStringLiteral("Cannot serve on port %1").arg(server.port()));
        return 1;
    }
    const SendFilesBean &own = ServiceRegistry::find<SendFilesController>().sendFilesBean();
    out.line(Translations::text("page.select.code") + QStringLiteral(": ") + IpCompressor::compressIp(own.id));
    for (const IpType &ip : ServiceRegistry::find<LocalIpController>().ipTypeMap())
        out.line(QStringLiteral("  %1%2").arg(ip.address, ip.address == own.id ? QStringLiteral("  *") : QString()));

    auto &table = ServiceRegistry::find<SendProgressController>();
    follow(table, out);
    quitWhenSent(table);
    return QCoreApplication::exec();
}

int receive(const QString &code, TerminalOutput &out)
{
    auto &table = ServiceRegistry::find<ReceivedProgressController>();
    follow(table, out);
    quitWhenReceived(table);
    // The sender reports to this device's server; it must listen while receiving.
    runBlocking(ServiceRegistry::find<ServerController>().startServer());
    const ConnectFlow::Result result = runBlocking(ConnectFlow::connect(code));
    if (result.outcome != ConnectFlow::Outcome::connected)
        return 1;
    return QCoreApplication::exec();
}
} // namespace

int run(const QStringList &arguments)
{
    if (arguments.isEmpty() || arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        std::fputs(usage, arguments.isEmpty() ? stderr : stdout);
        return arguments.isEmpty() ? 2 : 0;
    }

    TerminalOutput out;
    ServiceRegistry registry;
    ServiceRegistry::Scope scope(registry);
    Platform::Override platform({ .device = nullptr, .ui = &out });
    try {
        runBlocking(Startup::registerServices(registry));
    } catch (...) {
        Util::writeException(QStringLiteral("main"), std::current_exception());
        out.line(QStringLiteral("Cannot start: ") + describeException(std::current_exception()).error);
        return 1;
    }
    registry.add(std::make_unique<Navigator>()).resetTo(Routes::mainPage);
    Translations::install();
    quitOnInterrupt();
    runBlocking(ServiceRegistry::find<SendFilesController>().initDeviceId());
    runBlocking(ServiceRegistry::find<SettingsController>().init());
    ServiceRegistry::find<LocalIpController>().init();

    const QString command = arguments.first();
    if (command == QStringLiteral("send") && arguments.size() > 1)
        return send(arguments.mid(1), out);
    if (command == QStringLiteral("receive") && (arguments.size() == 2 || arguments.size() == 4)) {
        if (arguments.size() == 4) {
            if (arguments.at(2) != QStringLiteral("--to")) {
                std::fputs(usage, stderr);
                return 2;
            }
            DownloadPaths::setDestination(QFileInfo(arguments.at(3)).absoluteFilePath());
        }
        return receive(arguments.at(1), out);
    }
    std::fputs(usage, stderr);
    return 2;
}

} // namespace CommandLine
