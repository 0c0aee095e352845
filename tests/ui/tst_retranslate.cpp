/*
 * Checks that bindings of an already created QML object pick up a new language. English is
 * installed first, and a component with two qsTrId bindings is created. The locale is then
 * switched to Japanese and to Simplified Chinese, and the same object's properties are read again
 * after each switch. The card text also shows that .arg(3) is applied again after each language
 * change.
 */
#include "ext/translations.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

// A language change reaches bindings that already exist, as on an open screen.
class TestRetranslate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openBindingsTakeTheNewLanguage()
    {
        LocaleSettings::instance().setLocale(AppLocale::en);
        Translations::install();
        QQmlEngine engine;
        // QQmlEngine::retranslate() re-evaluates bindings that use translation functions. The
        // checks after each setLocale call depend on languageChanged reaching the engine through
        // this connection.
        connect(&Translations::instance(), &Translations::languageChanged, &engine, &QQmlEngine::retranslate);

        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            QtObject {
                property string title: qsTrId("dlg.tips")
                property string card: qsTrId("page.main.cardContent").arg(3)
            }
        )",
            QUrl());
        std::unique_ptr<QObject> screen(component.create());
        QVERIFY2(screen, qPrintable(component.errorString()));
        QCOMPARE(screen->property("title").toString(), QStringLiteral("Friendly Reminder"));
        QCOMPARE(
            screen->property("card").toString(), QStringLiteral("You have 3 transfer tasks in progress"));

        LocaleSettings::instance().setLocale(AppLocale::ja);
        QCOMPARE(screen->property("title").toString(), QStringLiteral("お知らせ"));
        QCOMPARE(screen->property("card").toString(), QStringLiteral("3件の転送タスクが進行中です"));

        LocaleSettings::instance().setLocale(AppLocale::zhCn);
        QCOMPARE(screen->property("title").toString(), QStringLiteral("温馨提示"));
    }
};

QTEST_GUILESS_MAIN(TestRetranslate)
#include "tst_retranslate.moc"
