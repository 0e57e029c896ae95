// A child let loose: thousands of random clicks, pointer moves, typed and
// pasted text, single keys, menu shortcuts, close requests and timer ticks,
// after each of which the program must still run, leave the child a way on,
// keep the main window locked exactly when the lock says, and keep the
// keyboard focus off controls the child cannot see or use. A failure prints
// the seed and the last steps; REKENBORD_MONKEY_SEED and
// REKENBORD_MONKEY_STEPS replay or lengthen a run (build/tools/rekenbord_monkey
// runs a long one).
#include <QtTest>

#include "monkey.h"
#include "testkit.h"

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    // Three children unless REKENBORD_MONKEY_SEED names one.
    void aChildCannotCrashOrStrandTheProgram_data()
    {
        QTest::addColumn<quint64>("seed");
        if (const std::uint64_t seed = monkey::seedFromEnvironment(0)) {
            QTest::addRow("seed %llu", qulonglong(seed)) << quint64(seed);
            return;
        }
        for (quint64 seed : {20240314ULL, 17ULL, 1966ULL})
            QTest::addRow("seed %llu", seed) << seed;
    }
    void aChildCannotCrashOrStrandTheProgram()
    {
        QFETCH(quint64, seed);
        const long long steps = monkey::stepsFromEnvironment(4000);
        const monkey::Report r = monkey::run(seed, steps);
        if (r.ok)
            qInfo("%s", qPrintable(r.describe()));
        QVERIFY2(r.ok, qPrintable(r.describe()));
        QCOMPARE(r.steps, steps);
        steps_ += r.steps;
        ends_ += r.programEnds;
        for (const QString& w : r.windowsSeen)
            seen_.insert(w);
    }

    // Together the children reach the credits' end and every corner of the
    // shell, so a child that got stuck in one place would show here. The
    // drill menus lie two chance clicks off the board (a child reaches the
    // addition menu in about one run of five, the subtraction menu in one
    // of seven), so where the three children missed a corner, more (always
    // the same ones, as few as it takes) go looking. Any change to what the
    // program does reshuffles which seeds get there.
    void theChildrenReachEveryCornerOfTheShell()
    {
        if (steps_ < 12000)
            QSKIP("Too few steps to tell.");
        const QStringList corners = {"frmkiesbasis", "frmSplash", "frmbasis", "frmbasis2", "frminfo"};
        auto missed = [&] {
            QStringList m;
            for (const QString& w : corners)
                if (!seen_.contains(w))
                    m << w;
            return m;
        };
        for (quint64 seed = 1; seed <= 60 && (!missed().isEmpty() || ends_ == 0); ++seed) {
            const monkey::Report r = monkey::run(seed, 4000);
            QVERIFY2(r.ok, qPrintable(r.describe()));
            ends_ += r.programEnds;
            for (const QString& w : r.windowsSeen)
                seen_.insert(w);
        }
        QVERIFY(ends_ > 0);
        QVERIFY2(missed().isEmpty(), qPrintable(missed().join(QStringLiteral(", "))));
    }

    // The stranding check itself: a window whose only button is covered, or
    // off, leaves the child nowhere to go.
    void theStrandingCheckSeesACoveredButton()
    {
        testkit::startFresh();
        QVERIFY(monkey::strandedReason().isEmpty());
        testkit::click("frmmecenaat1", "cmdkombinnen");
        QWidget* board = testkit::window("frmkiesbasis");
        QVERIFY(monkey::usable(board));
        QVERIFY(monkey::strandedReason().isEmpty());
        board->setEnabled(false);
        QVERIFY(!monkey::usable(board));
        QVERIFY(!monkey::strandedReason().isEmpty());
        board->setEnabled(true);
        QLabel cover(board);
        cover.setGeometry(board->rect());
        cover.show();
        QVERIFY(!monkey::usable(board));
    }

    // The focus check itself, on a stand-in for a program window inside the
    // main window: it keeps its focused control while the child works
    // elsewhere, and Qt moves nothing off that control when it is hidden or
    // disabled.
    void theFocusCheckSeesAControlTheChildCannotUse_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("fault");
        QTest::newRow("on screen and enabled") << 0 << QString();
        QTest::newRow("hidden") << 1 << "frmprobe: the hidden cmdknop holds the keyboard focus";
        QTest::newRow("in a hidden frame") << 2 << "frmprobe: the hidden cmdknop holds the keyboard focus";
        QTest::newRow("disabled") << 3 << "frmprobe: the disabled cmdknop holds the keyboard focus";
        QTest::newRow("in a disabled frame") << 4 << "frmprobe: the disabled cmdknop holds the keyboard focus";
        QTest::newRow("disabled with its window") << 5 << QString();
        QTest::newRow("hidden in a disabled window") << 6 << "frmprobe: the hidden cmdknop holds the keyboard focus";
    }
    void theFocusCheckSeesAControlTheChildCannotUse()
    {
        QFETCH(int, change);
        QFETCH(QString, fault);
        QWidget main;
        auto* window = new QWidget(&main);
        window->setObjectName("frmprobe");
        auto* frame = new QWidget(window);
        auto* button = new QPushButton(frame);
        button->setObjectName("cmdknop");
        auto* elsewhere = new QPushButton(&main);
        main.show();
        testkit::settle();
        button->setFocus();
        elsewhere->setFocus();
        QCOMPARE(window->focusWidget(), button);
        switch (change) {
        case 1: button->hide(); break;
        case 2: frame->hide(); break;
        case 3: button->setEnabled(false); break;
        case 4: frame->setEnabled(false); break;
        case 5: window->setEnabled(false); break;
        case 6: window->setEnabled(false); button->hide(); break;
        }
        QCOMPARE(window->focusWidget(), button);
        QCOMPARE(monkey::focusFault(window), fault);
        QCOMPARE(monkey::focusFault(&main), QString());
    }

private:
    long long steps_ = 0;
    int ends_ = 0;
    QSet<QString> seen_;
};

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
