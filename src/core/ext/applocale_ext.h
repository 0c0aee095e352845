#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace Locales {
Q_NAMESPACE
// The six interface languages, in the order of the language list and of matching.
enum class AppLocale { en, de, fr, ja, ko, zhCn };
Q_ENUM_NS(AppLocale)
} // namespace Locales

using Locales::AppLocale;

namespace AppLocaleUtils {
QList<AppLocale> supportedLocales();
QString languageCode(AppLocale locale);
QString countryCode(AppLocale locale); // "" when the language names no country
// "en", "de", "fr", "ja", "ko", "zh-CN": what the store keeps.
QString languageTag(AppLocale locale);
// The supported language whose tag equals the text exactly.
std::optional<AppLocale> fromExactTag(QStringView tag);
// The best supported language for a tag such as "de-AT", "zh_Hant_TW" or "pt-BR".
AppLocale bestMatch(QStringView tag);
} // namespace AppLocaleUtils

// The process-wide current language and whether it follows the system's language.
class LocaleSettings : public QObject
{
    Q_OBJECT
public:
    static LocaleSettings &instance();

    // Makes the language current and stops following the system.
    void setLocale(AppLocale locale);
    // Makes the best match of the system's language current and keeps following it.
    void useDeviceLocale();
    // Makes the best match of a tag current and stops following the system.
    void setLocaleRaw(const QString &tag);

    AppLocale currentLocale() const { return m_current; }
    bool followsSystem() const { return m_followSystem; }

    // Where the system's preferred languages come from; tests hand in their own.
    void setSystemLanguagesForTesting(std::optional<QStringList> languages);
    QStringList systemLanguages() const;

Q_SIGNALS:
    void currentLocaleChanged(AppLocale locale);

private:
    void apply(AppLocale locale, bool followSystem);

    AppLocale m_current = AppLocale::en;
    bool m_followSystem = true;
    std::optional<QStringList> m_testLanguages;
};
