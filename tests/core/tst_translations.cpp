/*
 * Checks the translation tables and localized pictures against the source tree and the compiled
 * resources. Helpers read the ids in a locale's .ts file, extract the sorted %N placeholders of a
 * text, and dispatch a lookup by how many values it carries. The tests compare every table with
 * English, scan the screens' sources for unknown keys, and check exact texts in several languages.
 * They also cover English fallback, the language-change signal, native language names and
 * per-language picture paths. Tests that depend on the locale set it first.
 */
#include "ext/localized_assets.h"
#include "ext/translations.h"
#include "utils/util.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#ifndef ORVANTA_SOURCE_DIR
#error "the test reads the text tables and screens from the source tree"
#endif

namespace {
// Paths are built by pasting the ORVANTA_SOURCE_DIR literal in front, so the test reads files from
// the source tree itself.
QString sourcePath(const QString &relative)
{
    return QStringLiteral(ORVANTA_SOURCE_DIR "/") + relative;
}

// Hyphens in the language tag become underscores, so a tag xx-YY gives orvanta_xx_YY.
QString tableName(AppLocale locale)
{
    return QStringLiteral("orvanta_")
        + AppLocaleUtils::languageTag(locale).replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The ids a translator's file defines, in file order.
QStringList idsOf(AppLocale locale)
{
    // An unreadable file gives an empty list; for English, the caller's size check turns that into
    // a failure.
    QFile file(sourcePath(QStringLiteral("translations/") + tableName(locale) + QStringLiteral(".ts")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList ids;
    QXmlStreamReader xml(&file);
    // The loop keeps going through end elements until the document ends, so message elements are
    // found at any depth; a message without an id adds an empty string.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"message")
            ids << xml.attributes().value(QLatin1String("id")).toString();
    }
    return ids;
}

QStringList placeholders(const QString &text)
{
    // The matches are sorted and made unique, so order and repeats don't count: "%2 of %1, %1"
    // gives [%1, %2]. Sorting is by text, so %10 comes before %2.
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

QString lookUp(const char *id, const QVariantList &values)
{
    const auto text = [&values](qsizetype i) { return values.at(i).toString(); };
    // One Int value picks the count overload and any other single value the text one; beyond three
    // values, only the first three are passed.
    switch (values.size()) {
    case 0:
        return Translations::text(id);
    case 1: // counts travel as integers, the other values as ready-made text
        return values.first().typeId() == QMetaType::Int ? Translations::text(id, values.first().toInt())
                                                         : Translations::text(id, text(0));
    case 2:
        return Translations::text(id, text(0), text(1));
    default:
        return Translations::text(id, text(0), text(1), text(2));
    }
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // English first, so the tables are installed for a known language.
        LocaleSettings::instance().setLocale(AppLocale::en);
        Translations::install();
    }

    // Tests that override the desktop check have it reset after each case.
    void cleanup() { Util::overrideIsDesktop(std::nullopt); }

    void everyTableTranslatesEveryKeyWithItsPlaceholders_data()
    {
        QTest::addColumn<AppLocale>("locale");
        for (AppLocale locale : AppLocaleUtils::supportedLocales())
            QTest::newRow(qPrintable(AppLocaleUtils::languageTag(locale))) << locale;
    }

    void everyTableTranslatesEveryKeyWithItsPlaceholders()
    {
        QFETCH(AppLocale, locale);
        const QStringList englishIds = idsOf(AppLocale::en);
        QVERIFY(englishIds.size() > 100);
        QStringList ids = idsOf(locale);
        // Comparing the list's size with the size of a set of its ids catches an id defined twice.
        QCOMPARE(ids.size(), QSet<QString>(ids.cbegin(), ids.cend()).size()); // no id twice

        // The compiled table itself, without the English one beneath it.
        QTranslator own;
        QVERIFY(own.load(QStringLiteral(":/i18n/") + tableName(locale) + QStringLiteral(".qm")));
        QStringList faults;
        for (const QString &id : englishIds) {
            const QByteArray key = id.toUtf8();
            // An empty result means the table lacks the key. Otherwise the placeholder sets must
            // match English, and the product name must survive translation whenever the English
            // text has it.
            const QString text = own.translate(nullptr, key.constData());
            const QString english = Translations::textIn(AppLocale::en, key.constData());
            const QStringList expected = placeholders(english);
            if (text.isEmpty())
                faults << id + QStringLiteral(": missing");
            else if (placeholders(text) != expected)
                faults << id + QStringLiteral(": ") + placeholders(text).join(u' ')
                        + QStringLiteral(" instead of ") + expected.join(u' ');
            else if (english.contains(u"Orvanta") && !text.contains(u"Orvanta"))
                faults << id + QStringLiteral(": the product name is missing");
        }
        // The reverse check: ids this table has that English lacks.
        for (const QString &id : std::as_const(ids)) {
            if (!englishIds.contains(id))
                faults << id + QStringLiteral(": not in the English table");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Each table's own code entry must match the locale's language code, and appName stays the
        // product name in every language.
        QCOMPARE(own.translate(nullptr, "code"), AppLocaleUtils::languageCode(locale));
        QCOMPARE(own.translate(nullptr, "appName"), QStringLiteral("Orvanta"));
    }

    void everyKeyTheScreensUseHasAnEnglishText()
    {
        // Captures the first string literal passed to qsTrId or Translations::text in every .qml
        // or .cpp file under src.
        static const QRegularExpression use(QStringLiteral("(?:qsTrId|Translations::text)\\(\"([^\"]+)\""));
        QStringList unknown;
        int uses = 0;
        QDirIterator files(sourcePath(QStringLiteral("src")),
            { QStringLiteral("*.qml"), QStringLiteral("*.cpp") }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &match : use.globalMatch(code)) {
                ++uses;
                const QByteArray id = match.captured(1).toUtf8();
                // A key with no English text comes back as the key itself, as inNoTable shows
                // below, so equality marks it unknown.
                if (Translations::textIn(AppLocale::en, id.constData()) == match.captured(1))
                    unknown << files.fileName() + QStringLiteral(": ") + match.captured(1);
            }
        }
        // At least one use must be found; otherwise an empty or wrong source path would pass
        // silently.
        QVERIFY(uses > 0);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u'\n')));
    }

