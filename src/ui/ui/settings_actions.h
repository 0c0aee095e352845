#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// What the settings, language and about screens do; the screens only draw.
class SettingsActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString registrationNumber READ registrationNumber CONSTANT)
public:
    using QObject::QObject;

    Q_INVOKABLE void clickLanguage();
    // Stores the flipped auto-close flag, then shows it.
    Q_INVOKABLE void clickAutoClose();
    Q_INVOKABLE void clickAbout();
    Q_INVOKABLE void clickPrivacy();
    Q_INVOKABLE void clickAgreement();
    Q_INVOKABLE void clickSdkList();
    Q_INVOKABLE void clickKf();
    Q_INVOKABLE void clickUpgrade();
    // The language screen's rows: -1 is "Follow System", then the languages in order.
    Q_INVOKABLE void chooseLanguage(int row);
    // The six languages by their own names, in the language list's order.
    Q_INVOKABLE static QStringList languageNames();
    // The about screen's icon on desktops: the log file in its default application.
    Q_INVOKABLE void openLogFile();
    static QString registrationNumber();
    Q_INVOKABLE static void openRegistrationLookup();

    QCoro::Task<> autoClose();
    QCoro::Task<> upgrade();
    QCoro::Task<> choose(int row);

    // A document of the maker: the browser on desktops; on phones only with a network,
    // in the in-app page where the platform has a web view, else in the browser.
    static void openDocument(const QString &title, const QUrl &url);
};
