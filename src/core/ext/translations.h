#pragma once

#include "ext/applocale_ext.h"

#include <QObject>
#include <QString>

#include <array>
#include <concepts>

class QTranslator;

// The compiled text tables, one per language, looked up by a dotted id such as
// "page.connect.codeEmpty". English is always installed beneath the current language,
// so a text that a language lacks reads in English and no lookup comes back empty.
class Translations : public QObject
{
    Q_OBJECT
public:
    static Translations &instance();

    // Installs the tables into the application and follows LocaleSettings from now on.
    static void install();

    // The text of the current language. QML reads the same tables through qsTrId().
    static QString text(const char *id);
    // A parameterised text: the values replace %1, %2 and %3 in one pass, wherever the
    // language placed them; integers are written in plain decimal.
    template<class... Args>
        requires(sizeof...(Args) > 0)
    static QString text(const char *id, const Args &...values)
    {
        return text(id).arg(argText(values)...);
    }

    // The text of one language's own table, whatever the current language; English
    // where that table lacks it.
    static QString textIn(AppLocale locale, const char *id);

    // Reads the tables from another resource folder (":/i18n" by default); for tests
    // that bring their own small tables.
    static void setTableFolder(const QString &folder);

Q_SIGNALS:
    // The tables were swapped: every screen must read its texts again.
    void languageChanged();

private:
    static QString argText(const QString &value) { return value; }
    static QString argText(std::integral auto value) { return QString::number(value); }

    QTranslator *table(AppLocale locale);
    void load(AppLocale locale);
    void unloadAll();

    QString m_folder = QStringLiteral(":/i18n");
    std::array<QTranslator *, 6> m_tables {}; // by AppLocale, read on first use
    bool m_installed = false;
    QTranslator *m_installedCurrent = nullptr; // above English; none while English is current
};
