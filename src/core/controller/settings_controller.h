#pragma once

#include "main/service_registry.h"

#include <QCoroTask>

// What the settings screen shows besides the language.
class SettingsController : public Service
{
    Q_OBJECT
    Q_PROPERTY(bool autoClose READ autoClose NOTIFY autoCloseChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(QString buildNumber READ buildNumber NOTIFY buildNumberChanged)
public:
    using Service::Service;

    bool autoClose() const { return m_autoClose; }
    QString version() const { return m_version; }
    QString buildNumber() const { return m_buildNumber; }

    // Loads the auto-close flag from the store and the version from the platform.
    QCoro::Task<> init();
    void setAutoClose(bool value);

Q_SIGNALS:
    void autoCloseChanged();
    void versionChanged();
    void buildNumberChanged();

private:
    void setVersion(const QString &version, const QString &buildNumber);

    bool m_autoClose = false;
    QString m_version = QStringLiteral("0");
    QString m_buildNumber = QStringLiteral("0");
};
