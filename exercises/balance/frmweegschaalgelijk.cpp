/*
 * Runs the levelling exercise: a bound button draws two unequal counts, and the child makes the
 * pans equal with one move. The steps follow a fixed order, each showing the next buttons and
 * hiding its own. kiesGrens and nieuwegelijkmaak show the arrows, kiesPijl shows that pan's "+"
 * and "-", and kiesBijofweg shows that row's amounts and records the pan. zet changes one count
 * and shows "=", and controle judges the counts and writes the move as an equation, using
 * oudlinks_ or oudrechts_ for the count before the move. verbergkeuze drops every step button so
 * that no stale step can judge new counts, and herstel resets the balance and labels.
 */
#include "exercises/balance/frmweegschaalgelijk.h"

#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

using namespace balans;

constexpr Bgr lichtblauw = 0xFFC0C0;

// The unequal draw of each bound: a first draw in 1..eerste, and after a tie
// a second one in 1..tweede.
struct Bereik {
    int eerste, tweede;
};
// For n = 10 the first draw runs to 9 and the second to 8; for any other n both run to n - 1, so n
// = 4 gives {3, 3}.
constexpr Bereik bereik(int n) { return {n - 1, n == 10 ? 8 : n - 1}; }

// The rows of amount buttons: cmd<k>Lplus, cmd<k>Lmin, cmd<k>Rplus, cmd<k>Rmin,
// each on its pan's sign button, with the lefts of its nine buttons.
struct AantalRij {
    const char* naam;
    const char* teken;
    int tekenLeft;
    // All four rows share top 1200 and nearly the same lefts, so they overlap; kiesBijofweg shows
    // only one row at a time.
    int left[9];
};

// Indexed by the enum below, Lplus to Rmin in the same order; each pan's two sign buttons lie
// under that pan's wide arrow, at 1560 and 6840.
constexpr AantalRij aantalRijen[4] = {
    {"Lplus", "+", 1560, {1560, 2385, 3210, 4035, 4920, 5685, 6510, 7335, 8160}},
    {"Lmin", "-", 2760, {1560, 2385, 3210, 4035, 4860, 5685, 6510, 7335, 8160}},
    {"Rplus", "+", 6840, {1560, 2400, 3240, 4080, 4920, 5640, 6480, 7320, 8160}},
    {"Rmin", "-", 8040, {1560, 2400, 3240, 4080, 4920, 5640, 6480, 7320, 8160}},
};
enum { Lplus, Lmin, Rplus, Rmin };

// The amount buttons front to back, as (row, amount).
QList<QPair<int, int>> aantalVolgorde()
{
    // Rplus 9 comes first, then Lmin 1..9, Rplus 1..8, Rmin from 9 down and Lplus 1..9; used as
    // declaration order, this sets how the overlapping rows stack.
    QList<QPair<int, int>> v{{Rplus, 9}};
    for (int k = 1; k <= 9; ++k)
        v.append({Lmin, k});
    for (int k = 1; k <= 8; ++k)
        v.append({Rplus, k});
    for (int k = 9; k >= 1; --k)
        v.append({Rmin, k});
    for (int k = 1; k <= 9; ++k)
        v.append({Lplus, k});
    return v;
}

} // namespace

