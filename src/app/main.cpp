/*
 * Hands the command line to runApp, with the app's QML plugin imported statically.
 */
#include "main/app_start.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvantaPlugin)

int main(int argc, char *argv[])
{
    return runApp(argc, argv);
}
