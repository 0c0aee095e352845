#pragma once

#include "platform/platform.h"
#include "platform/system_services.h"
#include "utils/util.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// What screens need of Util: the layout they build and where the pictures are.
class AppUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
public:
    using QObject::QObject;
    bool isDesktop() const { return Util::isDesktop(); }

    // Opens a web address, a file or a folder with the system's default application;
    // false when nothing could be opened.
    Q_INVOKABLE static bool openUrl(const QUrl &url) { return Platform::system().openUrl(url); }

    // A picture of the program: "ic_tip" is assets/img/ic_tip.svg.
    Q_INVOKABLE static QUrl img(const QString &name)
    {
        return QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/assets/img/") + name + QStringLiteral(".svg"));
    }
    // A path under the assets folder, as LocalizedAssets gives them.
    Q_INVOKABLE static QUrl asset(const QString &path)
    {
        return QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/") + path);
    }
};