FrmWeegschaalgelijk::FrmWeegschaalgelijk()
    : BalanceWindow({"frmweegschaalgelijk", QStringLiteral("Weegschaal: gelijk maken"), Border::Sizable, 11880, 8535,
                     0xD6D6D6})
{
    cmdgelijk_ = button("cmdgelijk", {4680, 6480, 855, 495}, QStringLiteral("="))
                     .font("MS Sans Serif", 24, Bold)
                     .face(0x00FFFF)
                     .hidden();
    declareGetalknoppen(1215);
    // cmdstop1 lies in front of a hidden cmdstop2 at the same place; activation shows the first
    // and hides the second each time.
    cmdstop1_ = button("cmdstop1", {10200, 6960, 1455, 855}).picture("stopbord").face(0x8080FF).tip(QStringLiteral("stop !"));
    cmdstop2_ = button("cmdstop2", {10200, 6960, 1455, 855})
                    .picture("stopbord")
                    .face(0x000080)
                    .tip(QStringLiteral("stop !"))
                    .hidden();
    for (int rij = 0; rij < rijen; ++rij)
        tekenknoppen_[rij] = button(QStringLiteral("cmd%1").arg(QLatin1String(aantalRijen[rij].naam)),
                                    {aantalRijen[rij].tekenLeft, 480, 615, 615}, QLatin1String(aantalRijen[rij].teken))
                                 .font("MS Sans Serif", 24)
                                 .face(lichtblauw)
                                 .hidden();
    cmdpijlL_ = button("cmdpijlL", {1560, 480, 1815, 615}).picture("pijl breed").face(lichtblauw).hidden();
    cmdpijlR_ = button("cmdpijlR", {6840, 480, 1815, 615}).picture("pijl breed").face(lichtblauw).hidden();
    // Each button is stored at [row][k - 1] whatever its place in the declaration order, and is
    // named like cmd3Lplus.
    for (const auto& [rij, k] : aantalVolgorde())
        aantalknoppen_[rij][k - 1] =
            button(QStringLiteral("cmd%1%2").arg(k).arg(QLatin1String(aantalRijen[rij].naam)),
                   {aantalRijen[rij].left[k - 1], 1200, 495, 495}, QString::number(k))
                .face(lichtblauw)
                .hidden();

    lblles_ = label("lblles", {3480, 360, 3255, 735})
                  .font("Arial", 24, Bold)
                  .align(Qt::AlignHCenter | Qt::AlignTop)
                  .background(lichtgeel);

    // The answer panel, front to back.
    const QColor inkt = windowText();
    // Both lines stay hidden until controle finds the pans unequal.
    lijn2_ = &line("lijn2", 5160, 5520, 5040, 6000).colour(bgrOf(inkt)).width(3);
    lijn2_->hide();
    lijn1_ = &line("lijn1", 5160, 6480, 5040, 6960).colour(bgrOf(inkt)).width(3);
    lijn1_->hide();
    // Every answer box gets height 495 and the same font, alignment and background; a later call
    // such as .font overrides these per box.
    auto vak = [this](const char* name, int left, int top, int width) {
        return label(QLatin1String(name), {left, top, width, 495})
            .font("Arial", 21.75, Bold)
            .align(Qt::AlignHCenter | Qt::AlignTop)
            .background(lichtgeel);
    };
    lblnieuw2_ = vak("lblnieuw2", 6120, 6480, 1215).hidden();
    lblnieuw_ = vak("lblnieuw", 1200, 6480, 1215).hidden();
    lblgelijk_ = vak("lblgelijk", 4080, 6480, 2055).font("Arial", 26.25).hidden();
    lblgelijk_->setText(QStringLiteral("="));
    // These two show the move, for example " + 3 ", beside the pan it was made on.
    lblRverschil_ = vak("lblRverschil", 7320, 6480, 1695);
    lblLverschil_ = vak("lblLverschil", 2400, 6480, 1695);
    lblles2_ = label("lblles2", {2880, 7080, 4575, 495})
                   .font("Arial", 18, Italic)
                   .align(Qt::AlignHCenter | Qt::AlignTop)
                   .background(0x808000)
                   .textColour(wit)
                   .hidden();
    lblteken_ = vak("lblteken", 4560, 5520, 1095).font("Arial", 26.25);
    lblmult1_ = vak("lblmult1", 2880, 5520, 1215);
    lblmult2_ = vak("lblmult2", 6120, 5520, 1215);
    lblmult1b_ = vak("lblmult1b", 1200, 6480, 1215);
    lblmult2b_ = vak("lblmult2b", 6120, 6480, 1215);
    image("Image1", {11280, 7920, 480, 420}, "weblogo").tip(makerWebAddress());

    declareWeegschaalbeeld(480, 5520);
    countLabels({lblmult1_, lblmult1b_}, {lblmult2_, lblmult2b_}, lblteken_);

    // The shapes come last and so lie behind the controls; shpjuist's fill shows right or wrong.
    shpjuist_ = &shape("shpjuist", {720, 5400, 9015, 2295}, Shape::RoundedRectangle).fill(oranje).border(donkeroranje, 4);
    shape("Shape1", {720, 1920, 9015, 3375}, Shape::RoundedRectangle).fill(bgrOf(windowBackground())).border(0x000080, 4);
    shape("Shape4", {600, 240, 9255, 1575}, Shape::RoundedRectangle).fill(lichtgeel).border(0x008080, 4);
    shape("Shape3", {10200, 240, 1455, 6735}, Shape::RoundedRectangle).fill(donkeroranje).border(0xC0E0FF, 4);
    shape("Shape5", {0, 0, 11895, 135}).fill(donkeroranje);
    shape("Shape8", {0, 120, 495, 7695}).fill(donkeroranje);
    shape("Shape6", {0, 7800, 11895, 135}).fill(donkeroranje);
    shape("Shape2", {-120, 8280, 12015, 135}).fill(donkeroranje);

    for (int n = 3; n <= 10; ++n)
        onClick(getalknop(n), [this, n] { kiesGrens(n); });
    onClick(cmdpijlL_, [this] { kiesPijl(Links); });
    onClick(cmdpijlR_, [this] { kiesPijl(Rechts); });
    for (int rij = 0; rij < rijen; ++rij) {
        onClick(tekenknoppen_[rij], [this, rij] { kiesBijofweg(rij); });
        for (int k = 1; k <= 9; ++k)
            onClick(aantalknoppen_[rij][k - 1], [this, rij, k] { zet(rij, k); });
    }
    onClick(cmdgelijk_, [this] { controle(); });
    // The first stop resets the balance, swaps to cmdstop2 and unlocks the bound buttons; the
    // second stop then leaves for frmkiesbasis.
    onClick(cmdstop1_, [this] {
        herstel();
        cmdstop1_->hide();
        cmdstop2_->show();
        lijn1_->hide();
        lijn2_->hide();
        vrijgetalknoppen();
        // The exercise is over: none of its steps may stay to judge counts
        // the balance no longer shows.
        verbergkeuze();
        lblles2_->setText(QStringLiteral(" kies een cijfer of STOP"));
    });
    onClick(cmdstop2_, [this] {
        herstel();
        // Left in the middle of an exercise, its steps go with it.
        verbergkeuze();
        showWindow("frmkiesbasis");
        hideWindow(this);
    });
}

