// Rewrites one large list in a store over and over until it is killed; the crash-safety
// test kills it in the middle of a write.
#include "utils/run_blocking.h"
#include "controller/persistence_controller.h"

#include <QCoreApplication>
#include <QCoroTask>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    PersistenceController store(QString::fromLocal8Bit(argv[1]));
    runBlocking(store.initialize());
    for (int round = 0;; ++round) {
        QStringList values;
        for (int i = 0; i < 20000; ++i)
            values << QStringLiteral("round %1 element %2").arg(round).arg(i);
        runBlocking(store.setStringList(QStringLiteral("big"), values));
        runBlocking(store.setString(QStringLiteral("round"), QString::number(round)));
    }
}
