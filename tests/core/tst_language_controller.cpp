/*
 * Drives LanguageController on top of a PersistenceController whose JSON store lives in a
 * temporary directory. The tests check that a stored locale tag is read at start, that choose()
 * writes, applies and announces a language, and that choosing std::nullopt returns to the system
 * language. Each start() builds a fresh ServiceRegistry with its Scope and a given system
 * language, so one test can simulate a restart that rereads the same store file.
 */
#include "controller/language_controller.h"
#include "controller/persistence_controller.h"
#include "ext/translations.h"
#include "utils/run_blocking.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestLanguageController : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Held in std::optional so start() and cleanup() can destroy and rebuild them in place.
    std::optional<ServiceRegistry> m_registry;
    std::optional<ServiceRegistry::Scope> m_scope;

    QString storePath() const { return m_dir.filePath(QStringLiteral("store.json")); }

    // A start of the program on the system language given, up to the language service.
    LanguageController &start(const QString &systemLanguage)
    {
        // The scope was built from the old registry, so it is released before emplace() destroys
        // that registry; a new scope is then opened on the new one.
        m_scope.reset();
        m_registry.emplace();
        m_scope.emplace(*m_registry);
        // Set before any service exists, so the language controller sees this system language from
        // its creation.
        LocaleSettings::instance().setSystemLanguagesForTesting(QStringList { systemLanguage });
        // runBlocking waits until the store has loaded before LanguageController is added, so the
        // controller can find a stored tag.
        runBlocking(m_registry->add(std::make_unique<PersistenceController>(storePath())).initialize());
        return m_registry->add(std::make_unique<LanguageController>());
    }

    QJsonObject storeOnDisk() const
    {
        QFile file(storePath());
        // A missing or unreadable file yields an empty object, so the locale key then reads as an
        // empty string, matching the rows where nothing was stored.
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Redirects standard paths to test locations and installs the translations once for all
        // slots.
        QStandardPaths::setTestModeEnabled(true);
        Translations::install();
    }

    // Every slot starts with no stored choice.
    void init() { QFile::remove(storePath()); }

    // The scope goes before the registry it was built from, in the same order start() uses.
    void cleanup()
    {
        m_scope.reset();
        m_registry.reset();
    }

    void theStoredChoiceIsLoaded_data()
    {
        QTest::addColumn<QString>("stored"); // "" for none
        QTest::addColumn<std::optional<AppLocale>>("value");
        QTest::addColumn<AppLocale>("shown");
        QTest::newRow("first start on Traditional Chinese")
            << QString() << std::optional<AppLocale>() << AppLocale::zhCn;
        QTest::newRow("German chosen")
            << QStringLiteral("de") << std::optional(AppLocale::de) << AppLocale::de;
        // Not one of the six tags: shown in its closest language, marked as "Follow System".
        QTest::newRow("Spanish stored")
            << QStringLiteral("es") << std::optional<AppLocale>() << AppLocale::en;
    }

    void theStoredChoiceIsLoaded()
    {
        QFETCH(QString, stored);
        QFETCH(std::optional<AppLocale>, value);
        QFETCH(AppLocale, shown);
        // Only a non-empty tag is written, and the file then holds just the locale key.
        if (!stored.isEmpty()) {
            QFile file(storePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(QJsonObject { { PersistenceController::keyLocale, stored } }).toJson());
        }
        LanguageController &language = start(QStringLiteral("zh-Hant-TW"));
        QCOMPARE(language.value(), value);
        QCOMPARE(language.followsSystem(), !value.has_value());
        QCOMPARE(LocaleSettings::instance().currentLocale(), shown);
        // Loading leaves the store as it was, so even the unknown "es" stays on disk.
        QCOMPARE(storeOnDisk().value(PersistenceController::keyLocale).toString(), stored);
    }

    void choosingALanguageStoresAppliesAndShowsIt()
    {
        LanguageController &language = start(QStringLiteral("en-US"));
        // The spy counts from here on, so the single emission expected must come from choose().
        QSignalSpy shown(&language, &LanguageController::valueChanged);

        runBlocking(language.choose(AppLocale::de));
        QCOMPARE(storeOnDisk().value(PersistenceController::keyLocale).toString(), QStringLiteral("de"));
        QCOMPARE(LocaleSettings::instance().currentLocale(), AppLocale::de);
        QVERIFY(!LocaleSettings::instance().followsSystem());
        // A looked-up text proves that the translations were switched, not only the setting.
        QCOMPARE(Translations::text("dlg.sure"), QStringLiteral("Bestätigen"));
        QCOMPARE(language.value(), AppLocale::de);
        QCOMPARE(shown.size(), 1);

        // The next start on an English system keeps German.
        QCOMPARE(start(QStringLiteral("en-US")).value(), AppLocale::de);
        // The restarted controller also applies the stored German, not the English system
        // language.
        QCOMPARE(LocaleSettings::instance().currentLocale(), AppLocale::de);
    }

    void followSystemForgetsTheChoice()
    {
        LanguageController &language = start(QStringLiteral("ja-JP"));
        runBlocking(language.choose(AppLocale::de));

        runBlocking(language.choose(std::nullopt));
        // Following the system removes the key altogether instead of storing an empty tag.
        QVERIFY(!storeOnDisk().contains(PersistenceController::keyLocale));
        QCOMPARE(LocaleSettings::instance().currentLocale(), AppLocale::ja);
        QVERIFY(LocaleSettings::instance().followsSystem());
        QCOMPARE(Translations::text("dlg.sure"), QStringLiteral("確定"));
        QCOMPARE(language.value(), std::nullopt);
        QVERIFY(language.followsSystem());
    }
};

QTEST_GUILESS_MAIN(TestLanguageController)
#include "tst_language_controller.moc"
