#pragma once

#include <functional>

class QQmlApplicationEngine;
class QQmlEngine;
class ServiceRegistry;

// Start-up of the desktop and phone app: the first phase, the window, then the shell.
// Returns the exit code.
int runApp(int argc, char **argv);

// Logs the script errors of QML handlers under "runZonedGuarded".
void guardQmlHandlers(QQmlEngine &engine);

// Runs the first phase and loads the shell into the engine; on failure logs it under
// "main" and shows the error screen instead. True when the shell is up.
bool startShell(QQmlApplicationEngine &engine, ServiceRegistry &registry,
                const std::function<void()> &firstPhase);
