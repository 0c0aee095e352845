#include "system_services.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSystem, "orvanta.system")

bool ConsoleSystemServices::openUrl(const QUrl &url)
{
    qCInfo(lcSystem).noquote() << "open" << url.toDisplayString();
    return false;
}

void ConsoleSystemServices::exitApp(int code)
{
    QCoreApplication::exit(code);
}
