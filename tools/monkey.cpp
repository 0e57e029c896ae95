// rekenbord_monkey [steps] [seed]
//
// Lets a random child loose on the program for a long time (a million steps
// unless told otherwise), on the offscreen platform: clicks, pointer moves,
// typing and pasting, single keys, the menu shortcut, close requests and
// time passing, with the program's promises checked after every step.
// Prints the seed first and progress as it goes; ends with 0 when nothing
// broke, else with 1 after the seed and the last steps, which replay the run:
//   build/tools/rekenbord_monkey <steps> <seed>
// Without a seed it takes REKENBORD_MONKEY_SEED, else a fresh one.
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

#include "app/program.h"
#include "tests/monkey.h"

namespace {

void say(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

bool readNumber(const char* text, qulonglong& value)
{
    bool ok = false;
    value = QByteArray(text).toULongLong(&ok);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    qulonglong steps = 1000000;
    qulonglong seed = monkey::seedFromEnvironment(QRandomGenerator::system()->generate64() % 1000000000);
    if ((argc > 1 && !readNumber(argv[1], steps)) || (argc > 2 && !readNumber(argv[2], seed)) || argc > 3) {
        std::fprintf(stderr, "usage: %s [steps] [seed]\n", argv[0]);
        return 2;
    }

    say(QStringLiteral("monkey: seed %1, %2 steps").arg(seed).arg(steps));
    QElapsedTimer clock;
    clock.start();
    const long long every = std::max<long long>(1, std::min<long long>(10000, steps / 10));
    const monkey::Report r = monkey::run(seed, (long long)steps, [&clock](const monkey::Report& now) {
        say(QStringLiteral("  step %1: %2 program ends, %3 button clicks, %4 message boxes, %5 s")
                .arg(now.steps).arg(now.programEnds).arg(now.clicks).arg(now.messageBoxes)
                .arg(clock.elapsed() / 1000));
        return true;
    }, every);
    // Close the program and let what it posted arrive, as the event loop of
    // a real run would before the end.
    rekenbord::closeProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    say(r.describe());
    if (r.ok)
        say(QStringLiteral("monkey: nothing broke; windows seen: ") + r.windowsSeen.join(QStringLiteral(", ")));
    return r.ok ? 0 : 1;
}
