#pragma once

#include <QString>

class QQmlApplicationEngine;

// Replaces whatever the engine shows with the error screen.
void showInitErrorApp(QQmlApplicationEngine &engine, const QString &error, const QString &stackTrace);
