// The exercise windows that are not built yet: every one opens as itself and
// takes the child back the way the finished window will.
#include <QtTest>

#include "common/activation.h"
#include "common/registry.h"
#include "testkit.h"

class StandInsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testkit::startFresh(); }

    void roadThereAndBack_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("back");
        QTest::addColumn<bool>("hidesFirst");   // hides itself before the last step towards the shell
        QTest::addColumn<bool>("centresAgain"); // at every showing

        const QString board = "frmkiesbasis";
        auto exercise = [&](const char* name, const char* caption, const char* stop, bool centresAgain,
                            bool hidesFirst = false) {
            QTest::newRow(name) << QString::fromLatin1(caption) << QString::fromLatin1(stop) << board << hidesFirst
                                << centresAgain;
        };
    }

    // Opened the way the board or the menu opens it, the window comes up as
    // itself in the middle of the screen; its leaving button brings back
    // what opened it and touches nothing else of the shell.
    void roadThereAndBack()
    {
        QFETCH(QString, caption);
        QFETCH(QString, stop);
        QFETCH(QString, back);
        QFETCH(bool, hidesFirst);
        QFETCH(bool, centresAgain);
        const QString name = QString::fromLatin1(QTest::currentDataTag());

        rekenbord::setWindowEnabled("MDIForm2", false);
        rekenbord::showWindow(back);
        testkit::WindowLog log({name, "frmkiesbasis", "frmbasis", "frmbasis2", "MDIForm2"});

        rekenbord::showWindow(name);
        rekenbord::hideWindow(back);
        testkit::settle();

        QWidget* w = testkit::existing(qPrintable(name));
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->isWindow());
        QVERIFY(!w->parent());
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(!(w->windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(testkit::centred(w));
        QVERIFY(testkit::control<QLabel>(w, "lblkomtlater")->isVisible());
        testkit::click(testkit::control<QPushButton>(w, stop));

        QStringList expected{"show " + name, "hide " + back};
        QStringList leaving{"hide " + name};
        leaving.insert(hidesFirst ? 1 : 0, "show " + back);
        expected << leaving;
        QCOMPARE(log.entries, expected);

        QVERIFY(!w->isVisible());
        QVERIFY(testkit::shown(qPrintable(back)));
        QVERIFY(testkit::enabled(qPrintable(back)));
        QVERIFY(!testkit::enabled("MDIForm2"));

        // A second visit, moved away in between and with the main window
        // enabled this time: the way out is there again, and the window is
        // back in the middle only if it centres itself at every showing.
        rekenbord::setWindowEnabled("MDIForm2", true);
        w->move(0, 0);
        log.entries.clear();
        rekenbord::noteActivated(testkit::window(qPrintable(back))); // the child clicks in it
        rekenbord::showWindow(name);
        testkit::settle();
        QVERIFY(w->isVisible());
        QVERIFY(testkit::control<QPushButton>(w, stop)->isVisible());
        QCOMPARE(testkit::centred(w), centresAgain);
        testkit::click(testkit::control<QPushButton>(w, stop));
        QVERIFY(testkit::enabled("MDIForm2"));
        QVERIFY(!log.entries.join(' ').contains("MDIForm2"));
    }
};

QTEST_MAIN(StandInsTest)
#include "test_stand_ins.moc"
