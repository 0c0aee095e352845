#include "translations.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcI18n, "orvanta.i18n")

namespace {
QString tableFile(AppLocale locale)
{
    return QStringLiteral(":/i18n/orvanta_%1.qm").arg(AppLocaleUtils::languageTag(locale).replace(QLatin1Char('-'), QLatin1Char('_')));
}
} // namespace

Translations &Translations::instance()
{
    static Translations translations;
    return translations;
}

void Translations::install()
{
    Translations &self = instance();
    if (!self.m_english) {
        self.m_english = new QTranslator(&self);
        if (!self.m_english->load(tableFile(AppLocale::en)))
            qCWarning(lcI18n) << "English texts missing";
        QCoreApplication::installTranslator(self.m_english);
        connect(&LocaleSettings::instance(), &LocaleSettings::currentLocaleChanged, &self, &Translations::load);
    }
    self.load(LocaleSettings::instance().currentLocale());
}

QString Translations::text(const char *id)
{
    return qtTrId(id);
}

void Translations::load(AppLocale locale)
{
    if (m_current) {
        QCoreApplication::removeTranslator(m_current);
        delete m_current;
        m_current = nullptr;
    }
    if (locale != AppLocale::en) {
        m_current = new QTranslator(this);
        if (m_current->load(tableFile(locale)))
            QCoreApplication::installTranslator(m_current);
        else
            qCWarning(lcI18n) << "no texts for" << AppLocaleUtils::languageTag(locale);
    }
    Q_EMIT languageChanged();
}
