/*
 * Maps the six interface languages to tags, parses system tags and picks the closest supported
 * language. LocaleSettings is a process-wide singleton holding the current language. While it
 * follows the system, an event filter on the application re-matches on every locale change.
 */
#include "applocale_ext.h"

#include "ext/translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace AppLocaleUtils {

QList<AppLocale> supportedLocales()
{
    // The order matters: matching returns the first hit in this order.
    return { AppLocale::en, AppLocale::de, AppLocale::fr, AppLocale::ja, AppLocale::ko, AppLocale::zhCn };
}

QString languageCode(AppLocale locale)
{
    switch (locale) {
    case AppLocale::en: return QStringLiteral("en");
    case AppLocale::de: return QStringLiteral("de");
    case AppLocale::fr: return QStringLiteral("fr");
    case AppLocale::ja: return QStringLiteral("ja");
    case AppLocale::ko: return QStringLiteral("ko");
    case AppLocale::zhCn: return QStringLiteral("zh");
    }
    // Reached only for a value outside the enumerators.
    return QStringLiteral("en");
}

QString countryCode(AppLocale locale)
{
    return locale == AppLocale::zhCn ? QStringLiteral("CN") : QString();
}

QString languageTag(AppLocale locale)
{
    const QString country = countryCode(locale);
    // Gives "zh-CN" for zhCn and the bare language code for the others.
    return country.isEmpty() ? languageCode(locale) : languageCode(locale) + QLatin1Char('-') + country;
}

std::optional<AppLocale> fromExactTag(QStringView tag)
{
    for (AppLocale locale : supportedLocales()) {
        // Exact and case-sensitive: "zh-cn" or "zh_CN" give none.
        if (languageTag(locale) == tag)
            return locale;
    }
    return std::nullopt;
}

namespace {
// ISO codes that were replaced, as older platforms still report them.
QString currentLanguageCode(const QString &code)
{
    static const QHash<QString, QString> replaced = {
        { QStringLiteral("iw"), QStringLiteral("he") }, { QStringLiteral("in"), QStringLiteral("id") },
        { QStringLiteral("ji"), QStringLiteral("yi") }, { QStringLiteral("jw"), QStringLiteral("jv") },
        { QStringLiteral("mo"), QStringLiteral("ro") },
    };
    // Codes not in the table come back unchanged.
    return replaced.value(code, code);
}

QString currentCountryCode(const QString &code)
{
    static const QHash<QString, QString> replaced = {
        { QStringLiteral("BU"), QStringLiteral("MM") }, { QStringLiteral("DD"), QStringLiteral("DE") },
        { QStringLiteral("FX"), QStringLiteral("FR") }, { QStringLiteral("TP"), QStringLiteral("TL") },
        { QStringLiteral("YD"), QStringLiteral("YE") }, { QStringLiteral("ZR"), QStringLiteral("CD") },
    };
    return replaced.value(code, code);
}
} // namespace

std::optional<TagParts> parseTag(QStringView tag)
{
    // Lowercase language of two or three letters, an optional four-letter script, and an optional
    // region of two capitals or three digits, separated by '-' or '_': "zh_Hant_TW" splits into
    // zh, Hant and TW; "en-us" does not match.
    static const QRegularExpression pattern(
        QStringLiteral("^([a-z]{2,3})(?:[_-]([A-Za-z]{4}))?(?:[_-]([A-Z]{2}|[0-9]{3}))?$"));
    const QRegularExpressionMatch match = pattern.match(tag);
    if (!match.hasMatch())
        return std::nullopt;
    // Groups that did not take part come back as empty strings.
    return TagParts { currentLanguageCode(match.captured(1)), match.captured(2), currentCountryCode(match.captured(3)) };
}

AppLocale bestMatch(const TagParts &parts)
{
    const QList<AppLocale> all = supportedLocales();
    // None of the six names a script, so only a tag without one can match exactly.
    if (parts.script.isEmpty()) {
        for (AppLocale locale : all) {
            // An empty country matches the languages without one: "de" gives de, "zh-CN" gives
            // zhCn.
            if (languageCode(locale) == parts.language && countryCode(locale) == parts.country)
                return locale;
        }
    }
    QList<AppLocale> sameLanguage;
    for (AppLocale locale : all) {
        if (languageCode(locale) == parts.language)
            sameLanguage << locale;
    }
    if (!sameLanguage.isEmpty()) {
        for (AppLocale locale : sameLanguage) {
            // "de-AT" finds no country match and falls back to de; "zh-TW" gives zhCn, the only
            // Chinese entry.
            if (countryCode(locale) == parts.country)
                return locale;
        }
        return sameLanguage.first();
    }
    // A language we do not offer, spoken in a country one of ours names: Uyghur in
    // China reads Simplified Chinese better than English.
    if (!parts.country.isEmpty()) {
        for (AppLocale locale : all) {
            if (countryCode(locale) == parts.country)
                return locale;
        }
    }
    return AppLocale::en;
}

AppLocale bestMatch(QStringView tag)
{
    const std::optional<TagParts> parts = parseTag(tag);
    // A malformed tag gives English.
    return parts ? bestMatch(*parts) : AppLocale::en;
}

} // namespace AppLocaleUtils

QString AppLocaleExt::humanName(AppLocale locale)
{
    return Translations::textIn(locale, "locale");
}

LocaleSettings &LocaleSettings::instance()
{
    // A function-local static, created on first use.
    static LocaleSettings settings;
    return settings;
}

void LocaleSettings::setLocale(AppLocale locale)
{
    apply(locale, false);
}

void LocaleSettings::useDeviceLocale()
{
    // The filter is installed before the list is read; an empty list means English.
    watchSystemLanguages();
    const QStringList languages = systemLanguages();
    apply(languages.isEmpty() ? AppLocale::en : AppLocaleUtils::bestMatch(languages.first()), true);
}

void LocaleSettings::setLocaleRaw(const QString &tag)
{
    apply(AppLocaleUtils::bestMatch(tag), false);
}

void LocaleSettings::setSystemLanguagesForTesting(std::optional<QStringList> languages)
{
    m_testLanguages = std::move(languages);
}

QStringList LocaleSettings::systemLanguages() const
{
    // A test list takes precedence even when it is empty.
    if (m_testLanguages)
        return *m_testLanguages;
    // The platform reports BCP 47 tags ("zh-Hant-TW"); the matcher takes "-" and "_".
    return QLocale::system().uiLanguages();
}

bool LocaleSettings::eventFilter(QObject *watched, QEvent *event)
{
    // The platform announces a new list of preferred languages to the application
    // object; the same event also reaches windows, which we leave alone.
    if (event->type() == QEvent::LocaleChange && watched == m_watchedApp && m_followSystem)
        useDeviceLocale();
    // The event always continues; the filter never consumes it.
    return QObject::eventFilter(watched, event);
}

void LocaleSettings::watchSystemLanguages()
{
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application nothing is watched yet, and a repeated call does not install the
    // filter twice; the QPointer clears itself if the application is destroyed.
    if (!app || m_watchedApp == app)
        return;
    app->installEventFilter(this);
    m_watchedApp = app;
}

void LocaleSettings::apply(AppLocale locale, bool followSystem)
{
    // The follow flag is updated even when the language stays the same; only a real change of
    // language emits.
    m_followSystem = followSystem;
    if (m_current == locale)
        return;
    m_current = locale;
    Q_EMIT currentLocaleChanged(locale);
}
