#include "exercises/image_splitting/frmsplitsmachine.h"

#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

constexpr Bgr teal = 0x808000;
constexpr Bgr vakkleur = 0xC0FFFF; // the answer box as designed
constexpr Bgr foutkleur = geel;    // the answer box after a wrong answer

constexpr const char* regeleinde = "\r\n";

// The ball places, in rows that belong together: timer k moves the ball of
// funnel place k - 1 to tube place 9 + k, and a bin count c shows the bin
// places of rows 1..c. The left bin fills its middle row out of order.
struct Rij {
    QPoint trechter, buis, links, rechts;
};
constexpr std::array<Rij, 10> rijen = {{
    {{8040, 1920}, {6720, 3360}, {5040, 6240}, {7920, 6240}},
    {{8400, 1560}, {7680, 3480}, {5400, 6240}, {8280, 6240}},
    {{9360, 480}, {7320, 3000}, {5760, 6240}, {8640, 6240}},
    {{5280, 960}, {6600, 2880}, {6120, 6240}, {9000, 6240}},
    {{4920, 720}, {6480, 4080}, {5760, 5880}, {7920, 5880}},
    {{5880, 1800}, {7200, 3960}, {5040, 5880}, {8280, 5880}},
    {{4560, 360}, {7200, 3480}, {6120, 5880}, {8640, 5880}},
    {{8760, 1200}, {6960, 2640}, {5400, 5880}, {9000, 5880}},
    {{9120, 840}, {6480, 3720}, {5400, 5520}, {8040, 5520}},
    {{5520, 1440}, {7680, 2880}, {6000, 5520}, {8640, 5520}},
}};
// The eleventh tube place, which no step ever shows.
constexpr QPoint buisplaats20{7680, 3960};

constexpr int eersteBuis = 10, laatsteBuis = 20, eersteLinks = 21, eersteRechts = 31;

QPoint bolplaats(int i)
{
    if (i < eersteBuis)
        return rijen[size_t(i)].trechter;
    if (i < laatsteBuis)
        return rijen[size_t(i - eersteBuis)].buis;
    if (i == laatsteBuis)
        return buisplaats20;
    if (i < eersteRechts)
        return rijen[size_t(i - eersteLinks)].links;
    return rijen[size_t(i - eersteRechts)].rechts;
}

// The drawing of the machine: funnel, tube, the wedge that parts the two
// chutes, and the two bins.
struct Lijn {
    int x1, y1, x2, y2;
};
constexpr std::array<Lijn, 14> machine = {{
    {4080, 240, 6240, 2640},   {10320, 240, 8160, 2640}, {6240, 2640, 6240, 4560}, {8160, 2640, 8160, 4560},
    {6240, 4560, 4920, 5400},  {8160, 4560, 9480, 5400}, {7200, 4560, 7800, 5400}, {6600, 5400, 7200, 4560},
    {4920, 5400, 4920, 6600},  {6600, 6600, 4920, 6600}, {6600, 6600, 6600, 5400}, {7800, 6600, 7800, 5400},
    {9480, 6600, 9480, 5400},  {7800, 6600, 9480, 6600},
}};

void achtergrond(QLineEdit* vak, Bgr c) { Declared<QLineEdit>(vak).background(c); }

} // namespace

