/*
 * Tests LocaleSettings, the singleton that turns a language tag into one of the offered AppLocale
 * values and either pins that choice or follows the system's preferred languages. Every test
 * starts from init's state of following a system list of only ja-JP. The helper
 * changeSystemLanguages swaps that list and then delivers a LocaleChange event to the application
 * object, which is how a following setting picks up the change. A choice made with setLocale or
 * setLocaleRaw ignores such events until useDeviceLocale is called again.
 */
#include "ext/applocale_ext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

namespace {
// What the platform does when the user reorders the preferred languages.
void changeSystemLanguages(const QStringList &languages)
{
    // The list is set first because the event that follows makes a following setting match against
    // whatever list is in place when the event arrives.
    LocaleSettings::instance().setSystemLanguagesForTesting(languages);
    QEvent event(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}
} // namespace

class TestLocaleSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The singleton outlives each test, so both the system list and the following mode are
        // reset to undo whatever the previous test pinned.
        LocaleSettings::instance().setSystemLanguagesForTesting(QStringList { QStringLiteral("ja-JP") });
        LocaleSettings::instance().useDeviceLocale();
    }

    void aTagMatchesTheClosestLanguage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<AppLocale>("expected");
        // The rows show the matching rules. Any zh tag, with or without script or region, gives
        // zhCn, and underscores work like hyphens. The language decides before the country, and a
        // language that isn't offered falls back to en unless the country is CN. Matching is
        // case-sensitive, so zh-tw and DE both give en.
        QTest::newRow("zh-TW") << QStringLiteral("zh-TW") << AppLocale::zhCn;
        QTest::newRow("zh-Hant-TW") << QStringLiteral("zh-Hant-TW") << AppLocale::zhCn;
        QTest::newRow("zh") << QStringLiteral("zh") << AppLocale::zhCn;
        QTest::newRow("zh_Hans_CN with underscores") << QStringLiteral("zh_Hans_CN") << AppLocale::zhCn;
        QTest::newRow("de-AT") << QStringLiteral("de-AT") << AppLocale::de;
        QTest::newRow("fr_CA") << QStringLiteral("fr_CA") << AppLocale::fr;
        QTest::newRow("ko-KR") << QStringLiteral("ko-KR") << AppLocale::ko;
        QTest::newRow("language beats country: de-CN") << QStringLiteral("de-CN") << AppLocale::de;
        QTest::newRow("pt-BR") << QStringLiteral("pt-BR") << AppLocale::en;
        QTest::newRow("es-419, a numeric region") << QStringLiteral("es-419") << AppLocale::en;
        // ug-CN and yue-Hant-CN reach zhCn only through the CN country, because neither language
        // is offered.
        QTest::newRow("Uyghur in China") << QStringLiteral("ug-CN") << AppLocale::zhCn;
        QTest::newRow("Cantonese in China, with a script") << QStringLiteral("yue-Hant-CN") << AppLocale::zhCn;
        // iw is read as he (see outdatedCodesAreReplaced), and he is not offered, so the result is
        // en.
        QTest::newRow("outdated Hebrew code") << QStringLiteral("iw-IL") << AppLocale::en;
        QTest::newRow("lower-case country") << QStringLiteral("zh-tw") << AppLocale::en;
        QTest::newRow("upper-case language") << QStringLiteral("DE") << AppLocale::en;
        QTest::newRow("POSIX C locale") << QStringLiteral("C") << AppLocale::en;
        // A fourth subtag makes the whole tag fail to match, so even the German language is lost.
        QTest::newRow("trailing variant") << QStringLiteral("de-DE-1996") << AppLocale::en;
        QTest::newRow("empty") << QString() << AppLocale::en;
    }

    void aTagMatchesTheClosestLanguage()
    {
        QFETCH(QString, tag);
        QFETCH(AppLocale, expected);
        LocaleSettings &settings = LocaleSettings::instance();

        settings.setLocaleRaw(tag);
        QCOMPARE(settings.currentLocale(), expected);
        QVERIFY(!settings.followsSystem());

        // The system's first preferred language goes through the same matching.
        settings.setSystemLanguagesForTesting(QStringList { tag, QStringLiteral("ko-KR") });
        // With ko-KR second in the list, this shows that only the first entry counts: a tag that
        // falls back to en does not move on to ko.
        settings.useDeviceLocale();
        QCOMPARE(settings.currentLocale(), expected);
        QVERIFY(settings.followsSystem());
    }

    void outdatedCodesAreReplaced_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::newRow("iw is he") << QStringLiteral("iw") << QStringLiteral("he") << QString();
        QTest::newRow("in_ID") << QStringLiteral("in_ID") << QStringLiteral("id") << QStringLiteral("ID");
        QTest::newRow("Burma is Myanmar") << QStringLiteral("my-BU") << QStringLiteral("my") << QStringLiteral("MM");
        QTest::newRow("current codes stay") << QStringLiteral("he-IL") << QStringLiteral("he") << QStringLiteral("IL");
    }

    void outdatedCodesAreReplaced()
    {
        QFETCH(QString, tag);
        QFETCH(QString, language);
        QFETCH(QString, country);
        // parseTag renames outdated codes in both parts: in_ID becomes id and ID, and my-BU
        // becomes my and MM. A bare language such as iw leaves country empty.
        const auto parts = AppLocaleUtils::parseTag(tag);
        QVERIFY(parts);
        QCOMPARE(parts->language, language);
        QCOMPARE(parts->country, country);
    }

    void followingTracksTheSystemsFirstLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<AppLocale>("expected");
        QTest::newRow("German first") << QStringList { QStringLiteral("de-DE"), QStringLiteral("ja-JP") } << AppLocale::de;
        QTest::newRow("Traditional Chinese") << QStringList { QStringLiteral("zh-Hant-TW") } << AppLocale::zhCn;
        QTest::newRow("Spanish") << QStringList { QStringLiteral("es-ES"), QStringLiteral("fr-FR") } << AppLocale::en;
        // An empty system list falls back to en, the same as an unmatched tag.
        QTest::newRow("empty list") << QStringList() << AppLocale::en;
    }

    void followingTracksTheSystemsFirstLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(AppLocale, expected);
        LocaleSettings &settings = LocaleSettings::instance();
        // init left the locale at ja, so every row's expected value is a change and exactly one
        // currentLocaleChanged signal must fire.
        QCOMPARE(settings.currentLocale(), AppLocale::ja);
        QSignalSpy changed(&settings, &LocaleSettings::currentLocaleChanged);

        changeSystemLanguages(languages);
        QCOMPARE(settings.currentLocale(), expected);
        QVERIFY(settings.followsSystem());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().value<AppLocale>(), expected);
    }

    void aChosenLanguageIgnoresTheSystem_data()
    {
        QTest::addColumn<bool>("raw");
        QTest::newRow("setLocale") << false;
        QTest::newRow("setLocaleRaw") << true;
    }

    void aChosenLanguageIgnoresTheSystem()
    {
        QFETCH(bool, raw);
        LocaleSettings &settings = LocaleSettings::instance();
        if (raw)
            settings.setLocaleRaw(QStringLiteral("de"));
        else
            settings.setLocale(AppLocale::de);

        // ko-KR would be chosen if the setting followed the system, so keeping de proves that both
        // setters pin the choice.
        changeSystemLanguages({ QStringLiteral("ko-KR") });
        QCOMPARE(settings.currentLocale(), AppLocale::de);
        QVERIFY(!settings.followsSystem());

        // Back to "Follow System": the system's language now, and its later changes.
        settings.useDeviceLocale();
        // useDeviceLocale applies the current system list at once rather than waiting for the next
        // LocaleChange event.
        QCOMPARE(settings.currentLocale(), AppLocale::ko);
        changeSystemLanguages({ QStringLiteral("fr-FR") });
        QCOMPARE(settings.currentLocale(), AppLocale::fr);
    }
};

QTEST_GUILESS_MAIN(TestLocaleSettings)
#include "tst_locale_settings.moc"
