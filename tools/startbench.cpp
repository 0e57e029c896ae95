// rekenbord_startbench [runs]
//
// Start-up time: from just before a process is started to the moment it says
// its window has been painted the first time, for an empty Qt Widgets program
// showing one window, for a Qt Widgets program showing a window with a menu
// bar and one label of text, and for Rekenbord (its start screen). The three
// are started in turn, `runs` times each (default 20), after one unmeasured
// start of each to fill the file cache; it prints the medians and Rekenbord's
// ratio to each of the other two. All run on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

const int probeTimeoutMs = 60000;

struct Probe {
    const char* label;
    QString program;
    std::vector<double> ms;
};

// Milliseconds to the first paint, or nothing when the probe fails.
std::optional<double> timeOnce(const Probe& probe, const QProcessEnvironment& env)
{
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProgram(probe.program);
    QElapsedTimer clock;
    clock.start();
    run.start();
    while (!run.canReadLine())
        if (!run.waitForReadyRead(probeTimeoutMs))
            break;
    const double ms = clock.nsecsElapsed() / 1e6;
    const QByteArray line = run.readLine().trimmed();
    if (line != "painted" || !run.waitForFinished(probeTimeoutMs)) {
        run.kill();
        run.waitForFinished();
    }
    if (line != "painted" || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        std::fputs(run.readAllStandardError().constData(), stderr);
        std::fprintf(stderr, "%s: the probe %s failed (%s)\n", probe.label, qPrintable(probe.program),
                     qPrintable(run.errorString()));
        return std::nullopt;
    }
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 20;
    if (argc > 1) {
        bool ok = false;
        runs = QString::fromLocal8Bit(argv[1]).toInt(&ok);
        if (!ok || runs < 1) {
            std::fputs("usage: rekenbord_startbench [runs]\n", stderr);
            return 2;
        }
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const QString here = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    Probe probes[] = {{"empty", here + QStringLiteral("rekenbord_probe_empty"), {}},
                      {"menu and label", here + QStringLiteral("rekenbord_probe_menu"), {}},
                      {"rekenbord", here + QStringLiteral("rekenbord_probe_program"), {}}};

    for (int round = 0; round <= runs; ++round) {
        for (Probe& probe : probes) {
            const std::optional<double> ms = timeOnce(probe, env);
            if (!ms)
                return 1;
            if (round > 0) // round 0 only warms the file cache
                probe.ms.push_back(*ms);
        }
    }

    const double empty = median(probes[0].ms);
    const double menu = median(probes[1].ms);
    const double rekenbord = median(probes[2].ms);
    std::printf("platform %s, median of %d runs each\n", qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))), runs);
    std::printf("empty %.1f ms, menu and label %.1f ms, rekenbord %.1f ms\n", empty, menu, rekenbord);
    std::printf("ratio to empty %.2f, to menu and label %.2f\n", rekenbord / empty, rekenbord / menu);
    return 0;
}
