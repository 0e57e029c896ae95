// rekenbord_drillbench [ticks]
//
// What a drill costs while a minute runs: one step of the falling problem
// (the timer's handler alone, and with the painting it causes) and one check of
// a typed answer (a wrong one, and a right one, which brings the next
// problem). It opens the drill "train20" in the program, starts a minute and
// makes the handlers run `ticks` times each (default 2000), then prints the
// mean and the worst time of each. A fall step runs every 100 ms and a child
// types a few keys a second, so each should stay well under 1 ms to look
// smooth. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/program.h"
#include "common/registry.h"
#include "common/seams.h"

namespace {

const double targetMs = 1.0;

struct Cost {
    double meanMs = 0;
    double worstMs = 0;
};

Cost measure(int times, const std::function<void()>& once)
{
    std::vector<double> ms;
    ms.reserve(std::size_t(times));
    for (int i = 0; i < times; ++i) {
        QElapsedTimer clock;
        clock.start();
        once();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    Cost c;
    for (double m : ms)
        c.meanMs += m;
    c.meanMs /= std::max<std::size_t>(1, ms.size());
    c.worstMs = *std::max_element(ms.begin(), ms.end());
    return c;
}

void report(const char* what, Cost c)
{
    std::printf("%-36s mean %7.3f ms, worst %7.3f ms%s\n", what, c.meanMs, c.worstMs,
                c.meanMs < targetMs ? "" : "  (over the 1 ms target)");
}

// The answer of the problem on screen: train20 asks for the sum of its two numbers.
QString answerOf(const QString& problem)
{
    static const QRegularExpression numbers(QStringLiteral("(\\d+) \\+ (\\d+)"));
    const QRegularExpressionMatch m = numbers.match(problem);
    return QString::number(m.captured(1).toInt() + m.captured(2).toInt());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 2000;

    rekenbord::scriptEndProgram([] {});
    rekenbord::scriptMessageBox([](QWidget*, const QString&, const QString&) {});
    rekenbord::startProgram();
    const QString drill = QStringLiteral("train20");
    rekenbord::showWindow(drill);
    QWidget* w = rekenbord::Registry::instance().window(drill);
    QApplication::processEvents();
    w->findChild<QAbstractButton*>(QStringLiteral("cmdStart"))->click();
    QApplication::processEvents();

    auto* fall = w->findChild<QTimer*>(QStringLiteral("tmrval"));
    auto* box = w->findChild<QLineEdit*>(QStringLiteral("txtAntwoord"));
    auto* problem = w->findChild<QLabel*>(QStringLiteral("lblvalprobleem"));
    if (!fall || !box || !problem) {
        std::fprintf(stderr, "%s has not got its fall timer, answer box and problem\n", qPrintable(drill));
        return 1;
    }
    // Timers of its own would tick into the measurement.
    fall->stop();
    w->findChild<QTimer*>(QStringLiteral("Tmrchrono"))->stop();

    auto step = [fall] { QMetaObject::invokeMethod(fall, "timeout"); };
    std::printf("%s, %d times each\n", qPrintable(drill), ticks);
    report("fall step", measure(ticks, step));
    // With the painting of what the step moved.
    report("fall step, painted", measure(ticks, [&] {
               step();
               QApplication::processEvents();
           }));
    // Every setting is a change of the text, and so a check.
    int wrong = 0;
    report("answer check, wrong answer", measure(ticks, [box, &wrong] {
               box->setText(QString::number(90 + (++wrong % 2)));
           }));
    box->clear();
    report("answer check, right answer", measure(ticks, [box, problem] { box->setText(answerOf(problem->text())); }));
    std::printf("right answers counted: %s of %d\n",
                qPrintable(w->findChild<QLabel*>(QStringLiteral("Lbltotaal"))->text()), ticks);

    rekenbord::closeProgram();
    return 0;
}
