/*
 * Loads one QTranslator per language on first use and keeps the English table installed at the
 * bottom of the application's translators. A single current-language table is swapped in above
 * English on each locale change. install() must run before text() returns anything but ids.
 * setTableFolder() drops every loaded table and, once installed, rebuilds the stack from the new
 * folder.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcI18n, "orvanta.i18n")

namespace {
// A dash in the tag becomes an underscore, so a tag "xx-YY" maps to "<folder>/orvanta_xx_YY.qm".
QString tableFile(const QString &folder, AppLocale locale)
{
    QString suffix = AppLocaleUtils::languageTag(locale);
    suffix.replace(QLatin1Char('-'), QLatin1Char('_'));
    return folder + QStringLiteral("/orvanta_") + suffix + QStringLiteral(".qm");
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
    // The guard keeps a second call from installing English twice or connecting load again; the
    // reload below still runs on every call.
    if (!self.m_installed) {
        self.m_installed = true;
        QCoreApplication::installTranslator(self.table(AppLocale::en));
        connect(&LocaleSettings::instance(), &LocaleSettings::currentLocaleChanged, &self, &Translations::load);
    }
    self.load(LocaleSettings::instance().currentLocale());
}

QString Translations::text(const char *id)
{
    return qtTrId(id);
}

QString Translations::textIn(AppLocale locale, const char *id)
{
    Translations &self = instance();
    // A null context looks the text up by its id alone.
    QString text = self.table(locale)->translate(nullptr, id);
    if (text.isEmpty() && locale != AppLocale::en)
        text = self.table(AppLocale::en)->translate(nullptr, id);
    // Like qtTrId: an id no table knows shows itself, which a reviewer spots at once.
    return text.isEmpty() ? QString::fromUtf8(id) : text;
}

void Translations::setTableFolder(const QString &folder)
{
    Translations &self = instance();
    if (self.m_folder == folder)
        return;
    self.unloadAll();
    self.m_folder = folder;
    if (self.m_installed) {
        QCoreApplication::installTranslator(self.table(AppLocale::en));
        self.load(LocaleSettings::instance().currentLocale());
    }
}

QTranslator *Translations::table(AppLocale locale)
{
    // slot is a reference into m_tables, so filling it caches the table. A file that fails to load
    // still leaves an empty translator in the slot, so the warning appears once per language.
    QTranslator *&slot = m_tables.at(static_cast<std::size_t>(locale));
    if (!slot) {
        slot = new QTranslator(this);
        if (!slot->load(tableFile(m_folder, locale)))
            qCWarning(lcI18n) << "no texts for" << AppLocaleUtils::languageTag(locale) << "in" << m_folder;
    }
    return slot;
}

void Translations::load(AppLocale locale)
{
    // English is always installed beneath, so it needs no entry above itself; switching to English
    // only removes the current table.
    QTranslator *wanted = locale == AppLocale::en ? nullptr : table(locale);
    if (wanted != m_installedCurrent) {
        if (m_installedCurrent)
            QCoreApplication::removeTranslator(m_installedCurrent);
        if (wanted)
            QCoreApplication::installTranslator(wanted);
        m_installedCurrent = wanted;
    }
    // Emitted even when the table did not change, as on a repeated install().
    Q_EMIT languageChanged();
}

void Translations::unloadAll()
{
    for (QTranslator *&slot : m_tables) {
        if (slot) {
            QCoreApplication::removeTranslator(slot);
            // The translator is removed before it is deleted so the application holds no dangling
            // pointer; m_installedCurrent pointed into these slots, so it is cleared below.
            delete slot;
            slot = nullptr;
        }
    }
    m_installedCurrent = nullptr;
}
