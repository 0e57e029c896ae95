// The programs the start-up benchmark compares: an empty Qt Widgets program
// that shows one window; built with REKENBORD_PROBE_MENU, a Qt Widgets program
// that shows a window with a menu bar and one label of text (the least any
// program showing text and a menu loads); and, built with
// REKENBORD_PROBE_PROGRAM, Rekenbord started as main() starts it. Each writes
// "painted" once its window (for Rekenbord the start screen) has been painted
// the first time, and ends.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#ifdef REKENBORD_PROBE_PROGRAM
#include "app/program.h"
#include "common/registry.h"
#endif

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Reported once this paint has been done and put on screen.
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
#ifdef REKENBORD_PROBE_PROGRAM
    rekenbord::choosePlatform();
    QApplication app(argc, argv);
    rekenbord::startProgram();
    QWidget* watched = rekenbord::Registry::instance().existing(QStringLiteral("frmmecenaat1"));
    if (!watched || !watched->isVisible()) {
        std::fputs("The start screen is not on screen\n", stderr);
        return 1;
    }
#elif defined(REKENBORD_PROBE_MENU)
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("OPENEN "))->addAction(QStringLiteral("&Basis"));
    window.setCentralWidget(new QLabel(QStringLiteral("Alle kinderen moeten alle kansen krijgen.")));
    window.show();
    QWidget* watched = &window;
#else
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QWidget* watched = &window;
#endif
    // An opaque frame that covers a window takes its paint event, so watch
    // everything in it.
    FirstPaint firstPaint;
    watched->installEventFilter(&firstPaint);
    for (QWidget* part : watched->findChildren<QWidget*>())
        part->installEventFilter(&firstPaint);
    return app.exec();
}
