#pragma once
#include <QString>
#include <QtGlobal>

#include "common/window.h"

class QProgressBar;

namespace rekenbord {

// frminfo: the credits inside the main window, and the program's own way
// out. A 75 ms timer scrolls the first status-bar panel (the lichtkrant) and
// fills the progress bar laid into the second; its 151st tick ends the run.
//
// StatusBar1 is a plain widget whose five panels are QLabels named
// "StatusBar1.Panel1" .. "StatusBar1.Panel5", laid side by side at their
// design widths (the fifth runs past the bar's right edge and is cut off).
// The timer "StatusBar1.klok" keeps the date and time panels current.
class Credits : public Window {
    Q_OBJECT
public:
    Credits();

protected:
    void load() override;
    void activation() override;

private:
    void plaatsvoortgangsbalk(bool lay);
    void tick();
    void showDateAndTime();

    QProgressBar* ProgressBar1;
    QWidget* StatusBar1;
    QLabel* panel_[5];
    QLabel* lblgeld;
    QTimer* Timer1;

    qint32 counter_ = 0;   // ticks since the credits opened
    QString tag1_;         // panel 1's padded copy of the ticker text
};

} // namespace rekenbord
