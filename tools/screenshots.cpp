// rekenbord_screenshots [folder] [window ...]
//
// Writes <window>.png into the folder (default screenshots/) for every window
// the program knows, or only for the windows named: each window as a child
// first meets it, on a 1024 x 768 screen. A child window is seen in place,
// inside the main window.
//
// Every window is opened in a freshly started program of its own, so a window
// that stops its program (an unknown picture, a crash, a hang) costs only its
// own picture; it is reported and the command ends with a non-zero code.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include "app/program.h"
#include "common/registry.h"
#include "common/seams.h"
#include "offscreen_screen.h"

namespace {

// The hidden mode in which the command runs itself once per window.
const char* const oneWindow = "--one-window";
const int windowTimeoutMs = 60000;

QString pictureFile(const QString& folder, const QString& name) { return QDir(folder).filePath(name + QStringLiteral(".png")); }

void say(FILE* to, const QString& text) { std::fprintf(to, "%s\n", qPrintable(text)); }

// Lets showing, activation and painting run their course, and the zero-time
// timers windows start when they open.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int photographOne(int& argc, char** argv, const QString& name, const QString& folder)
{
    QApplication app(argc, argv);
    // Nothing may end this run before the picture is taken, nor wait for a child.
    rekenbord::scriptEndProgram([] {});
    rekenbord::scriptMessageBox([&name](QWidget*, const QString& title, const QString& text) {
        say(stdout, QStringLiteral("%1: message box \"%2\": %3").arg(name, title, text));
    });
    try {
        rekenbord::startProgram();
        settle(50);
        rekenbord::Registry& r = rekenbord::Registry::instance();
        QWidget* w = r.window(name);
        if (!w->isWindow()) {
            // Alone in the main window, as when the program shows it.
            for (QWidget* sibling : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (sibling != w && r.existing(sibling->objectName()) == sibling)
                    sibling->hide();
        }
        rekenbord::showWindow(name);
        settle(150);
        if (!w->isVisible()) {
            say(stderr, QStringLiteral("%1 did not stay on screen").arg(name));
            return 1;
        }
        const QString file = pictureFile(folder, name);
        if (!w->window()->grab().save(file, "PNG")) {
            say(stderr, QStringLiteral("%1: could not write %2").arg(name, file));
            return 1;
        }
    } catch (const std::exception& e) {
        say(stderr, QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(e.what())));
        return 1;
    }
    return 0;
}

int photographAll(int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString folder = args.isEmpty() ? QStringLiteral("screenshots") : args.takeFirst();
    QStringList names = args;
    if (names.isEmpty()) {
        rekenbord::registerWindows();
        names = rekenbord::Registry::instance().names();
    }
    if (!QDir().mkpath(folder)) {
        say(stderr, QStringLiteral("Cannot make the folder %1").arg(folder));
        return 2;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QTemporaryDir scratch;
    if (!rekenbord::tools::useOffscreenScreen(env, scratch))
        return 2;

    // Several windows at a time; each program is small and mostly waits.
    const int atOnce = qMax(1, QThread::idealThreadCount());
    QStringList failed;
    for (qsizetype first = 0; first < names.size(); first += atOnce) {
        const QStringList batch = names.mid(first, atOnce);
        std::vector<std::unique_ptr<QProcess>> runs;
        for (const QString& name : batch) {
            QFile::remove(pictureFile(folder, name)); // no old picture stands in for a window that fails now
            auto run = std::make_unique<QProcess>();
            run->setProcessEnvironment(env);
            // Message boxes are told on stdout; the platform's chatter on stderr
            // is shown only for a window that fails.
            run->setProcessChannelMode(QProcess::ForwardedOutputChannel);
            run->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(oneWindow), name, folder});
            runs.push_back(std::move(run));
        }
        for (size_t i = 0; i < runs.size(); ++i) {
            QProcess& run = *runs[i];
            const QString& name = batch[i];
            QString fault;
            if (!run.waitForFinished(windowTimeoutMs)) {
                run.kill();
                run.waitForFinished();
                fault = QStringLiteral("did not open within %1 s").arg(windowTimeoutMs / 1000);
            } else if (run.exitStatus() != QProcess::NormalExit) {
                fault = QStringLiteral("stopped the program");
            } else if (run.exitCode() != 0) {
                fault = QStringLiteral("failed (exit code %1)").arg(run.exitCode());
            }
            const QFileInfo png(pictureFile(folder, name));
            if (fault.isEmpty() && (!png.exists() || png.size() == 0))
                fault = QStringLiteral("wrote no picture");
            if (fault.isEmpty()) {
                say(stdout, png.filePath());
            } else {
                std::fputs(run.readAllStandardError().constData(), stderr);
                say(stderr, QStringLiteral("FAILED %1: %2").arg(name, fault));
                failed << name;
            }
        }
    }
    say(stdout, QStringLiteral("%1 of %2 windows written to %3").arg(names.size() - failed.size()).arg(names.size()).arg(folder));
    if (!failed.isEmpty()) {
        say(stderr, QStringLiteral("Failed: %1").arg(failed.join(QStringLiteral(", "))));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], oneWindow) == 0)
        return photographOne(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    return photographAll(argc, argv);
}
