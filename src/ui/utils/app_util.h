#pragma once

#include "utils/util.h"

#include <QObject>
#include <QQmlEngine>

// What screens need of Util: the layout they build.
class AppUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
public:
    using QObject::QObject;
    bool isDesktop() const { return Util::isDesktop(); }
};
