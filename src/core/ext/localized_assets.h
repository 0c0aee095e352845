#pragma once

#include <QObject>
#include <QString>

// Pictures drawn once per language (their captions are part of the artwork). Paths are
// relative to the application's asset root: "assets/img/<code>/<file>", where <code> is
// the current table's "code" text. Bindings on these properties follow language changes.
class LocalizedAssets : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString icMainPc READ icMainPc NOTIFY changed)
    Q_PROPERTY(QString mainLogoMobile READ mainLogoMobile NOTIFY changed)
    Q_PROPERTY(QString mainLogoMobile2 READ mainLogoMobile2 NOTIFY changed)
    Q_PROPERTY(QString mainLogoMobile3 READ mainLogoMobile3 NOTIFY changed)
    Q_PROPERTY(QString mainLogoMobile4 READ mainLogoMobile4 NOTIFY changed)
    Q_PROPERTY(QString icLoginBg READ icLoginBg NOTIFY changed)
public:
    explicit LocalizedAssets(QObject *parent = nullptr);

    static QString path(const QString &fileName);

    QString icMainPc() const { return path(QStringLiteral("ic_main_pc.svg")); }
    // The main screen's logos: wide artwork on desktops, tall artwork on phones.
    QString mainLogoMobile() const { return mainLogo(QString()); }
    QString mainLogoMobile2() const { return mainLogo(QStringLiteral("2")); }
    QString mainLogoMobile3() const { return mainLogo(QStringLiteral("3")); }
    QString mainLogoMobile4() const { return mainLogo(QStringLiteral("4")); }
    QString icLoginBg() const { return path(QStringLiteral("ic_login_bg.svg")); }

Q_SIGNALS:
    void changed();

private:
    static QString mainLogo(const QString &number);
};
