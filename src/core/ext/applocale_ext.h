#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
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

// A language tag taken apart, with outdated ISO codes replaced by their current forms.
struct TagParts
{
    QString language;
    QString script; // "" when absent
    QString country; // "" when absent
};
// None when the tag is not a language code with an optional script and country.
std::optional<TagParts> parseTag(QStringView tag);
AppLocale bestMatch(const TagParts &parts);
// The best supported language for a tag such as "de-AT", "zh_Hant_TW" or "pt-BR";
// English for anything that is not a well-formed tag.
AppLocale bestMatch(QStringView tag);
} // namespace AppLocaleUtils

namespace AppLocaleExt {
// The language's name in its own language, whatever the current one.
QString humanName(AppLocale locale);
} // namespace AppLocaleExt

// The process-wide current language and whether it follows the system's language.
class LocaleSettings : public QObject
{
    Q_OBJECT
public:
    static LocaleSettings &instance();

    // Makes the language current and stops following the system.
    void setLocale(AppLocale locale);
    // Makes the best match of the system's first preferred language current and keeps
    // following it: a later change of the system's languages (QEvent::LocaleChange on
    // the application) takes the new best match.
    void useDeviceLocale();
    // Makes the best match of a tag current and stops following the system.
    void setLocaleRaw(const QString &tag);

    AppLocale currentLocale() const { return m_current; }
    bool followsSystem() const { return m_followSystem; }

    // Where the system's preferred languages come from; tests hand in their own and
    // announce a change by sending QEvent::LocaleChange to the application.
    void setSystemLanguagesForTesting(std::optional<QStringList> languages);
    QStringList systemLanguages() const;

Q_SIGNALS:
    void currentLocaleChanged(AppLocale locale);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(AppLocale locale, bool followSystem);
    void watchSystemLanguages();

    AppLocale m_current = AppLocale::en;
    bool m_followSystem = true;
    std::optional<QStringList> m_testLanguages;
    QPointer<QObject> m_watchedApp; // the application whose locale events we follow
};
