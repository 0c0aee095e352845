#pragma once

#include "ext/applocale_ext.h"

#include <QObject>

class QTranslator;

// Loads the compiled text tables into the application. English is always loaded
// beneath the current language, so a text that a language lacks reads in English.
class Translations : public QObject
{
    Q_OBJECT
public:
    // Follows LocaleSettings from now on; the application must exist.
    static void install();
    static QString text(const char *id);

Q_SIGNALS:
    // The tables were swapped: every screen must read its texts again.
    void languageChanged();

public:
    static Translations &instance();

private:
    void load(AppLocale locale);

    QTranslator *m_english = nullptr;
    QTranslator *m_current = nullptr;
};
