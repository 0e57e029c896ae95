/*
 * Runs a comparison exercise: after a level button, two loose groups of figures appear, the child
 * claims with three option buttons which group has more, orders each group into its ten-place
 * frame with an arrow, counts it with digit buttons, and the check button writes how many more and
 * fewer. The state the steps share is the two drawn counts, aantalboven_ and aantalonder_; every
 * judgement reads them, not the digits or options clicked. imgwaarde_ holds all forty figures so
 * that herstel can hide them in one pass. herstel and wisronde reset the screen, so any step can
 * lead back to the level choice.
 */
#include "exercises/comparing/frmmeermin.h"

#include <QGroupBox>

#include "common/getalbeeld.h"
#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

constexpr Bgr lichtgeel = 0xC0FFFF;
constexpr Bgr lichtgroen = 0x80FF80;
constexpr Bgr lichtblauw = 0xFF8080;
constexpr Bgr donkerblauw = 0xC00000;
constexpr Bgr grijs = 0x9F9F9F;

// Where the k-th figure of each loose group lies (k = 1..10).
constexpr QPoint strooiBoven[10] = {
    {8760, 720}, {9960, 1560}, {10200, 120}, {9600, 240}, {10440, 960},
    {8880, 1560}, {8040, 1320}, {7680, 480}, {10800, 1680}, {9600, 960},
};
constexpr QPoint strooiOnder[10] = {
    {8520, 7200}, {11040, 6600}, {9600, 6240}, {7920, 6840}, {9600, 7200},
    {8880, 6240}, {8040, 5880}, {10920, 5880}, {11040, 7200}, {10320, 6720},
};

// Left edge of each level button, indexed by its level; only entries 5..10 are read, and the
// leading zeros fill the indices below laagsteNiveau.
constexpr int getalknopLinks[11] = {0, 0, 0, 0, 0, 6240, 7200, 8160, 9120, 10080, 11040};
// Left edges of the upper and lower digit buttons, indexed by the digit 1..10; index 0 is never
// read.
constexpr int cijferLinksBoven[11] = {0, 120, 733, 1346, 1959, 2572, 3185, 3798, 4411, 5024, 5640};
constexpr int cijferLinksOnder[11] = {0, 120, 735, 1350, 1965, 2565, 3180, 3795, 4410, 5040, 5640};

// Head j of the series is figuurtje 10 - j. The upper frame and the upper
// group run through the heads from the first, the lower ones from the last,
// so an ordered figure keeps its face.
QByteArray kop(int j) { return "figuurtje " + QByteArray::number(10 - j); }
// Picks the head for a slot of imgwaarde_: slot % 10 gives the place, and odd tens (10..19,
// 30..39) are the lower side. Slot 3 and loose slot 23 both get figuurtje 7, while lower slots 13
// and 33 both get kop(6), figuurtje 4, so at each place an ordered figure shows the face its loose
// figure had.
QByteArray figuurVan(int plaats)
{
    const int j = plaats % 10;
    const bool onder = (plaats / 10) % 2 == 1;
    return kop(onder ? 9 - j : j);
}

void kleur(QLabel* l, Bgr c) { Declared<QLabel>(l).background(c); }
void kleur(QLineEdit* t, Bgr c) { Declared<QLineEdit>(t).background(c); }

// Counting a group: the box always shows the true count, on red when the
// digit clicked was not it. A right digit after a wrong one puts the white
// back, so a right count never stands on red.
void schrijfTelling(QLineEdit* box, int aantal, int cijfer)
{
    kleur(box, aantal == cijfer ? wit : kleurfout);
    box->setText(tekst(aantal));
    box->show();
}

} // namespace

