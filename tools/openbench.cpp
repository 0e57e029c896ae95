// rekenbord_openbench [runs]
//
// What it costs to open each window the first time, and the memory the
// program holds once a child has opened them all. Each run is a freshly
// started program (a process of its own, started by this command) that goes
// the child's way: a second after the start, the start screen's button opens
// the choice board, and every other window is then opened through the
// registry, as the board and the menus open them, one after the other, each
// hidden again once it has been painted. A first opening is timed from the action that opens it to the end
// of the window's first paint (load and activation handling, building the
// controls, laying out and painting). The command prints the median of `runs`
// programs (default 3) for each window, worst first, next to the first
// opening of an empty window of an exercise window's size in an empty Qt
// Widgets program (what the window system alone costs), and the peak resident
// memory of the programs after all the windows have been opened, next to that
// of the empty program. The windows open on a 1024 x 768 offscreen screen unless
// QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <sys/resource.h>
#include <utility>
#include <vector>

#include "app/program.h"
#include "common/registry.h"
#include "common/seams.h"
#include "offscreen_screen.h"

namespace {

// The hidden modes in which the command runs itself once per program.
const char* const oneProgram = "--one-program";
const char* const emptyProgram = "--empty-program";
// How the empty program names its empty window in its report.
const QString emptyWindow = QStringLiteral("(empty)");
const int runTimeoutMs = 120000;
const int paintTimeoutMs = 5000;
const int lookAtStartMs = 1000;

// Windows the program opens itself when it starts: their first opening is
// the start-up, which rekenbord_startbench measures.
const QStringList openedAtStart = {QStringLiteral("MDIForm2"), QStringLiteral("frmmecenaat1")};
// The start screen's button opens the choice board.
const QString board = QStringLiteral("frmkiesbasis");

void say(FILE* to, const QString& text) { std::fprintf(to, "%s\n", qPrintable(text)); }

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // kilobytes on Linux
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Sees the first paint of the window being opened (or of anything inside it:
// an opaque frame that covers a window takes its paint event) and ends the
// wait once that paint is done.
class FirstPaint : public QObject {
public:
    // Runs `open` and waits for the first paint of the window `name`; returns
    // the milliseconds it took, or a negative number when nothing was painted.
    double time(const QString& name, const std::function<void()>& open)
    {
        return time([name] { return rekenbord::Registry::instance().existing(name); }, open);
    }

    double time(const std::function<QWidget*()>& window, const std::function<void()>& open)
    {
        window_ = window;
        painted_ = false;
        QEventLoop loop;
        loop_ = &loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        clock_.start();
        open();
        double ms = -1;
        if (!painted_) {
            timeout.start(paintTimeoutMs);
            loop.exec();
        }
        if (painted_)
            ms = paintedAt_ / 1e6;
        loop_ = nullptr;
        window_ = nullptr;
        return ms;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && window_ && !painted_ && !seen_) {
            QWidget* w = window_();
            QWidget* x = qobject_cast<QWidget*>(o);
            if (w && x && (x == w || w->isAncestorOf(x))) {
                seen_ = true;
                // The rest of this paint runs before the zero-time timer.
                QTimer::singleShot(0, this, [this] {
                    seen_ = false;
                    painted_ = true;
                    paintedAt_ = clock_.nsecsElapsed();
                    if (loop_)
                        loop_->quit();
                });
            }
        }
        return false;
    }

private:
    std::function<QWidget*()> window_;
    bool painted_ = false;
    bool seen_ = false;
    qint64 paintedAt_ = 0;
    QElapsedTimer clock_;
    QEventLoop* loop_ = nullptr;
};

// One fresh program: prints "open <ms> <window>" for every window, "made
// <window>" for one that existed before its opening, and "peak <kB>" once all
// have been opened.
int openAll(int& argc, char** argv)
{
    QApplication app(argc, argv);
    rekenbord::scriptEndProgram([] {});
    rekenbord::scriptMessageBox([](QWidget*, const QString&, const QString&) {});
    FirstPaint watch;
    app.installEventFilter(&watch);
    try {
        rekenbord::startProgram();
        // A child looks at the start screen a moment before the first click;
        // the program uses that moment.
        settle(lookAtStartMs);
        rekenbord::Registry& r = rekenbord::Registry::instance();
        auto report = [](const QString& name, double ms) {
            if (ms < 0) {
                say(stderr, QStringLiteral("%1 was not painted within %2 s").arg(name).arg(paintTimeoutMs / 1000));
                return false;
            }
            say(stdout, QStringLiteral("open %1 %2").arg(ms, 0, 'f', 3).arg(name));
            return true;
        };

        auto* start = r.window(QStringLiteral("frmmecenaat1"))->findChild<QPushButton*>(QStringLiteral("cmdkombinnen"));
        if (!start) {
            say(stderr, QStringLiteral("The start screen has no start button"));
            return 1;
        }
        if (!report(board, watch.time(board, [&] { start->click(); })))
            return 1;
        settle(5);

        for (const QString& name : r.names()) {
            if (openedAtStart.contains(name) || name == board)
                continue;
            // Another window made it already (enabling or reading it): its
            // creation was paid there, not here.
            if (r.existing(name))
                say(stdout, QStringLiteral("made %1").arg(name));
            if (!report(name, watch.time(name, [&] { rekenbord::showWindow(name); })))
                return 1;
            rekenbord::hideWindow(name);
            settle(5);
        }
        say(stdout, QStringLiteral("peak %1").arg(peakResidentKb()));
    } catch (const std::exception& e) {
        say(stderr, QString::fromLocal8Bit(e.what()));
        return 1;
    }
    return 0;
}

// The floors to hold the figures against: an empty Qt Widgets program showing
// one painted window, and the first opening of a second, empty window of the
// size of a typical exercise window (what the window system alone costs).
int openEmpty(int& argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint watch;
    app.installEventFilter(&watch);
    QWidget window;
    window.show();
    settle(50);
    QWidget second;
    second.resize(780, 480);
    const double ms = watch.time([&second] { return &second; }, [&second] { second.show(); });
    if (ms < 0)
        return 1;
    say(stdout, QStringLiteral("open %1 %2").arg(ms, 0, 'f', 3).arg(emptyWindow));
    say(stdout, QStringLiteral("peak %1").arg(peakResidentKb()));
    return 0;
}

struct Run {
    QMap<QString, double> openings;
    QStringList madeEarlier;
    long peakKb = 0;
};

bool runOnce(const QProcessEnvironment& env, const char* mode, Run& into)
{
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    if (!run.waitForFinished(runTimeoutMs)) {
        run.kill();
        run.waitForFinished();
    }
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        std::fputs(run.readAllStandardError().constData(), stderr);
        say(stderr, QStringLiteral("A measured program failed (%1)").arg(run.errorString()));
        return false;
    }
    const QList<QByteArray> lines = run.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 3 && words[0] == "open")
            into.openings[QString::fromLatin1(words[2])] = words[1].toDouble();
        else if (words.size() == 2 && words[0] == "made")
            into.madeEarlier << QString::fromLatin1(words[1]);
        else if (words.size() == 2 && words[0] == "peak")
            into.peakKb = words[1].toLong();
    }
    return into.peakKb > 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int measure(int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 3;
    if (argc > 1) {
        bool ok = false;
        runs = QString::fromLocal8Bit(argv[1]).toInt(&ok);
        if (!ok || runs < 1) {
            std::fputs("usage: rekenbord_openbench [runs]\n", stderr);
            return 2;
        }
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QTemporaryDir scratch;
    if (!rekenbord::tools::useOffscreenScreen(env, scratch))
        return 2;

    std::vector<Run> empties(runs);
    for (Run& run : empties)
        if (!runOnce(env, emptyProgram, run))
            return 1;
    std::vector<Run> all(runs);
    for (Run& run : all)
        if (!runOnce(env, oneProgram, run))
            return 1;

    std::vector<std::pair<double, QString>> openings;
    for (const QString& name : all.front().openings.keys()) {
        std::vector<double> ms;
        for (const Run& run : all)
            ms.push_back(run.openings.value(name));
        openings.emplace_back(median(ms), name);
    }
    std::sort(openings.begin(), openings.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<double> peaks, emptyPeaks, emptyOpenings;
    for (const Run& run : all)
        peaks.push_back(run.peakKb);
    for (const Run& run : empties) {
        emptyPeaks.push_back(run.peakKb);
        emptyOpenings.push_back(run.openings.value(emptyWindow));
    }

    std::printf("platform %s, median of %d fresh programs\n", qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM")).section(QLatin1Char(':'), 0, 0)), runs);
    std::printf("first opening of each window, worst first:\n");
    for (const auto& [ms, name] : openings)
        std::printf("%8.1f ms  %s\n", ms, qPrintable(name));
    std::printf("first opening of an empty window in an empty Qt Widgets program: %.1f ms\n", median(emptyOpenings));
    if (!all.front().madeEarlier.isEmpty())
        std::printf("made before their opening (by another window): %s\n", qPrintable(all.front().madeEarlier.join(QStringLiteral(", "))));
    std::printf("peak resident memory after opening all %zu windows: %.1f MB (empty Qt Widgets program %.1f MB)\n",
                openings.size(), median(peaks) / 1024, median(emptyPeaks) / 1024);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && qstrcmp(argv[1], oneProgram) == 0)
        return openAll(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], emptyProgram) == 0)
        return openEmpty(argc, argv);
    return measure(argc, argv);
}