FrmSplitsmachine::FrmSplitsmachine()
    : Window({"frmsplitsmachine", QStringLiteral("SPLITSMACHINE"), Border::Sizable, 12000, 7920, 0xD6D6D6})
{
    const Bgr inkt = bgrOf(windowText());

    // Front to back: the buttons and the box before everything else.
    for (int n = grootste; n >= kleinste + 1; --n)
        cmdnieuw_[size_t(n)] = button(QStringLiteral("cmdnieuw%1").arg(n), {1200, 6120, 1335, 975})
                                   .picture("raket").tip(QStringLiteral("START")).face(0xC000C0).hidden();
    cmdcontrole_ = button("cmdcontrole", {1200, 6120, 1335, 975}).picture("groeneauto").tip(QStringLiteral("CONTROLE")).face(0x80FF80).hidden();
    cmdnieuw_[kleinste] = button("cmdnieuw3", {1200, 6120, 1335, 975}).picture("raket").tip(QStringLiteral("START")).face(0xC000C0).hidden();
    cmdstop1_ = button("cmdstop1", {10560, 6960, 1335, 855}).picture("stopbord").face(0x8080FF);
    cmdstop_ = button("cmdstop", {10560, 6960, 1215, 855}).picture("stopbord").face(0x000080);
    for (int n = kleinste; n <= grootste; ++n)
        cmd_[size_t(n)] = button(QStringLiteral("cmd%1").arg(n), {10680, 240 + 840 * (n - kleinste), 1095, 615}, tekst(n))
                              .font("Arial", 24, Bold).face(0x80C0FF);
    txtmult2_ = textBox("txtmult2", {2160, 4680, 855, 735}).background(vakkleur).font("Arial", 26.25, Bold).align(Qt::AlignCenter).disabled();

    // The machine: balls in the funnel and the tube, the eye, the covers, the
    // balls in the bins behind them, the drawing, and its panel at the back.
    for (int i = 0; i <= laatsteBuis; ++i)
        imgbol_[size_t(i)] = image(indexed("IMGBOL", i), {bolplaats(i).x(), bolplaats(i).y(), 345, 330}, "bol groen").hidden();
    imgoogopen_ = image("imgoogopen", {240, 120, 3480, 2880}, "oog open").hidden();
    imgoogtoe_ = image("imgoogtoe", {240, 120, 3525, 2880}, "oog dicht");
    shpbaklinks_ = &shape("shpbaklinks", {4920, 5400, 1695, 1215}).fill(teal).border(inkt);
    shpbakrechts_ = &shape("shpbakrechts", {7800, 5400, 1695, 1215}).fill(teal).border(inkt);
    for (int i = eersteLinks; i < plaatsen; ++i)
        imgbol_[size_t(i)] = image(indexed("IMGBOL", i), {bolplaats(i).x(), bolplaats(i).y(), 345, 330}, "bol groen").hidden();
    for (int n = grootste; n >= kleinste; --n) {
        const QByteArray prent = "getalbeeld klein " + QByteArray::number(n);
        imgbeeld_[size_t(n)] = image(QStringLiteral("imgbeeld%1").arg(n), {4200, 6960, 1500, 750}, prent.constData()).hidden();
    }
    lblles_ = label("lblles", {3960, 6840, 6495, 975})
                  .background(teal).textColour(wit).font("Arial", 18, Bold | Italic).align(Qt::AlignCenter);
    for (size_t i = 0; i < machine.size(); ++i) {
        const Lijn& l = machine[i];
        line(QStringLiteral("Line%1").arg(i + 1), l.x1, l.y1, l.x2, l.y2).width(5).colour(inkt);
    }
    shape("Shape3", {3960, 120, 6495, 7695}).fill(bgrOf(windowBackground())).border(inkt);

    // The left side: the instruction with the button spot, the splitsschema.
    lblles2_ = label("lblles2", {240, 6120, 3255, 975})
                   .background(teal).textColour(wit).font("Arial", 18, Bold | Italic).align(Qt::AlignCenter);
    image("Image2", {3360, 7440, 480, 420}, "weblogo").tip(makerWebAddress());
    shape("Shape4", {120, 5760, 3495, 1695}, Shape::RoundedRectangle).fill(0x404040).border(teal, 4);
    lblcijfer_ = label("lblcijfer", {1560, 3240, 855, 735})
                     .background(teal).textColour(wit).font("Arial", 26.25, Bold).align(Qt::AlignCenter);
    line("Line15", 1920, 3960, 1320, 4680).width(5).colour(teal);
    line("Line16", 2040, 3960, 2640, 4680).width(5).colour(teal);
    lblmult1_ = label("lblmult1", {840, 4680, 855, 735})
                    .background(teal).textColour(wit).font("Arial", 26.25, Bold).align(Qt::AlignCenter);
    shape("Shape2", {240, 3120, 3495, 2535}, Shape::RoundedRectangle).fill(0xE0E0E0).border(teal, 4);
    shape("Shape1", {10560, 120, 1335, 6735}, Shape::RoundedRectangle).fill(0x0040C0).border(inkt);

    // The timers of the drop: tmr k lets ball k fall 250 + 50 k ms after the
    // start, so one ball leaves the funnel every 50 ms.
    for (int k = 1; k <= grootste; ++k)
        tmr_[size_t(k)] = timer(QStringLiteral("tmr%1").arg(k), 250 + 50 * k);
    tmrbak1_ = timer("tmrbak1", 700);
    tmreinde_ = timer("tmreinde", 800);
    tmroogopen_ = timer("tmroogopen", 200);

    focusOrder({cmdstop_, cmd_[5], cmdnieuw_[3], cmd_[3], cmd_[4], cmd_[9], cmd_[8], cmd_[7], cmd_[6], cmd_[10],
                cmdcontrole_, cmdstop1_, cmdnieuw_[4], cmdnieuw_[5], cmdnieuw_[6], cmdnieuw_[7], cmdnieuw_[8],
                cmdnieuw_[9], cmdnieuw_[10], txtmult2_});

    for (int n = kleinste; n <= grootste; ++n) {
        onClick(cmd_[size_t(n)], [this, n] { kiesGetal(n); });
        onClick(cmdnieuw_[size_t(n)], [this, n] { nieuw(n); });
    }
    connect(txtmult2_, &QLineEdit::textChanged, this, [this] { gewijzigd(); });
    onClick(cmdcontrole_, [this] { controle(); });
    onClick(cmdstop1_, [this] { eersteStop(); });
    onClick(cmdstop_, [this] { verlaat(); });

    for (int k = 1; k <= grootste; ++k) {
        connect(tmr_[size_t(k)], &QTimer::timeout, this, [this, k] {
            imgbol_[size_t(k - 1)]->hide();
            imgbol_[size_t(9 + k)]->show();
        });
    }
    connect(tmrbak1_, &QTimer::timeout, this, [this] {
        shpbaklinks_->hide();
        lblles_->setText(openSommen());
    });
    connect(tmreinde_, &QTimer::timeout, this, [this] {
        for (int k = 1; k <= grootste; ++k)
            tmr_[size_t(k)]->stop();
        for (int i = eersteBuis; i <= laatsteBuis; ++i)
            imgbol_[size_t(i)]->hide();
    });
    connect(tmroogopen_, &QTimer::timeout, this, [this] { imgoogopen_->show(); });
}

