// A child let loose: thousands of random clicks, pointer moves, typed and
// pasted text, menu shortcuts, close requests and timer ticks, after each of
// which the program must still run, leave the child a way on, and keep the
// main window locked exactly when the lock says. A failure prints the seed
// and the last steps; REKENBORD_MONKEY_SEED and REKENBORD_MONKEY_STEPS replay
// or lengthen a run (build/tools/rekenbord_monkey runs a long one).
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
        for (quint64 seed : {20240314ULL, 7ULL, 1966ULL})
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
    // drill menus lie two chance clicks off the board, so where the three
    // children missed a corner, a few more (always the same ones) go looking.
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
        for (quint64 seed = 1; seed <= 8 && (!missed().isEmpty() || ends_ == 0); ++seed) {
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

private:
    long long steps_ = 0;
    int ends_ = 0;
    QSet<QString> seen_;
};

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
