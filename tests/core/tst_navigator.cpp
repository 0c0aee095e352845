/*
 * Tests Navigator's route stack. A push or replace with the route already on top is refused,
 * returns false and emits no signal, and popping never removes the last route.
 */
#include "main/navigator.h"

#include <QSignalSpy>
#include <QTest>

class TestNavigator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openingTheCurrentScreenAgainIsIgnored()
    {
        Navigator navigator;
        navigator.resetTo(Routes::mainPage);
        QSignalSpy pushed(&navigator, &Navigator::pushed);
        QSignalSpy replaced(&navigator, &Navigator::replaced);

        // mainPage is on top after resetTo, so this push is refused. The accepted replace later
        // swaps selectVideoPage for sendVideoPage, leaving two routes and one signal of each kind.
        QVERIFY(!navigator.pushNamed(Routes::mainPage));
        QVERIFY(navigator.pushNamed(Routes::selectVideoPage));
        QVERIFY(!navigator.pushNamed(Routes::selectVideoPage));
        QVERIFY(!navigator.pushReplacementNamed(Routes::selectVideoPage));
        QVERIFY(navigator.pushReplacementNamed(Routes::sendVideoPage));
        QCOMPARE(navigator.routes(), QStringList({ Routes::mainPage, Routes::sendVideoPage }));
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(replaced.size(), 1);
    }

    void popNeverEmptiesTheStack()
    {
        Navigator navigator;
        navigator.resetTo(Routes::mainPage);
        navigator.pushNamed(Routes::selectVideoPage);
        navigator.pushNamed(Routes::sendVideoPage);
        QVERIFY(navigator.popUntil(Routes::mainPage));
        QCOMPARE(navigator.currentRoute(), Routes::mainPage);
        QVERIFY(!navigator.pop());
        // An unknown target returns false and leaves the stack untouched.
        QVERIFY(!navigator.popUntil(Routes::receivedVideoPage));
        QCOMPARE(navigator.routes(), QStringList { Routes::mainPage });
    }
};

QTEST_GUILESS_MAIN(TestNavigator)
#include "tst_navigator.moc"