void FrmWeegschaalgelijk::load()
{
    centreer();
    // The activation steps also run at load, so the prompt and the stop buttons are set before the
    // first activation.
    activation();
}

void FrmWeegschaalgelijk::activation()
{
    // Each activation shows cmdstop1 again, so the first stop press after returning resets the
    // exercise rather than leaving.
    lblles2_->show();
    lblles2_->setText(QStringLiteral(" kies een cijfer "));
    cmdstop1_->show();
    cmdstop2_->hide();
}

void FrmWeegschaalgelijk::kiesGrens(int n)
{
    nieuwegelijkmaak();
    verberggetalbeelden();
    blokkeergetalknoppen();
    // Only the chosen bound stays enabled; clicking it again draws a new exercise.
    getalknop(n)->setEnabled(true);
    ongelijkeTrekking(n);
    // The stop button stays hidden during the exercise, and controle shows it again.
    cmdstop1_->hide();
    tekenweegschaal();
}

void FrmWeegschaalgelijk::ongelijkeTrekking(int n)
{
    const Bereik b = bereik(n);
    reseed();
    aantallinks_ = trekgetal(b.eerste);
    aantalrechts_ = trekgetal(b.eerste);
    // A tie is drawn once more, this time in the second range.
    if (aantallinks_ == aantalrechts_) {
        reseed();
        aantallinks_ = trekgetal(b.tweede);
        aantalrechts_ = trekgetal(b.tweede);
    }
    // A second tie is broken by hand so the pans never start level: left 5 and right 5 become left
    // 6 and right 5.
    if (aantallinks_ == aantalrechts_)
        aantallinks_ = aantalrechts_ + 1;
}

