/*
 * Shows the credits inside the main window and, after a fixed run, ends the program. The
 * constructor lays out a five-panel status bar, the credit labels and two timers. load, and
 * activation when the window comes back, lay the progress bar over the second panel and start the
 * 75 ms Timer1. Each tick scrolls panel 1's text one character to the left and advances the bar.
 * When the counter passes lastTick, the bar is taken back out, the window hides and endProgram is
 * called, while a one-second timer keeps the date and time panels current.
 */
#include "app/credits.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLocale>
#include <QProgressBar>
#include <QRegularExpression>
#include <cmath>

#include "common/maker.h"
#include "common/registry.h"
#include "common/seams.h"

namespace rekenbord {

namespace {

// Put into panel 1 by load; tick then pads it with leading blanks and scrolls it.
const QString tickerText = QStringLiteral("Wiebelwerk,educatieve software voor de basisschool");

// The status bar's panels, left to right, as designed.
constexpr int panelWidthTw[5] = {2000, 3500, 1200, 1000, 3000};
// The panels start at 0, 2000, 5500, 6700 and 7700 twips. Their widths add up to 10700, which is
// more than the 10185-twip bar.
constexpr int statusBarHeightTw = 375;
// The bar shows counter values 1 to 150. Tick 151 ends the run, about 151 × 75 = 11325 ms after
// Timer1 starts.
constexpr int lastTick = 150;

// Halves go to the even neighbour.
int roundHalfEven(double v) { return int(std::nearbyint(v)); }

// The system's short time format, shown as hours and minutes only: some
// locales (C among them) put the seconds into their short format as well.
QString hoursAndMinutes(const QLocale& locale, QTime t)
{
    // Removes an optional separator, any spaces and a run of s or z letters, so "HH:mm:ss" becomes
    // "HH:mm" and "h.mm.ss" becomes "h.mm". It is static, so the pattern is compiled only once.
    static const QRegularExpression seconds(QStringLiteral("[:.,]?\\s*[sz]+"));
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(seconds);
    return locale.toString(t, format);
}

} // namespace

Credits::Credits()
    : Window({"frminfo", {}, Border::Child, 10185, 5925, 0x6F6F6F})
{
    // The progress bar is the front-most control; it is laid into the status
    // bar before the window is first seen.
    ProgressBar1 = new QProgressBar(this);
    // Created with the window as parent and lowered until plaatsvoortgangsbalk moves it into the
    // status bar; mouse events on it do not reach the parent.
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(Twips{3240, 5280, 2775, 255}.pixels());
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAttribute(Qt::WA_NoMousePropagation);
    ProgressBar1->lower();

    StatusBar1 = frame("StatusBar1", {0, 5550, 10185, statusBarHeightTw})
                     .background(bgrOf(buttonFace()))
                     .font("MS Sans Serif", 9.75);
    // left adds up the design widths, so each panel starts exactly where the one before it ends.
    int left = 0;
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("StatusBar1.Panel%1").arg(i + 1));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        panel->setIndent(2);
        panel->setGeometry(Twips{left, 0, panelWidthTw[i], statusBarHeightTw}.pixels());
        panel->setMouseTracking(true);
        panel->setAttribute(Qt::WA_NoMousePropagation);
        panel_[i] = panel;
        left += panelWidthTw[i];
    }
    panel_[4]->setText(QStringLiteral("Gratis software"));

    QWidget* Frame1 = frame("Frame1", {1560, 360, 7080, 4050}).background(0xC0FFFF);
    image("Image4", {120, 4080, 480, 420}, "weblogo").tip(makerWebAddress());
    image("Image3", {8760, 4080, 480, 420}, "weblogo").tip(makerWebAddress());
    lblgeld = label("lblgeld", {1560, 4440, 7080, 735})
                  .textColour(0xFFFFFF).background(0x800000)
                  .align(Qt::AlignHCenter | Qt::AlignTop).font("Arial", 14.25);

    const Bgr text = bgrOf(buttonText());
    const Bgr paper = 0xC0FFFF;
    const auto authorLine = Qt::AlignRight | Qt::AlignTop; // the three lines share a right edge
    label("Lblwebinfo", {4680, 3480, 2295, 255}, QStringLiteral("\u00B0 Bergdorp, 14 mei 1944"), Frame1)
        .textColour(text).background(paper).align(authorLine).font("Arial", 8.25);
    label("lbladres1", {2640, 3240, 4335, 255},
          QStringLiteral("Onderwijzer, ICT-co\u00F6rdinator in De Klimop tot 2005"), Frame1)
        .textColour(text).background(paper).align(authorLine).font("Arial", 8.25);
    label("lblmail", {3840, 3720, 3135, 255}, QStringLiteral("Diploma Tielt, 30 juni 1964"), Frame1)
        .textColour(text).background(paper).align(authorLine).font("Arial", 8.25);
    label("Lblidee", {840, 3720, 1095, 255}, QStringLiteral("Remi Vos"), Frame1)
        .textColour(text).background(paper).font("Arial", 9.75);
    image("imgorvo", {240, 3480, 480, 480}, "herder", Frame1).tip(QStringLiteral("orvoidee"));
    image("Imgzon", {0, 720, 2520, 2610}, "zon", Frame1);
    // These three are sized to their text; the right-aligned one keeps its right edge.
    QLabel* lblmening = label("lblmening", {3480, 2340, 3375, 360}, QStringLiteral("software om te trainen"), Frame1)
                            .textColour(text).background(paper).align(Qt::AlignRight | Qt::AlignTop).font("Arial", 15.75, Bold);
    QLabel* lblinstituut = label("lblinstituut", {2520, 1440, 4245, 660}, QStringLiteral("WIEBELWERK "), Frame1)
                               .textColour(text).background(paper).font("Arial", 27.75, Bold);
    QLabel* lblmemo = label("lblmemo", {2355, 720, 3255, 330}, QStringLiteral("Voor jou gemaakt door "), Frame1)
                          .textColour(text).background(paper).font("Arial", 14.25, Bold);
    // geometry().right() is left + width − 1, hence the + 1 below. For example, a label at x 100
    // with width 200 has right 299; after adjustSize shrinks it to 150, it moves to 299 − 150 + 1
    // = 150 and keeps its right edge at 299.
    const int rightEdge = lblmening->geometry().right();
    lblmening->adjustSize();
    lblmening->move(rightEdge - lblmening->width() + 1, lblmening->y());
    lblinstituut->adjustSize();
    lblmemo->adjustSize();

    // Not started here; load or activation starts it.
    Timer1 = timer("Timer1", 75);
    connect(Timer1, &QTimer::timeout, this, [this] { tick(); });

    // The date and time panels keep themselves current.
    QTimer* klok = timer("StatusBar1.klok", 1000, true);
    connect(klok, &QTimer::timeout, this, [this] { showDateAndTime(); });
    // Filled once now, so the panels are not blank until the first one-second tick.
    showDateAndTime();
}