// Widgets of later steps are created hidden; the options and the loose figures are created
// visible, and load then hides them through naarGetalkeuze, so the first screen shows only the
// level choice.
FrmMeermin::FrmMeermin()
    : Window({"frmmeermin", QStringLiteral("Getalbeelden maken:   van ongeordend naar geordend"), Border::Sizable,
              11880, 7935, grijs})
{
    // Push buttons, options, text boxes and frames, front to back.
    cmdcontrole_ = button("cmdcontrole", {6720, 3120, 1575, 615})
                       .picture("groeneauto").face(lichtgroen).tip(QStringLiteral("CONTROLE")).hidden();
    cmdnieuw_ = button("cmdnieuw", {6360, 3120, 1575, 615})
                    .picture("papegaai").face(geel).tip(QStringLiteral("NIEUW")).hidden();
    cmdstop_ = button("cmdstop", {6360, 3840, 1575, 615}).picture("stopbord").face(0x000080).hidden();
    cmdpijltop_ = button("cmdpijltop", {6360, 1080, 1095, 735}).picture("pijl 3D links").face(lichtgroen).hidden();
    cmdpijlneer_ = button("cmdpijlneer", {6240, 6360, 1095, 735}).picture("pijl 3D links").face(lichtgroen).hidden();
    for (int n = 1; n <= 10; ++n)
        cmdtop_[n] = button(QStringLiteral("cmd%1top").arg(n), {cijferLinksBoven[n], 2760, 495, 495}, tekst(n))
                         .face(lichtgroen).hidden();
    for (int n = 1; n <= 10; ++n)
        cmdneer_[n] = button(QStringLiteral("cmd%1neer").arg(n), {cijferLinksOnder[n], 4680, 495, 495}, tekst(n))
                          .face(0x80C0FF).hidden();
    // Level 10's button is named plain cmdstart, the others carry their level; the same level
    // range is looped again for focus order and click handlers, so each level has exactly one
    // button.
    for (int n = laagsteNiveau; n <= hoogsteNiveau; ++n)
        cmdstart_[n] = button(n == 10 ? QStringLiteral("cmdstart") : QStringLiteral("cmdstart%1").arg(n),
                              {getalknopLinks[n], 4680, 855, 495}, QStringLiteral("tot %1").arg(n))
                           .face(0xFF80FF).font("MS Sans Serif", 8.25, Bold).tip(QStringLiteral("START"));
    option1_ = option("Option1", {9720, 3120, 1335, 375}).buttonLike().picture("pijl klein omhoog").background(lichtblauw);
    option3_ = option("Option3", {9720, 3600, 1335, 435}, QStringLiteral("="))
                   .buttonLike().background(lichtblauw).font("Arial", 18, Bold);
    option2_ = option("Option2", {9720, 4080, 1335, 375}).buttonLike().picture("pijl klein").background(lichtblauw);
    // opties_ keeps the options in member order 1, 2, 3 for the loops in herstel and the show and
    // hide helpers; on screen and in focus order they run 1, 3, 2 from top to bottom, with the '='
    // option between the two arrows.
    opties_ = {option1_, option2_, option3_};
    for (int i : {1, 2}) {
        QLineEdit* box = textBox(QStringLiteral("txtmult%1").arg(i), {i == 1 ? 720 : 4080, 3360, 1455, 1020})
                             .font("Arial", 27.75, Bold).align(Qt::AlignCenter).textColour(donkerblauw)
                             .readOnly().hidden();
        // Only the digit buttons write a count; the box never takes the
        // keyboard, so no selection marks the number it shows.
        box->setFocusPolicy(Qt::NoFocus);
        (i == 1 ? txtmult1_ : txtmult2_) = box;
    }

    // f = 0 is the upper frame and f = 1 the lower one; slot 10 * f + k puts the frame figures in
    // imgwaarde_ 0..9 and 10..19, the slots ordenBoven and ordenOnder show.
    for (int f = 0; f < 2; ++f) {
        QGroupBox* frame = captionFrame(QStringLiteral("Frame%1").arg(f + 1), {120, f == 0 ? 120 : 5280, 6015, 2535},
                                        QStringLiteral("getalbeeld"))
                               .background(0xC0C0C0);
        if (f == 0)
            button("Command2", {120, 2520, 375, 195}, QStringLiteral("Command2"), frame);
        for (int k = 0; k < getalbeeld::places; ++k) {
            const int plaats = 10 * f + k;
            imgwaarde_[size_t(plaats)] =
                image(indexed("imgwaarde", plaats), getalbeeld::figuurplaatsen.at(k), figuurVan(plaats).constData(), frame).hidden();
        }
        const getalbeeld::Tienvak& omlijning = f == 0 ? getalbeeld::vakkenBoven : getalbeeld::vakkenOnder;
        for (int k = 0; k < getalbeeld::places; ++k)
            shape(indexed("shpwaarde", 10 * f + k), omlijning.at(k), Shape::Rectangle, frame).border(donkerblauw, 3);
    }

    // Labels, pictures and lines that lie on the window.
    const Twips tekenplek{2400, 3480, 1455, 780};
    // The three signs share one rectangle, so the relation on screen depends only on which of
    // these labels are visible; the beweer methods switch them by hiding and showing.
    lblgelijk_ = label("lblgelijk", tekenplek, QStringLiteral("="));
    lblgroter_ = label("lblgroter", tekenplek, QStringLiteral(">"));
    lblkleiner_ = label("lblkleiner", tekenplek, QStringLiteral("<"));
    for (QLabel* teken : {lblgelijk_, lblgroter_, lblkleiner_})
        Declared<QLabel>(teken).font("Arial", 27.75, Bold).align(Qt::AlignCenter).background(lichtgeel).hidden();
    lblles1_ = label("lblles1", {6240, 2280, 5535, 495});
    lblles2_ = label("lblles2", {6240, 5160, 5535, 495});
    for (QLabel* les : {lblles1_, lblles2_})
        Declared<QLabel>(les).background(lichtblauw).textColour(wit).font("Arial", 21.75, Bold | Italic)
            .align(Qt::AlignCenter);
    label("lblmeer", {8280, 3600, 1215, 375}, QStringLiteral("meer"))
        .font("Arial", 18, Bold).align(Qt::AlignHCenter | Qt::AlignTop).background(grijs);
    // Loose figures sit straight on the window at their scattered points in slots 20..29 and
    // 30..39; entry k appears when its group has more than k figures.
    for (int k = 0; k < 10; ++k) {
        const QPoint boven = strooiBoven[k];
        const QPoint onder = strooiOnder[k];
        imgwaarde_[size_t(20 + k)] =
            image(indexed("imgwaarde", 20 + k), {boven.x(), boven.y(), 480, 480}, figuurVan(20 + k).constData());
        imgwaarde_[size_t(30 + k)] =
            image(indexed("imgwaarde", 30 + k), {onder.x(), onder.y(), 480, 480}, figuurVan(30 + k).constData());
    }
    image("Image1", {8640, 3120, 480, 480}, "vraagteken");
    image("Image2", {8640, 4080, 480, 480}, "vraagteken");
    image("Image3", {11280, 3960, 480, 420}, "weblogo").tip(makerWebAddress());
    // The two red lines split the window into the upper group's band, the middle band with the
    // claims and count boxes, and the lower group's band.
    line("Line1", 0, 3000, 11880, 3000).colour(rood).width(5);
    line("Line2", 0, 4920, 11880, 4920).colour(rood).width(5);

    // Tab order follows the steps of an exercise: level, claim, arrows, counting, then the closing
    // buttons.
    QList<QWidget*> order;
    for (int n = laagsteNiveau; n <= hoogsteNiveau; ++n)
        order << cmdstart_[n];
    order << option1_ << option3_ << option2_ << cmdpijltop_ << cmdpijlneer_;
    for (int n = 1; n <= 10; ++n)
        order << cmdtop_[n];
    for (int n = 1; n <= 10; ++n)
        order << cmdneer_[n];
    order << cmdcontrole_ << cmdnieuw_ << cmdstop_;
    focusOrder(order);

    for (int n = laagsteNiveau; n <= hoogsteNiveau; ++n)
        onClick(cmdstart_[n], [this, n] { kiesNiveau(n); });
    onClick(option1_, [this] { beweerBovenMeer(); });
    onClick(option2_, [this] { beweerOnderMeer(); });
    onClick(option3_, [this] { beweerGelijk(); });
    onClick(cmdpijltop_, [this] { ordenBoven(); });
    onClick(cmdpijlneer_, [this] { ordenOnder(); });
    for (int n = 1; n <= 10; ++n) {
        onClick(cmdtop_[n], [this, n] { telBoven(n); });
        onClick(cmdneer_[n], [this, n] { telOnder(n); });
    }
    onClick(cmdcontrole_, [this] { controle(); });
    onClick(cmdnieuw_, [this] { nieuw(); });
    // herstel and wisronde leave cmdnieuw_ alone, so it is hidden here; otherwise a return to this
    // window would show it next to the level buttons.
    onClick(cmdstop_, [this] {
        showWindow("frmkiesbasis");
        hideWindow(this);
        cmdnieuw_->hide();
    });
}