void FrmSplitsmachine::load()
{
    centreer();
    lblles2_->setText(QStringLiteral("kies een cijfer"));
}

void FrmSplitsmachine::activation() { lblles2_->setText(QStringLiteral("kies een cijfer")); }

// --- the exercise ------------------------------------------------------------

void FrmSplitsmachine::kiesGetal(int n)
{
    blokkeergetalknoppen();
    cmd_[size_t(n)]->setEnabled(true);
    lblles2_->clear();
    // The sums of the split before would stand beside the new parts until the
    // left bin opens, or for good if the check comes first.
    lblles_->clear();
    // Nor may its reward stay: the open eye would stand beside a wrong answer
    // to the new split, and the open left bin would show the new part before
    // any ball has fallen. The drop starts as every drop does.
    tmroogopen_->stop();
    sluitOog();
    shpbaklinks_->show();
    openVak();
    wisballen();
    toonTrechter(n);
    totaan_ = qint16(n);
    trek();
}

void FrmSplitsmachine::nieuw(int n)
{
    nieuweronde();
    wisballen();
    toonTrechter(n);
    totaan_ = qint16(n);
    trek();
}

// The shown part is drawn afresh, the parts written into the splitsschema, and
// the drop begins. Starting a timer that still runs starts its count anew, so
// a number chosen again mid-drop falls as a whole new drop.
void FrmSplitsmachine::trek()
{
    zichtbaaraantal_ = qint16(totaan(totaan_));
    verborgenaantal_ = qint16(totaan_ - zichtbaaraantal_);
    lblmult1_->setText(tekst(zichtbaaraantal_));
    lblcijfer_->setText(cmd_[size_t(totaan_)]->text());
    txtmult2_->setFocus();
    for (int k = 1; k <= totaan_; ++k)
        tmr_[size_t(k)]->start();
    tmreinde_->start();
    tmrbak1_->start();
    vulbaklinks();
}

