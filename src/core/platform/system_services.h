#pragma once

#include <QString>
#include <QUrl>

// What the program asks of the system besides the network and the screen: opening a
// web address, a file or a folder with the default application, keeping the device
// awake, and ending the process. The core has stand-ins that only log; the app
// installs the real ones, tests install recording doubles.
class SystemServices
{
public:
    virtual ~SystemServices() = default;
    // False when nothing could be opened.
    virtual bool openUrl(const QUrl &url) = 0;
    // Keeps the screen and the system awake until the program ends.
    virtual void keepAwake() = 0;
    // Ends the program with this exit code.
    virtual void exitApp(int code) = 0;
};

class ConsoleSystemServices : public SystemServices
{
public:
    bool openUrl(const QUrl &url) override;
    void keepAwake() override { }
    void exitApp(int code) override;
};