// Centres first and then resets, so the window opens on the level choice whether or not an
// exercise was running.
void FrmMeermin::load()
{
    centreer();
    naarGetalkeuze();
}

void FrmMeermin::activation() { naarGetalkeuze(); }

// The options are hidden here because neither herstel nor wisronde hides them; afterwards only the
// prompt and the level buttons invite a click.
void FrmMeermin::naarGetalkeuze()
{
    herstel();
    wisronde();
    verbergopties();
    lblles2_->setText(QStringLiteral("kies een knop"));
    // Coming back in the middle of an exercise clears it; with the level
    // buttons still hidden from its draw, nothing on screen would lead on.
    toongetalknoppen();
}

// Returns every part of an exercise to its start: all forty figures hidden, both boxes empty and
// white, signs hidden and back on light yellow, arrows and check hidden, options unchecked.
// Whether the level, option, stop and new buttons are visible is left to the caller.
void FrmMeermin::herstel()
{
    for (QLabel* plaats : imgwaarde_)
        plaats->hide();
    for (QLineEdit* box : {txtmult1_, txtmult2_}) {
        box->hide();
        box->setText(QString());
        kleur(box, wit);
    }
    cmdpijltop_->hide();
    cmdpijlneer_->hide();
    lblles1_->setText(QString());
    lblles2_->setText(QString());
    lblgelijk_->hide();
    lblgroter_->hide();
    lblkleiner_->hide();
    for (QRadioButton* optie : opties_) {
        // An option group always keeps one chosen; let go of it to clear all three.
        optie->setAutoExclusive(false);
        optie->setChecked(false);
        optie->setAutoExclusive(true);
    }
    for (QLabel* teken : {lblkleiner_, lblgroter_, lblgelijk_})
        kleur(teken, lichtgeel);
    // The check belongs to the exercise it came with: left standing in a
    // cleared window it would write sentences about groups that are gone,
    // or the answer of the next exercise before the child has counted.
    cmdcontrole_->hide();
}