// The first keystroke is the whole answer: the car takes the focus for the check.
void FrmSplitsmachine::gewijzigd()
{
    cmdcontrole_->show();
    cmdstop_->hide();
    cmdcontrole_->setFocus();
    verbergnieuwknoppen();
}

void FrmSplitsmachine::controle()
{
    if (txtmult2_->text().isEmpty())
        txtmult2_->setText(QStringLiteral("0"));
    if (!isGetal(txtmult2_->text()))
        txtmult2_->setText(QStringLiteral("0"));
    stoptimers();

    const auto antwoord = leesGetal(txtmult2_->text());
    if (antwoord && *antwoord == verborgenaantal_) {
        lblles_->setText(sommen());
        toonnieuwknop();
        tmroogopen_->start();
        vulbakrechts();
        shpbakrechts_->hide();
        // A check during the drop froze it: the right answer still shows the
        // whole split, N balls in the two bins and none left on the way.
        valaf();
        sluitVak();
    } else {
        tmroogopen_->stop();
        toongetalbeeld();
        achtergrond(txtmult2_, foutkleur);
        txtmult2_->clear();
        txtmult2_->setFocus();
    }
    focusnieuwknop();
    cmdcontrole_->hide();
}

void FrmSplitsmachine::eersteStop()
{
    vrijgetalknoppen();
    herstel();
    cmdstop1_->hide();
    cmdcontrole_->hide();
    cmdstop_->show();
    lblles2_->setText(QStringLiteral("kies een cijfer") + regeleinde + QStringLiteral(" of STOP "));
}

void FrmSplitsmachine::verlaat()
{
    herstel();
    cmdcontrole_->hide();
    showWindow("frmkiesbasis");
    lblles2_->clear();
    hideWindow(this);
}

void FrmSplitsmachine::toongetalknoppen()
{
    for (int n = kleinste; n <= grootste; ++n)
        cmd_[size_t(n)]->show();
}

void FrmSplitsmachine::blokkeergetalknoppen()
{
    for (int n = kleinste; n <= grootste; ++n)
        cmd_[size_t(n)]->setEnabled(false);
    cmdstop1_->show();
}

void FrmSplitsmachine::vrijgetalknoppen()
{
    for (int n = kleinste; n <= grootste; ++n)
        cmd_[size_t(n)]->setEnabled(true);
}

void FrmSplitsmachine::toongetalbeeld()
{
    if (totaan_ >= kleinste && totaan_ <= grootste)
        imgbeeld_[size_t(totaan_)]->show();
}

void FrmSplitsmachine::verberggetalbeelden()
{
    for (int n = kleinste; n <= grootste; ++n)
        imgbeeld_[size_t(n)]->hide();
}

void FrmSplitsmachine::toonnieuwknop()
{
    for (int n = kleinste; n <= grootste; ++n) {
        if (cmd_[size_t(n)]->isEnabled()) {
            cmdnieuw_[size_t(n)]->show();
            cmdcontrole_->hide();
        }
    }
}

void FrmSplitsmachine::verbergnieuwknoppen()
{
    for (int n = kleinste; n <= grootste; ++n)
        cmdnieuw_[size_t(n)]->hide();
}

void FrmSplitsmachine::focusnieuwknop()
{
    for (int n = kleinste; n <= grootste; ++n)
        if (!cmdnieuw_[size_t(n)]->isHidden())
            cmdnieuw_[size_t(n)]->setFocus();
}