void FrmWeegschaalgelijk::kiesPijl(Schaal s)
{
    cmdpijlR_->hide();
    cmdpijlL_->hide();
    // Both of the pan's sign buttons lie under its arrow, which was just hidden.
    tekenknoppen_[s == Links ? Lplus : Rplus]->show();
    tekenknoppen_[s == Links ? Lmin : Rmin]->show();
    lblles_->setText(QStringLiteral("kies + of -"));
    // Each step hides the one just taken, and the next lies elsewhere in the
    // keyboard order: the focus goes to it, not round to the bound buttons.
    tekenknoppen_[s == Links ? Lplus : Rplus]->setFocus(Qt::OtherFocusReason);
}

void FrmWeegschaalgelijk::kiesBijofweg(int rij)
{
    // Shows only this row's nine amounts; the pan is recorded here for controle's equation.
    for (QPushButton* b : aantalknoppen_[rij])
        b->show();
    const bool links = rij == Lplus || rij == Lmin;
    tekenknoppen_[links ? Lplus : Rplus]->hide();
    tekenknoppen_[links ? Lmin : Rmin]->hide();
    lblles_->setText(QStringLiteral("hoeveel?"));
    gekozenschaal_ = links ? Links : Rechts;
    aantalknoppen_[rij][0]->setFocus(Qt::OtherFocusReason);
}

// One move: k balls added to or taken from one pan. No amount is refused;
// a pan that does not come level is judged wrong and never drawn.
void FrmWeegschaalgelijk::zet(int rij, int k)
{
    // Example: left count 4, row Lplus and k = 3 show " + 3 ", keep 4 in oudlinks_ and make the
    // left count 7.
    const bool links = rij == Lplus || rij == Lmin;
    const bool plus = rij == Lplus || rij == Rplus;
    (links ? lblLverschil_ : lblRverschil_)->setText(QStringLiteral(" %1 %2 ").arg(QLatin1String(plus ? "+" : "-")).arg(k));
    int& aantal = links ? aantallinks_ : aantalrechts_;
    (links ? oudlinks_ : oudrechts_) = aantal;
    aantal += plus ? k : -k;
    // Only "=" remains to press, and verbergaantalknoppen prompts for it.
    cmdgelijk_->show();
    verbergaantalknoppen();
}

