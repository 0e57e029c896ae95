/*
 * Builds and runs one falling-problem drill window from a DrillDesign row. The constructor lays
 * out the controls in twips from front to back and wires clicks, mouse moves, typing and three
 * timers to the private steps. A start arms tmrval_, which moves the problem down every 100 ms,
 * and tmrchrono_, which counts down the minute. Each keystroke in txtAntwoord_ is checked, and a
 * right answer counts and brings the next problem; when the seconds run out, eindeMinuut stops
 * both timers and beoordeling rates the total shown in lbltotaal_. Designs with a field add the
 * hundred field, whose help pauses both timers until resume.
 */
#include "exercises/drills/drill_window.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <limits>

#include "common/maker.h"
#include "common/numbers.h"
#include "common/pictures.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/seams.h"

namespace rekenbord {

namespace {

// Width of every drill window in twips; the height and the window colour come from the design.
constexpr int drillWidthTw = 10185;
constexpr Bgr navy = 0x800000;

// One drill kind's palette: window colour, play-area colour, and the instruction text shown in
// Label2.
struct Colours {
    Bgr window;
    Bgr playArea; // also behind the typed answer
    const char* instruction;
};

// Picks one of two function-local palettes, each built once on first use, by whether the design is
// a subtraction, so the returned reference stays valid for the whole run.
const Colours& coloursOf(const DrillDesign& d)
{
    static const Colours plus{0x80C0FF, 0x000080, "Terwijl de optellingen naar beneden vallen moet je ze oplossen."};
    static const Colours min{0xC0FFC0, 0x004000, "Terwijl de aftrekkingen naar beneden vallen, moet je ze oplossen."};
    return d.subtraction() ? min : plus;
}

// startTip is lblTip_'s first text. In designs with tipOnWipe, wipeTip replaces it when the
// pointer moves over the wipe button, and nothing here sets it back.
const QString startTip = QStringLiteral("Vul hier zo snel mogelijk de oplossing in");
const QString wipeTip = QStringLiteral("Met een klik wis je een fout antwoord ");

// The system's time format with hours, minutes and seconds, without a time zone.
QString timeFormat()
{
    // Removes each run of t letters (Qt's time-zone field) together with the space before it, so
    // "HH:mm:ss t" becomes "HH:mm:ss". The expression is compiled once.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    QString f = QLocale().timeFormat(QLocale::LongFormat);
    f.remove(zone);
    return f.trimmed();
}

// klok shows the date in this format and datesOfTheYear measures it, so the fitted font matches
// what is displayed.
const QString dateFormat = QStringLiteral("dd  MMMM  yyyy");

// The date of every month of the year, as the clock writes it.
QStringList datesOfTheYear(const QLocale& locale, int year)
{
    QStringList dates;
    // Day 28 exists in every month, so each of the twelve month names is measured once.
    for (int month = 1; month <= 12; ++month)
        dates << locale.toString(QDate(year, month, 28), dateFormat);
    return dates;
}

// The stand-in font is wider than the design's, and a long month name ran
// past the narrow clock panel's date label, cut through a letter. Squeezed
// sideways just enough, at its own height, the font shows every month's date
// whole, and alike all year; where all fit already it stays as designed.
QFont fontFitting(QFont font, const QStringList& texts, int room)
{
    auto widest = [&texts](const QFont& f) {
        const QFontMetricsF fm(f);
        qreal w = 0;
        for (const QString& t : texts)
            w = qMax(w, fm.horizontalAdvance(t));
        return w;
    };
    // The widest of all the texts decides whether the font fits; if it already fits, the font is
    // returned unchanged.
    const qreal designed = widest(font);
    if (designed <= room)
        return font;
    // Starts at the proportional guess and steps down one percent at a time. For a widest text of
    // 1500 pixels in a room of 1230, the stretch begins at int(100 * 1230 / 1500) = 82. If nothing
    // fits, the last stretch tried, 2, remains.
    for (int stretch = int(100 * room / designed); stretch > 1; --stretch) {
        font.setStretch(stretch);
        if (widest(font) <= room)
            break;
    }
    return font;
}

} // namespace

// d_ holds a reference to the design, so the design must outlive the window.
DrillWindow::DrillWindow(const DrillDesign& d)
    : Window({d.name, {}, Border::Fixed, drillWidthTw, d.heightTw, coloursOf(d).window}), d_(d)
{
    const Colours& c = coloursOf(d);
    setFont(designFont("MS Sans Serif", 8.25, Italic));
    // Places a control of the right-hand column shifted by the design's offset, so one layout
    // serves every drill.
    auto column = [&d](int left, int top, int width, int height) {
        return Twips{left + d.columnShiftTw.x(), top + d.columnShiftTw.y(), width, height};
    };

    // Front to back.
    cmdoeifout_ = button("cmdoeifout", {3720, 4920, 975, 855}).picture("tovenaar").face(0xFF8080)
                      .tip(QStringLiteral("Oei een fout !")).hidden();
    // cmdstop_ shares cmdoeifout_'s place; start and eindeMinuut swap which of the two is shown.
    cmdstop_ = button("Cmdstop", {3720, 4920, 975, 855}).picture("stopbord").face(0x000080)
                   .tip(QStringLiteral("stop"));
    // Calls klok once a second to refresh the clock frame.
    timer1_ = timer("Timer1", 1000, true);

    // With a wide clock, the frame starts further right.
    QWidget* frame1 = frame("Frame1", {d.wideClock ? 6960 : 6480, 4800, 3060, 960}).background(c.window);
    auto clockLabel = [&](const char* name, Twips place, const QString& text) {
        return label(QString::fromLatin1(name), place, text, frame1)
            .font("MS Sans Serif", 8.25).background(c.window).get();
    };
    lblmoment_ = clockLabel("Lblmoment", d.wideClock ? Twips{960, 240, 1830, 195} : Twips{1560, 240, 1230, 195},
                            QStringLiteral("#"));
    // Keeps the designed date font, so each fitting in klok starts from it rather than from an
    // already squeezed font.
    dateFont_ = lblmoment_->font();
    lblnu_ = clockLabel("Lblnu", d.wideTime ? Twips{960, 600, 1830, 195} : Twips{1560, 600, 1230, 195},
                        QStringLiteral("#"));
    clockLabel("LblVandaag", {135, d.vandaagTopTw, 1275, 195}, QStringLiteral("Vandaag :"));
    clockLabel("Lbltijd", {135, 585, 1320, 195}, QStringLiteral("Tijdstip :"));

    // Stands in the design without an interval, so it does not tick before the first start.
    tmrchrono_ = timer("Tmrchrono", 0);

    // Every change to this box runs tikcontrole; its top and height come from the design.
    txtAntwoord_ = textBox("txtAntwoord", {2040, d.answerTopTw, 1575, d.answerHeightTw})
                       .font("MS Sans Serif", 24, Bold).align(Qt::AlignCenter)
                       .textColour(wit).background(c.playArea);
    if (d.field)
        field_.txtmemohulp = textBox("txtmemohulp", {120, 0, d.field->memoWidthTw, 495})
                                 .background(d.field->addition ? 0x00FF00 : 0x0080FF).textColour(0x000080)
                                 .font("MS Sans Serif", 18, Bold).align(Qt::AlignCenter).hidden();

    // A picture box: a sunken border of two pixels, its contents placed
    // within it.
    auto pictureBox = [this](const char* name, Twips place, Bgr background, QWidget* in) {
        QLabel* box = label(QString::fromLatin1(name), place, {}, in).background(background);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setLineWidth(2);
        box->setFocusPolicy(Qt::TabFocus);
        return box;
    };
    picture1_ = pictureBox("Picture1", {120, 480, 5775, 4335}, c.playArea, nullptr);
    // The inner play frame sits 30 twips inside the sunken border on each side, which is why
    // binnenBreedteTw and binnenHoogteTw subtract 60.
    QWidget* play = frame(QStringLiteral("Picture1.inside"), {30, 30, binnenBreedteTw, binnenHoogteTw}, picture1_);
    if (d.field)
        declareField(play);
    // The cover picture hides the play area between minutes; start hides it and eindeMinuut shows
    // it again.
    picpaddestoel_ = pictureBox("Picpaddestoel", {0, 0, d.coverWidthTw, 4335}, wit, play);
    picpaddestoel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picpaddestoel_->setPixmap(picture(d.subtraction() ? QStringLiteral("afdekprent min")
                                                      : QStringLiteral("afdekprent plus")));
    // The falling problem; placeProblem moves it within the play frame, using twip coordinates
    // kept in leftTw_ and topTw_.
    lblvalprobleem_ = label("lblvalprobleem", {480, 240, d.problemWidthTw, probleemHoogteTw}, QStringLiteral(" "), play)
                          .font("Comic Sans MS", 18).textColour(wit).hidden();

    cmdStart_ = button("cmdStart", {4800, 4920, 975, 855}).picture("raket").face(d.startFace)
                    .tip(QStringLiteral("start"));
    if (d.field) {
        field_.cmdhelp = button("cmdhelp", {5880, 4920, 975, 855}).picture("verkeerslicht rood").face(0x00FFFF)
                             .tip(QStringLiteral("help me !")).hidden();
        field_.cmdweethet = button("cmdweethet", {5880, 4920, 975, 855}).picture("verkeerslicht groen")
                                .face(d.field->resumeFace).tip(QStringLiteral("ik weet het !")).hidden();
    }
    // At 100 ms per tick, val moves the problem down ten times a second.
    tmrval_ = timer("tmrval", 100);

    image(QString::fromLatin1(d.logoName), {d.logoTw.x(), d.logoTw.y(), 480, 420}, "weblogo").tip(makerWebAddress());
    label("Label1", column(6240, 2520, 1815, 495), QStringLiteral("oefeningen juist"))
        .font("MS Sans Serif", 12).background(wit);
    lbltotaal_ = label("Lbltotaal", column(6240, 1920, 735, 495), QStringLiteral("0"))
                     .font("MS Sans Serif", 13.5, Bold).align(Qt::AlignCenter).background(wit);
    auto frameShape = [this](const char* name, Twips place) -> Shape& {
        return shape(QString::fromLatin1(name), place, Shape::RoundedRectangle)
            .fill(bgrOf(windowBackground())).border(navy, 3);
    };
    frameShape("shpTip(3)", column(6000, 1680, 2175, 1455));
    const Twips instruction = d.instructionTw ? Twips{d.instructionTw->x(), d.instructionTw->y(), 3375, 615}
                                              : column(6120, 720, 3375, 615);
    label("Label2", instruction, QString::fromLatin1(c.instruction))
        .font("MS Sans Serif", 9.75).background(wit).wrap();
    frameShape("shpTip(2)", column(6000, 480, 3615, 1095));
    label("Label8", column(7680, 4080, 1575, 495), QStringLiteral("seconden"))
        .font("MS Sans Serif", 13.5, Bold).background(wit);
    lblchrono_ = label("Lblchrono", column(7080, 4080, 480, 555), QStringLiteral("60"))
                     .font("MS Sans Serif", 13.5, Bold).background(wit);
    label("Label6", column(6240, 4080, 615, 495), QStringLiteral("nog"))
        .font("MS Sans Serif", 13.5, Bold).background(wit);
    frameShape("shpTip(0)", column(6000, 3960, 3615, 735));
    if (d.field)
        field_.lblhint = label("lblhint", {4560, 0, 1335, 495})
                             .background(rood).textColour(wit).font("MS Sans Serif", 13.5, Bold)
                             .align(Qt::AlignCenter).hidden();
    // The tip starts hidden; fitTip gives it enough height for the wrapped start text.
    lblTip_ = label("lblTip(1)", {360, 5040, 1245, 615}, startTip).textColour(bgrOf(windowText())).wrap().hidden();
    fitTip();
    Shape& tipFrame = frameShape("shpTip(1)", {120, 4920, 1815, 855});
    tipFrame.hide();
    // A pointer to the frame is kept so the start button's mouse-move handler can show it.
    shpTip1_ = &tipFrame;
    lblmemo_ = label("Lblmemo", column(6960, 3420, 2415, 255))
                   .font("MS Sans Serif", 9.75, Bold).align(Qt::AlignCenter).background(wit).hidden();
    const std::array<const char*, 4> pencilNames{"Imgpotloodrood", "Imgpotloodgroen", "Imgpotloodgeel",
                                                 "Imgpotloodblauw"};
    const std::array<const char*, 4> pencilPictures{"potlood rood", "potlood groen", "potlood geel", "potlood blauw"};
    // Rood to Blauw index the four pencils, all placed on the same spot in the column.
    for (int i = Rood; i <= Blauw; ++i)
        potlood_[std::size_t(i)] = image(QString::fromLatin1(pencilNames[std::size_t(i)]),
                                         column(6240, 3240, 3300, 615), pencilPictures[std::size_t(i)]).hidden();
    image("Image1", column(8400, 1800, 1200, 1275), "uil");

    // Tab order follows this list; the help controls are included only in drills with a field.
    QList<QWidget*> order{cmdStart_, picture1_, txtAntwoord_, picpaddestoel_, cmdstop_};
    if (d.field)
        order << field_.cmdhelp << field_.cmdweethet << field_.txtmemohulp;
    order << cmdoeifout_;
    focusOrder(order);

    onClick(cmdStart_, [this] { start(); });
    onClick(cmdstop_, [this] { terugnaarmenu(); });
    onClick(cmdoeifout_, [this] {
        txtAntwoord_->setText(QString());
        txtAntwoord_->setFocus();
    });
    // Hovering over start shows the tip with its frame; nothing in this file hides them again.
    onMouseMove(cmdStart_, [this] {
        shpTip1_->show();
        lblTip_->show();
    });
    if (d.tipOnWipe)
        onMouseMove(cmdoeifout_, [this] {
            lblTip_->setText(wipeTip);
            fitTip();
        });
    // Clears done by code also fire textChanged, but the check returns at once on empty text.
    connect(txtAntwoord_, &QLineEdit::textChanged, this, [this] { tikcontrole(); });
    connect(tmrval_, &QTimer::timeout, this, [this] { val(); });
    connect(tmrchrono_, &QTimer::timeout, this, [this] { chrono(); });
    connect(timer1_, &QTimer::timeout, this, [this] { klok(); });
    if (d.field) {
        onClick(field_.cmdhelp, [this] { openHelp(); });
        onClick(field_.cmdweethet, [this] { resume(); });
        // Each of the 101 cells reports its distance from the current problem's first number,
        // which is read at hover time.
        for (int i = 0; i <= 100; ++i)
            onMouseMove(field_.cells[std::size_t(i)], [this, i] { field_.hover(i, probleem_.eerstegetal); });
    }
}

void DrillWindow::load()
{
    // Opening a subtraction drill closes the addition menu to the child until
    // "plus" or an addition drill's stop opens it again.
    if (d_.subtraction())
        setWindowEnabled("frmbasis", false);
    // The stop button stays hidden until the first minute ends.
    cmdstop_->hide();
    if (d_.field) {
        field_.frame100veld->hide();
        field_.lblhint->hide();
    }
    // Designs centred on activation are centred there instead, and only if they activate.
    if (d_.centre != DrillDesign::Centre::Activation)
        centreer();
}

void DrillWindow::activation()
{
    if (!d_.activates())
        return;
    cmdStart_->show();
    centreer();
}

void DrillWindow::start()
{
    // A start while the help is open (the activation can bring the start
    // button back) first puts the help away, as "ik weet het !" would.
    if (d_.field && field_.isOpen()) {
        field_.close();
        txtAntwoord_->show();
    }
    // The wipe button takes the stop button's place while the minute runs.
    cmdoeifout_->show();
    lblvalprobleem_->show();
    tmrval_->start();
    cmdstop_->hide();
    txtAntwoord_->setEnabled(true);
    txtAntwoord_->setFocus();
    picpaddestoel_->hide();
    picture1_->show();
    loopt_ = true;
    nieuwprobleem();
    cmdStart_->hide();
    // The chrono timer was created with interval 0, so each start gives it its one-second
    // interval.
    tmrchrono_->setInterval(1000);
    tmrchrono_->start();
    restseconden_ = 60;
    // The clock shows the whole minute from the start, not the 0 the last
    // minute left, which would tell the child time is up.
    lblchrono_->setText(tekst(restseconden_));
    // The previous minute's count, rating text and pencils are all cleared.
    aantaljuist_ = 0;
    lbltotaal_->setText(tekst(aantaljuist_));
    lblmemo_->setText(QString());
    for (QLabel* p : potlood_)
        p->hide();
    lblmemo_->hide();
    if (d_.field)
        field_.cmdhelp->show();
}

void DrillWindow::terugnaarmenu()
{
    // Shows and re-enables the menu named by the design. The design decides whether this window is
    // hidden before or after the menu is enabled.
    const QString menu = QString::fromLatin1(d_.menu);
    lbltotaal_->setText(QStringLiteral("0"));
    showWindow(menu);
    if (d_.hidesBeforeEnablingMenu) {
        hideWindow(this);
        setWindowEnabled(menu, true);
    } else {
        setWindowEnabled(menu, true);
        hideWindow(this);
    }
}

void DrillWindow::nieuwprobleem()
{
    tmrval_->start();
    lblvalprobleem_->show();
    // Only designs with reseeds reseed the shared generator before each problem.
    if (d_.reseeds)
        reseed();
    probleem_ = d_.problem();
    lblvalprobleem_->setText(probleem_.tekst);
    const double r = nextRandom();
    // Spreads the problem across the play width: for r = 0.5 and a problem 1715 twips wide, left
    // is round((5715 - 1715) * 0.5) = 2000.
    leftTw_ = qRound((binnenBreedteTw - d_.problemWidthTw) * r);
    topTw_ = 0;
    placeProblem();
    txtAntwoord_->setText(QString());
}

void DrillWindow::placeProblem()
{
    // Positions are kept in twips and converted to pixels at each step, so rounding does not build
    // up over the fall.
    lblvalprobleem_->setGeometry(Twips{leftTw_, topTw_, d_.problemWidthTw, probleemHoogteTw}.pixels());
}

void DrillWindow::val()
{
    // With a step of 60 twips, topTw_ reaches 3780 after 63 ticks, and 3780 + 495 does not exceed
    // 4275; tick 64 reaches 3840, and a new problem comes.
    topTw_ += d_.fallStepTw;
    placeProblem();
    // A problem is never seen below the play area: past its bottom edge the
    // next one comes at once.
    if (topTw_ + probleemHoogteTw > binnenHoogteTw)
        nieuwprobleem();
}

void DrillWindow::tikcontrole()
{
    // Non-numeric input raises a message and empties the box.
    if (!txtAntwoord_->text().isEmpty() && !isGetal(txtAntwoord_->text())) {
        informationBox(this, QStringLiteral("Let eens op !!"), QStringLiteral("Je mag alleen cijfers invoegen"));
        txtAntwoord_->setText(QString());
    }
    // Timers go on ticking behind the message box, so all is read afresh:
    // the problem may have changed and the minute may have ended meanwhile.
    const QString typed = txtAntwoord_->text();
    // Between minutes loopt_ is false, so nothing typed counts.
    if (typed.isEmpty() || !loopt_)
        return;
    const std::optional<TypedNumber> n = leesGetal(typed);
    // The check runs on every keystroke, so a right answer counts as soon as its last digit is
    // typed; a prefix such as 1 for 12 simply waits.
    if (!n || !(*n == probleem_.oplossing))
        return;
    nieuwprobleem();
    // The count stops at 32767, the largest qint16, instead of wrapping.
    if (aantaljuist_ < std::numeric_limits<qint16>::max())
        ++aantaljuist_;
    lbltotaal_->setText(tekst(aantaljuist_));
}

void DrillWindow::chrono()
{
    // Starting from 60, the first sixty ticks show 59 down to 0; the tick after that ends the
    // minute and rates it.
    if (restseconden_ != 0) {
        --restseconden_;
        lblchrono_->setText(tekst(restseconden_));
        return;
    }
    eindeMinuut();
    beoordeling();
}

void DrillWindow::eindeMinuut()
{
    cmdoeifout_->hide();
    if (d_.field) {
        field_.cmdhelp->hide();
        field_.cmdweethet->hide();
    }
    picture1_->show();
    picpaddestoel_->show();
    lblvalprobleem_->hide();
    cmdStart_->show();
    tmrchrono_->stop();
    tmrval_->stop();
    cmdstop_->show();
    // Disabling the box and clearing loopt_ keeps typing from counting until the next start.
    txtAntwoord_->setEnabled(false);
    loopt_ = false;
    // The keyboard can start the next minute.
    cmdStart_->setFocus();
}

void DrillWindow::beoordeling()
{
    // The rating reads the total back from its label; text that is not a number counts as zero.
    const std::optional<TypedNumber> shown = leesGetal(lbltotaal_->text());
    const long long n = shown ? shown->value : 0;
    const auto& g = d_.grenzen;

    enum Test { Above, At, Below };
    struct Band {
        Test test;
        int grens; // index into the thresholds
        Potlood potlood;
        QString tekst;
        Bgr achtergrond, letters;
    };
    const Band bands[] = {
        {Above, 0, Groen, QStringLiteral("Dat is SUPER "), groen, zwart},
        {At, 0, Groen, d_.lowercaseSuper ? QStringLiteral("dat is SUPER") : QStringLiteral("Dat is SUPER"), groen, zwart},
        {Below, 0, Blauw, QStringLiteral("Dat is turbosnel "), blauw, wit},
        {Below, 1, Blauw, QStringLiteral("Dat is uitstekend "), blauw, wit},
        {Below, 2, Blauw, QStringLiteral(" Dat is prima"), blauw, wit},
        {Below, 3, Geel, QStringLiteral(" Dat is zeer goed"), geel, zwart},
        {Below, 4, Geel, QStringLiteral("Dat gaat al aardig"), geel, zwart},
        {Below, 5, Rood, QStringLiteral(" Nog wat oefenen"), rood, wit},
        {Below, 6, Rood, QStringLiteral(" Dat is te traag"), rood, wit},
    };
    // Every band reached leaves its pencil out; the pencils lie so that the
    // lowest band's is the one seen.
    for (const Band& b : bands) {
        const int grens = g[std::size_t(b.grens)];
        // Suppose the thresholds were 25, 22, 19, 16, 13, 10, 7 and n were 12. Below bands 0 to 4
        // hold and Below 5 does not, so blue and yellow pencils show, and the message is "Dat gaat
        // al aardig" on yellow.
        const bool holds = b.test == Above ? n > grens : b.test == At ? n == grens : n < grens;
        if (!holds)
            continue;
        // Each band reached overwrites the text and colours, so the last holding band in the list
        // decides the message.
        lblmemo_->show();
        lblmemo_->setText(b.tekst);
        Declared<QLabel>(lblmemo_).background(b.achtergrond).textColour(b.letters);
        potlood_[std::size_t(b.potlood)]->show();
    }
}

void DrillWindow::klok()
{
    const QDateTime t = now();
    const QLocale locale;
    lblnu_->setText(locale.toString(t.time(), timeFormat()));
    const QString languageAndYear = locale.name() + QString::number(t.date().year());
    // Month names vary with both language and year, so the font is fitted again only when one of
    // them changes.
    if (languageAndYear != datesFitted_) {
        datesFitted_ = languageAndYear;
        lblmoment_->setFont(fontFitting(dateFont_, datesOfTheYear(locale, t.date().year()),
                                        lblmoment_->contentsRect().width()));
    }
    lblmoment_->setText(locale.toString(t.date(), dateFormat));
}

void DrillWindow::fitTip()
{
    // Keeps the tip's width and sets its height to what the wrapped text needs, but never less
    // than 615 twips.
    lblTip_->resize(lblTip_->width(), qMax(px(615), lblTip_->heightForWidth(lblTip_->width())));
}

void DrillWindow::openHelp()
{
    cmdoeifout_->hide();
    // Both timers stop, so the problem stays in place and the seconds wait; resume restarts them
    // with restseconden_ unchanged.
    tmrchrono_->stop();
    tmrval_->stop();
    // The field copies the falling text and marks the problem's first number as the start for
    // counting.
    field_.open(lblvalprobleem_->text(), probleem_.eerstegetal);
    txtAntwoord_->hide();
}

void DrillWindow::resume()
{
    cmdoeifout_->show();
    tmrval_->start();
    tmrchrono_->start();
    field_.close();
    txtAntwoord_->show();
    // Focus returns to the answer, so the child can type on at once.
    txtAntwoord_->setFocus();
}

} // namespace rekenbord