// Adds to herstel the hiding of both rows of digit buttons and of the stop button; kiesNiveau runs
// it so a new level never starts with the counting buttons of the last round.
void FrmMeermin::wisronde()
{
    txtmult1_->setText(QString());
    txtmult2_->setText(QString());
    lblgelijk_->hide();
    lblgroter_->hide();
    lblkleiner_->hide();
    herstel();
    verbergantwoordknoppen();
    cmdstop_->hide();
}

void FrmMeermin::verbergstrooiboven()
{
    for (int i = 20; i <= 29; ++i)
        imgwaarde_[size_t(i)]->hide();
}

void FrmMeermin::verbergstrooionder()
{
    for (int i = 30; i <= 39; ++i)
        imgwaarde_[size_t(i)]->hide();
}

void FrmMeermin::verbergantwoordknoppen()
{
    for (int n = 1; n <= 10; ++n)
        cmdtop_[n]->hide();
    for (int n = 1; n <= 10; ++n)
        cmdneer_[n]->hide();
}

void FrmMeermin::toonknoppenboven()
{
    for (int n = 1; n <= 10; ++n)
        cmdtop_[n]->show();
}

void FrmMeermin::toonknoppenonder()
{
    for (int n = 1; n <= 10; ++n)
        cmdneer_[n]->show();
}

void FrmMeermin::verberggetalknoppen()
{
    for (int n = laagsteNiveau; n <= hoogsteNiveau; ++n)
        cmdstart_[n]->hide();
}

void FrmMeermin::toongetalknoppen()
{
    for (int n = laagsteNiveau; n <= hoogsteNiveau; ++n)
        cmdstart_[n]->show();
}

void FrmMeermin::verbergopties()
{
    for (QRadioButton* optie : opties_)
        optie->hide();
}

void FrmMeermin::toonopties()
{
    for (QRadioButton* optie : opties_)
        optie->show();
}

// Starts an exercise at level n: the upper count comes from totaan(n), the lower from trekgetal(n
// - 1), and together they fix how many loose figures appear.
void FrmMeermin::kiesNiveau(int n)
{
    verberggetalknoppen();
    wisronde();
    toonopties();
    lblles2_->setText(QStringLiteral(" "));
    // One reseed for both groups: the lower count is the next draw after the upper.
    aantalboven_ = std::int16_t(totaan(n));
    aantalonder_ = std::int16_t(trekgetal(n - 1));
    // Shows the first aantalboven_ loose slots; this needs each count to be at most 10, since a
    // larger one would run into the next group's slots, and a count of 0 shows none.
    for (int k = 0; k < aantalboven_; ++k)
        imgwaarde_[size_t(20 + k)]->show();
    for (int k = 0; k < aantalonder_; ++k)
        imgwaarde_[size_t(30 + k)]->show();
}

// Claim 'upper has more': '>' appears first and is replaced by the true sign on red when the claim
// is wrong, so the sign this method leaves states the real relation. Upper 4, lower 7 hides '>'
// and shows '<' on red; upper 7, lower 4 leaves '>' on light yellow. The arrows come up in every
// case, so the child goes on to order the groups.
void FrmMeermin::beweerBovenMeer()
{
    lblgroter_->show();
    cmdpijltop_->show();
    cmdpijlneer_->show();
    if (aantalboven_ < aantalonder_) {
        lblkleiner_->show();
        lblgroter_->hide();
        kleur(lblkleiner_, kleurfout);
    }
    if (aantalboven_ == aantalonder_) {
        lblkleiner_->hide();
        lblgroter_->hide();
        lblgelijk_->show();
        kleur(lblgelijk_, kleurfout);
    }
}