void FrmWeegschaalgelijk::controle()
{
    // Judges the counts as they stand after the move; a right answer redraws the balance level,
    // while a wrong one leaves it as drawn and shows the two lines.
    if (aantallinks_ == aantalrechts_) {
        shpjuist_->fill(donkergroen);
        Declared<QLabel>(lblles_).background(donkergroen);
        lblmult1_->hide();
        lblmult2_->hide();
        tekenweegschaal();
        lblles_->setText(QStringLiteral("prima"));
        lblteken_->setText(QStringLiteral("="));
    } else {
        shpjuist_->fill(kleurfout);
        Declared<QLabel>(lblles_).background(kleurfout).textColour(wit);
        lblles_->setText(QStringLiteral(" fout"));
        lblteken_->setText(QStringLiteral("="));
        lijn1_->show();
        lijn2_->show();
    }
    lblgelijk_->setText(QStringLiteral("="));
    lblgelijk_->show();
    cmdgelijk_->hide();
    for (QPushButton* b : aantalknoppen_[Lplus])
        b->hide();

    // The equation of the move, from the counts as they were drawn.
    if (gekozenschaal_ == Links) {
        // For a left move the row reads old left, the move, "=", then the right count, for example
        // 4 + 3 = 7; the pictures show the counts as drawn.
        lblnieuw_->setText(tekst(oudlinks_));
        lblnieuw_->show();
        lblmult2b_->setText(tekst(aantalrechts_));
        lblmult1b_->hide();
        lblmult2b_->show();
        lblnieuw2_->hide();
        toongetalbeelden(oudlinks_, aantalrechts_);
    } else if (gekozenschaal_ == Rechts) {
        // For a right move the row reads the left count, "=", old right, then the move, for
        // example 7 = 4 + 3.
        lblnieuw2_->setText(tekst(oudrechts_));
        lblnieuw2_->show();
        lblnieuw_->hide();
        lblmult2b_->hide();
        lblmult1b_->show();
        lblmult1b_->setText(tekst(aantallinks_));
        toongetalbeelden(aantallinks_, oudrechts_);
    }
    // cmdstop1 returns, so the child may stop or pick a new bound.
    cmdstop1_->show();
    lblles2_->setText(QStringLiteral(" nieuwe oefening? "));
}

void FrmWeegschaalgelijk::nieuwegelijkmaak()
{
    // A new exercise started in the middle of one leaves none of the old
    // one's steps behind: one move, on one pan, is all "=" may judge.
    verbergkeuze();
    cmdpijlL_->show();
    cmdpijlR_->show();
    lblles2_->show();
    lblles2_->setText(QStringLiteral("maak gelijk"));
    lblles_->clear();
    // The label stays blue with black text until controle colours it; herstel sets it back to
    // light yellow.
    Declared<QLabel>(lblles_).background(lichtblauw).textColour(zwart);
    lblles_->setText(QStringLiteral(" kies pijl "));
    shpjuist_->fill(oranje);
    // Shows again the count labels that a right answer in controle hid.
    for (QLabel* l : {lblmult1b_, lblmult1_, lblmult2_, lblmult2b_})
        l->show();
    cmdgelijk_->hide();
    lblLverschil_->clear();
    lblRverschil_->clear();
    lblnieuw_->hide();
    lblteken_->show();
    lblnieuw2_->hide();
    lblgelijk_->hide();
    lijn1_->hide();
    lijn2_->hide();
}

void FrmWeegschaalgelijk::verbergaantalknoppen()
{
    // Prompts for the "=" button that zet has just shown.
    lblles_->setText(QStringLiteral(" klik = "));
    for (const auto& rij : aantalknoppen_)
        for (QPushButton* b : rij)
            b->hide();
}

// Every button of the child's move: the arrows, "+" and "-", the amounts and "=".
void FrmWeegschaalgelijk::verbergkeuze()
{
    cmdpijlL_->hide();
    cmdpijlR_->hide();
    for (QPushButton* b : tekenknoppen_)
        b->hide();
    for (const auto& rij : aantalknoppen_)
        for (QPushButton* b : rij)
            b->hide();
    cmdgelijk_->hide();
}

void FrmWeegschaalgelijk::herstel()
{
    // Levels the balance and clears every answer label, including lblgelijk's "=", which controle
    // writes again.
    verbergschaal();
    toongelijkschaal();
    verberggetalbeelden();
    shpjuist_->fill(oranje);
    for (QLabel* l : {lblnieuw_, lblnieuw2_, lblmult1_, lblteken_, lblmult2_, lblles2_, lblLverschil_, lblRverschil_,
                      lblles_})
        l->clear();
    Declared<QLabel>(lblles_).background(lichtgeel);
    for (QLabel* l : {lblgelijk_, lblmult1b_, lblmult2b_})
        l->clear();
}

} // namespace rekenbord