void Credits::load()
{
    lblgeld->setText(QStringLiteral("Gratis sinds mijn pensioen in 2005") + QStringLiteral("\r\n")
                     + QStringLiteral("via het onderwijsportaal Klasbord.net"));
    // The range matches the counter values that tick writes into the bar, 1 up to lastTick.
    ProgressBar1->setRange(0, lastTick);
    plaatsvoortgangsbalk(true);
    Timer1->start();
    panel_[0]->setText(tickerText);
    // Clearing tag1_ makes the next tick rebuild the padded copy from the ticker text set just
    // above.
    tag1_.clear();
    centreer();
}

void Credits::activation()
{
    ProgressBar1->setRange(0, lastTick);
    plaatsvoortgangsbalk(true);
    // Already running: leave its rhythm alone, so the end time stays put.
    if (!Timer1->isActive())
        Timer1->start();
}

void Credits::plaatsvoortgangsbalk(bool lay)
{
    // Reparenting hides a widget in Qt, so show is needed after setParent. Panel 2's rectangle is
    // already in StatusBar1's coordinates, and raise puts the bar above that panel. With lay false
    // the bar goes back to the window and stays hidden.
    if (lay) {
        ProgressBar1->setParent(StatusBar1);
        ProgressBar1->setGeometry(panel_[1]->geometry());
        ProgressBar1->raise();
        ProgressBar1->show();
        ProgressBar1->setValue(0);
    } else {
        ProgressBar1->setParent(this);
        ProgressBar1->hide();
    }
}

void Credits::tick()
{
    // The lichtkrant: the text enters from the right edge, one character a tick.
    QLabel* panel1 = panel_[0];
    // First tick after load: blanks about as wide as panel 1 are put in front of the text, so it
    // enters from the right. If a space in the window font is 60 twips wide, 2000 / 60 = 33.3
    // rounds to 33 blanks; a zero width gives no padding.
    if (tag1_.isEmpty()) {
        const int blankTw = twipsOf(QFontMetrics(font()).horizontalAdvance(QLatin1Char(' ')));
        const int n = blankTw > 0 ? roundHalfEven(double(panelWidthTw[0]) / blankTw) : 0;
        tag1_ = QString(n, QLatin1Char(' ')) + panel1->text();
        panel1->setText(tag1_);
    }
    // Each tick drops the leading character; once the text is used up, the padded copy starts
    // over.
    if (!panel1->text().isEmpty())
        panel1->setText(panel1->text().mid(1));
    else
        panel1->setText(tag1_);

    ++counter_;
    if (counter_ > lastTick) {
        Timer1->stop();
        plaatsvoortgangsbalk(false);
        // counter_ is reset here, since load does not reset it, so a later run starts counting
        // from zero.
        counter_ = 0;
        hideWindow(this);
        endProgram();
        return;
    }
    ProgressBar1->setValue(counter_);
}

void Credits::showDateAndTime()
{
    // Read through the now() seam, shown in the system locale's short date and in hours and
    // minutes.
    const QDateTime t = now();
    const QLocale locale = QLocale::system();
    panel_[2]->setText(locale.toString(t.date(), QLocale::ShortFormat));
    panel_[3]->setText(hoursAndMinutes(locale, t.time()));
}

void registerCredits(Registry& r)
{
    r.add("frminfo", [] { return new Credits; });
}

} // namespace rekenbord