void FrmSplitsmachine::nieuweronde()
{
    stoptimers();
    toongetalknoppen();
    tmroogopen_->stop();
    sluitOog();
    shpbaklinks_->show();
    shpbakrechts_->show();
    wisballen();
    Declared<QLabel>(lblles_).background(teal);
    lblles_->clear();
    achtergrond(txtmult2_, wit);
    verberggetalbeelden();
    cmdcontrole_->hide();
    wisballen();
    toonTrechter(3);
    openVak();
}

void FrmSplitsmachine::herstel()
{
    wisballen();
    blokkeergetalknoppen();
    vrijgetalknoppen();
    lblcijfer_->clear();
    lblmult1_->clear();
    txtmult2_->clear();
    stoptimers();
    for (int i = eersteBuis; i <= laatsteBuis; ++i)
        imgbol_[size_t(i)]->hide();
    shpbaklinks_->show();
    shpbakrechts_->show();
    totaan_ = zichtbaaraantal_ = verborgenaantal_ = 0;
    lblles_->clear();
    sluitOog();
    txtmult2_->setEnabled(false);
    // A hint of the number just left would stand beside the next number
    // chosen, in front of that number's own picture if it is the larger.
    verberggetalbeelden();
    achtergrond(txtmult2_, vakkleur);
}

// The verdict stands until the next split: a second answer could only
// contradict it. The box keeps the right answer readable (a disabled box
// would grey it out as if it were taken back) but takes no keys, and no focus
// that would let a key reach it.
void FrmSplitsmachine::sluitVak()
{
    txtmult2_->setReadOnly(true);
    txtmult2_->setFocusPolicy(Qt::NoFocus);
}

// The new split is answered in the box.
void FrmSplitsmachine::openVak()
{
    txtmult2_->setEnabled(true);
    txtmult2_->setReadOnly(false);
    txtmult2_->setFocusPolicy(Qt::StrongFocus);
}

QString FrmSplitsmachine::openSommen() const
{
    const QString n = tekst(totaan_), a = tekst(zichtbaaraantal_);
    return n + " = " + a + " + . " + regeleinde + a + " + .  = " + n;
}

QString FrmSplitsmachine::sommen() const
{
    const QString n = tekst(totaan_), a = tekst(zichtbaaraantal_), r = tekst(verborgenaantal_);
    return n + " = " + a + " + " + r + regeleinde + a + " + " + r + " = " + n;
}

// --- the machine ---------------------------------------------------------------

void FrmSplitsmachine::wisballen()
{
    for (QLabel* bol : imgbol_)
        bol->hide();
    lblcijfer_->clear();
    lblmult1_->clear();
    txtmult2_->clear();
}

void FrmSplitsmachine::toonTrechter(int n)
{
    for (int i = 0; i < n; ++i)
        imgbol_[size_t(i)]->show();
}

void FrmSplitsmachine::vulbaklinks()
{
    if (zichtbaaraantal_ >= 1 && zichtbaaraantal_ <= 10)
        for (int i = 0; i < zichtbaaraantal_; ++i)
            imgbol_[size_t(eersteLinks + i)]->show();
    shpbakrechts_->show();
}

void FrmSplitsmachine::vulbakrechts()
{
    if (verborgenaantal_ >= 1 && verborgenaantal_ <= 10)
        for (int i = 0; i < verborgenaantal_; ++i)
            imgbol_[size_t(eersteRechts + i)]->show();
}

// Where the drop would have ended: funnel and tube empty, the left bin open.
void FrmSplitsmachine::valaf()
{
    for (int i = 0; i <= laatsteBuis; ++i)
        imgbol_[size_t(i)]->hide();
    shpbaklinks_->hide();
}

void FrmSplitsmachine::stoptimers()
{
    for (int k = 1; k <= grootste; ++k)
        tmr_[size_t(k)]->stop();
    tmroogopen_->stop();
    tmreinde_->stop();
    tmrbak1_->stop();
}

void FrmSplitsmachine::sluitOog()
{
    imgoogtoe_->show();
    imgoogopen_->hide();
}

void registerSplitsmachine(Registry& r)
{
    r.add("frmsplitsmachine", [] { return new FrmSplitsmachine; });
}

} // namespace rekenbord
