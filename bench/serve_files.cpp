// Serves the files named on the command line as this device's batch, on the given
// port, until it is killed: the sending side alone, for measuring it against other
// HTTP servers with any client.
#include "controller/persistence_controller.h"
#include "controller/send_files_controller.h"
#include "controller/server_controller.h"
#include "main/navigator.h"
#include "main/service_registry.h"
#include "main/startup.h"
#include "utils/run_blocking.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The arguments after the program name: the port first, then the files.
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fputs("usage: serve_files PORT FILE...\n", stderr);
        return 2;
    }
    // The store lives in this directory, which is removed when home goes out of scope.
    QTemporaryDir home;
    ServiceRegistry registry;
    ServiceRegistry::Scope scope(registry);
    // The server is added with the port from the command line before the rest of the services are
    // registered.
    auto &server = registry.add(std::make_unique<ServerController>(quint16(args.first().toUInt())));
    runBlocking(Startup::registerServices(registry, std::make_unique<PersistenceController>(home.filePath(QStringLiteral("store.json")))));
    registry.add(std::make_unique<Navigator>()).resetTo(Routes::mainPage);

    QList<FileBean> files;
    for (const QString &path : args.mid(1)) {
        const QFileInfo info(path);
        FileBean bean;
        bean.filePath = info.absoluteFilePath();
        bean.fileName = info.fileName();
        bean.fileFormat = info.suffix();
        bean.fileSize = info.size();
        bean.dateTime = DateTime::now();
        // The id is the hex MD5 of path, name and size together, so the same file at the same path
        // and size gets the same id on every run.
        bean.fileId = QString::fromLatin1(QCryptographicHash::hash(
            (bean.filePath + bean.fileName + QString::number(bean.fileSize)).toUtf8(), QCryptographicHash::Md5).toHex());
        files << bean;
        // One line per file gives a client the id and path for its requests.
        std::printf("%s %s\n", qPrintable(bean.fileId), qPrintable(bean.filePath));
    }
    registry.get<SendFilesController>().addFiles(files);
    if (!runBlocking(server.startServer()))
        return 1;
    // Flushes before the event loop takes over, so the id lines reach a pipe before serving
    // starts.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