    void textsReadAsWritten_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("expected");
        // An int, so lookUp takes the count overload.
        const QVariantList three { 3 };
        QTest::newRow("en count in the middle")
            << AppLocale::en << QByteArray("page.main.cardContent") << three
            << QStringLiteral("You have 3 transfer tasks in progress");
        QTest::newRow("ja count first") << AppLocale::ja << QByteArray("page.main.cardContent") << three
                                        << QStringLiteral("3件の転送タスクが進行中です");
        QTest::newRow("ko count late") << AppLocale::ko << QByteArray("page.main.cardContent") << three
                                       << QStringLiteral("진행 중인 전송 작업이 3개 있습니다");
        QTest::newRow("de") << AppLocale::de << QByteArray("page.main.cardContent") << three
                            << QStringLiteral("Sie haben 3 laufende Übertragungsaufgabe(n)");
        QTest::newRow("fr count first")
            << AppLocale::fr << QByteArray("page.select.selectedFile") << QVariantList { 12 }
            << QStringLiteral("12 fichier(s) sélectionné(s)");
        QTest::newRow("ja count inside") << AppLocale::ja << QByteArray("page.send.countPrefix")
                                         << QVariantList { 12 } << QStringLiteral("合計12件");
        // Double and trailing blanks are part of the expected texts, so the lookup must keep
        // whitespace exactly as the tables hold it.
        QTest::newRow("en double blank")
            << AppLocale::en << QByteArray("dlg.tipsContent") << QVariantList()
            << QStringLiteral("You still have audio/video files being transferred. Are you sure  to exit?");
        QTest::newRow("en trailing blank") << AppLocale::en << QByteArray("page.main.hours")
                                           << QVariantList { 2 } << QStringLiteral("2 hours ");
        QTest::newRow("zh three values, three blanks")
            << AppLocale::zhCn << QByteArray("page.select.fileInfoReceived")
            << QVariantList { QStringLiteral("1.2 GB"), QStringLiteral("mp4"),
                   QStringLiteral("2024-05-01 10:00") }
            << QStringLiteral("大小 1.2 GB  格式 mp4   接收时间 2024-05-01 10:00");
        QTest::newRow("fr two values") << AppLocale::fr << QByteArray("page.select.fileInfo")
                                       << QVariantList { QStringLiteral("700 MB"), QStringLiteral("mov") }
                                       << QStringLiteral("Taille 700 MB  Format mov");
        QTest::newRow("en line break")
            << AppLocale::en << QByteArray("privacy.subtitle") << QVariantList()
            << QStringLiteral("Welcome to Orvanta!\nPlease read and understand carefully");
        QTest::newRow("zh") << AppLocale::zhCn << QByteArray("page.connect.codeEmpty") << QVariantList()
                            << QStringLiteral("识别码不能为空");
        QTest::newRow("ko follow system") << AppLocale::ko << QByteArray("page.language.system")
                                          << QVariantList() << QStringLiteral("시스템 언어에 따르기");
        QTest::newRow("ja confirm") << AppLocale::ja << QByteArray("dlg.sure") << QVariantList()
                                    << QStringLiteral("確定");
    }

    void textsReadAsWritten()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QByteArray, id);
        QFETCH(QVariantList, values);
        QFETCH(QString, expected);
        LocaleSettings::instance().setLocale(locale);
        QCOMPARE(lookUp(id.constData(), values), expected);
    }

    void aKeyALanguageLacksReadsEnglish()
    {
        // Our own tables are complete; these small ones leave a key out of German.
        LocaleSettings::instance().setLocale(AppLocale::de);
        // A fixture folder whose German table lacks englishOnly; the guard puts the real folder
        // back even if a comparison fails.
        Translations::setTableFolder(QStringLiteral(":/i18n-fixture"));
        const auto restore = qScopeGuard([] { Translations::setTableFolder(QStringLiteral(":/i18n")); });

        // A missing German key falls back to English with its value filled in, while textIn
        // returns the unfilled English template. A key found in no table comes back as itself.
        QCOMPARE(Translations::text("both"), QStringLiteral("Beide"));
        QCOMPARE(Translations::text("englishOnly", 4), QStringLiteral("4 only in English"));
        QCOMPARE(Translations::textIn(AppLocale::de, "englishOnly"), QStringLiteral("%1 only in English"));
        QCOMPARE(Translations::text("inNoTable"), QStringLiteral("inNoTable"));
    }

    void switchingLanguageSwapsTheTables()
    {
        // Starting from English makes the switch to French a real change, so exactly one signal is
        // counted per switch.
        LocaleSettings::instance().setLocale(AppLocale::en);
        QSignalSpy swapped(&Translations::instance(), &Translations::languageChanged);
        LocaleSettings::instance().setLocale(AppLocale::fr);
        QCOMPARE(swapped.size(), 1);
        QCOMPARE(Translations::text("page.language.system"), QStringLiteral("Suivre le système"));
        LocaleSettings::instance().setLocale(AppLocale::en);
        QCOMPARE(swapped.size(), 2);
        QCOMPARE(Translations::text("page.language.system"), QStringLiteral("Follow System"));
    }

    void humanNameIsTheLanguagesOwnName_data()
    {
        QTest::addColumn<AppLocale>("current");
        for (AppLocale locale : AppLocaleUtils::supportedLocales())
            QTest::newRow(qPrintable(AppLocaleUtils::languageTag(locale))) << locale;
    }

    void humanNameIsTheLanguagesOwnName()
    {
        QFETCH(AppLocale, current);
        LocaleSettings::instance().setLocale(current);
        // The expected list is the same whatever the current language, so each language is named
        // in its own script, in the order supportedLocales returns.
        const QStringList names { QStringLiteral("English"), QStringLiteral("Deutsch"),
            QStringLiteral("Français"), QStringLiteral("日本語"), QStringLiteral("한국어"),
            QStringLiteral("简体中文") };
        QStringList read;
        for (AppLocale locale : AppLocaleUtils::supportedLocales())
            read << AppLocaleExt::humanName(locale);
        QCOMPARE(read, names);
    }

    void localizedPicturesComeFromTheLanguagesFolder_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en desktop") << AppLocale::en << true << QByteArray("icMainPc")
                                    << QStringLiteral("assets/img/en/ic_main_pc.svg");
        QTest::newRow("zh desktop logo") << AppLocale::zhCn << true << QByteArray("mainLogoMobile")
                                         << QStringLiteral("assets/img/zh/main_logo_pc.svg");
        QTest::newRow("de desktop logo 3") << AppLocale::de << true << QByteArray("mainLogoMobile3")
                                           << QStringLiteral("assets/img/de/main_logo_pc3.svg");
        QTest::newRow("ja phone logo") << AppLocale::ja << false << QByteArray("mainLogoMobile")
                                       << QStringLiteral("assets/img/ja/main_logo_mobile.svg");
        QTest::newRow("fr phone logo 4") << AppLocale::fr << false << QByteArray("mainLogoMobile4")
                                         << QStringLiteral("assets/img/fr/main_logo_mobile4.svg");
        QTest::newRow("ko login") << AppLocale::ko << false << QByteArray("icLoginBg")
                                  << QStringLiteral("assets/img/ko/ic_login_bg.svg");
    }

    void localizedPicturesComeFromTheLanguagesFolder()
    {
        QFETCH(AppLocale, locale);
        QFETCH(bool, desktop);
        QFETCH(QByteArray, picture);
        QFETCH(QString, expected);
        Util::overrideIsDesktop(desktop);
        // English first, so switching to the row's locale emits changed once, or not at all when
        // the row is English too.
        LocaleSettings::instance().setLocale(AppLocale::en);
        LocalizedAssets assets;
        QSignalSpy changed(&assets, &LocalizedAssets::changed);
        LocaleSettings::instance().setLocale(locale);
        QCOMPARE(changed.size(), locale == AppLocale::en ? 0 : 1);
        // The property is read by name; the folder follows the locale, and the desktop flag picks
        // the pc or mobile file even for properties named Mobile.
        QCOMPARE(assets.property(picture.constData()).toString(), expected);
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