// Mirror of beweerBovenMeer for 'lower has more', starting from '<'; upper 7, lower 4 shows '>' on
// red instead.
void FrmMeermin::beweerOnderMeer()
{
    lblkleiner_->show();
    cmdpijltop_->show();
    cmdpijlneer_->show();
    if (aantalboven_ > aantalonder_) {
        lblgroter_->show();
        lblkleiner_->hide();
        kleur(lblgroter_, kleurfout);
    }
    if (aantalboven_ == aantalonder_) {
        lblkleiner_->hide();
        lblgroter_->hide();
        lblgelijk_->show();
        kleur(lblgelijk_, kleurfout);
    }
}

// Claim 'equal': '=' stays on light yellow when the counts match; when they differ, '=' turns red
// and both '<' and '>' are shown as well.
void FrmMeermin::beweerGelijk()
{
    lblgelijk_->show();
    cmdpijltop_->show();
    cmdpijlneer_->show();
    if (aantalboven_ != aantalonder_) {
        lblkleiner_->show();
        lblgroter_->show();
        kleur(lblgelijk_, kleurfout);
    }
}

// Replaces the loose upper group by its ordered image: loose slots hide, frame places 0..count - 1
// show, and the upper digit buttons appear. The options are hidden, so no claim can be made once a
// group is ordered, and the arrow hides so the frame is filled once.
void FrmMeermin::ordenBoven()
{
    verbergstrooiboven();
    toonknoppenboven();
    verbergopties();
    for (int k = 0; k < aantalboven_; ++k)
        imgwaarde_[size_t(k)]->show();
    cmdpijltop_->hide();
}

// Lower counterpart of ordenBoven, filling frame slots 10 to 10 + count - 1.
void FrmMeermin::ordenOnder()
{
    verbergstrooionder();
    toonknoppenonder();
    verbergopties();
    for (int k = 0; k < aantalonder_; ++k)
        imgwaarde_[size_t(10 + k)]->show();
    cmdpijlneer_->hide();
}

// Any digit offers the check, right or wrong; schrijfTelling compares the digit n with the drawn
// count.
void FrmMeermin::telBoven(int n)
{
    cmdcontrole_->show();
    schrijfTelling(txtmult1_, aantalboven_, n);
}

void FrmMeermin::telOnder(int n)
{
    cmdcontrole_->show();
    schrijfTelling(txtmult2_, aantalonder_, n);
}

// Writes the comparison from the drawn counts, not from the digits clicked; the difference is
// taken larger minus smaller, so it is never negative. Upper 7, lower 4 gives "7 is 3 meer als 4"
// and "4 is 3 minder als 7".
void FrmMeermin::controle()
{
    const int a = aantalboven_;
    const int b = aantalonder_;
    if (a > b) {
        lblles1_->setText(tekst(a) + " is " + tekst(a - b) + " meer als " + tekst(b));
        lblles2_->setText(tekst(b) + " is " + tekst(a - b) + " minder als " + tekst(a));
    } else if (a < b) {
        lblles1_->setText(tekst(a) + " is " + tekst(b - a) + " minder als " + tekst(b));
        lblles2_->setText(tekst(b) + " is " + tekst(b - a) + " meer als " + tekst(a));
    } else {
        lblles1_->setText(tekst(a) + " is gelijk aan " + tekst(b));
        lblles2_->setText(tekst(b) + "  is gelijk aan " + tekst(a));
    }
    // After the sentences the check goes and the level, stop and new buttons come back, so the
    // child can start another level at once or leave.
    cmdcontrole_->hide();
    toongetalknoppen();
    cmdstop_->show();
    cmdnieuw_->show();
}

// Clears the exercise without drawing a new one; the counts keep their last values until the next
// level is chosen.
void FrmMeermin::nieuw()
{
    herstel();
    verbergantwoordknoppen();
    cmdnieuw_->hide();
    cmdstop_->hide();
    cmdstart_[10]->show();
    cmdstart_[5]->show();
    lblles2_->setText(QStringLiteral("kies een knop"));
    // The groups are gone: a claim left on screen would judge figures the
    // child cannot see, and its arrows would order figures never shown loose.
    verbergopties();
}

// Each call of the registered lambda creates a new window.
void registerMeermin(Registry& r)
{
    r.add("frmmeermin", [] { return new FrmMeermin; });
}

} // namespace rekenbord
