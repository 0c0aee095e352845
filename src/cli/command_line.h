#pragma once

#include <QStringList>

// The headless front end: the same services as the app, driven from a terminal.
namespace CommandLine {

// Runs "send FILE..." or "receive CODE [--to DIR]"; returns the exit code.
int run(const QStringList &arguments);

} // namespace CommandLine
