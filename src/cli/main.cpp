/*
 * Runs the command-line front end without a window and returns its exit code from the process;
 * mid(1) drops the program name.
 */
#include "command_line.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    return CommandLine::run(QCoreApplication::arguments().mid(1));
}
