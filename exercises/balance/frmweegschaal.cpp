/*
 * Runs the comparison exercise on the balance: a bound button draws two counts, the balance is
 * drawn for them, and the child presses one of three sign buttons to judge the statement. The
 * constructor declares the controls front to back, so the shapes declared last lie behind
 * everything else. It then wires each bound button to kiesGrens and each sign button to oordeel.
 * kiesGrens calls nieuweweging to show all three rows again before it draws. oordeel colours the
 * panel and the lesson label green or in the error colour, then writes the chosen statement. The
 * two stop buttons share one place, and the first covers the second until it is pressed.
 */
#include "exercises/balance/frmweegschaal.h"

#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

using namespace balans;


// The three rows, each a statement about the two pans: left count, sign,
// right count.
struct Tekenrij {
    const char* knop;
    const char* teken;
    const char* links;
    const char* rechts;
    // Top in twips, shared by the row's sign button and both of its count labels.
    int top;
};

// Indexed by Teken in the order Klein, Gelijk, Groot, so rijen[t], tekenknoppen_[t], linksRij_[t]
// and rechtsRij_[t] all describe the same row.
constexpr Tekenrij rijen[3] = {
    {"cmdklein", "<", "lblmult1", "lblmult2", 5520},
    {"cmdgelijk", "=", "lblmult1b", "lblmult2b", 6240},
    {"cmdgroot", ">", "lblmult1c", "lblmult2c", 6960},
};

} // namespace

FrmWeegschaal::FrmWeegschaal()
    : BalanceWindow({"frmweegschaal", QStringLiteral("Weegschaal: meer, min, gelijk"), Border::Sizable, 11880, 8535,
                     0xD6D6D6})
{
    // cmdstop1 is declared first, so it lies in front of cmdstop2 at the same place; hiding
    // cmdstop1 uncovers cmdstop2, which leaves the window.
    cmdstop1_ = button("cmdstop1", {10200, 7080, 1215, 855}).picture("stopbord").face(0x8080FF).tip(QStringLiteral("stop !"));
    cmdstop2_ = button("cmdstop2", {10200, 7080, 1215, 855}).picture("stopbord").face(0x000080).tip(QStringLiteral("stop !"));
    declareGetalknoppen(975);
    // Each sign button sits at left 4680, between its row's count labels at 2880 and 6120.
    for (int t = 0; t < 3; ++t)
        tekenknoppen_[t] = button(QLatin1String(rijen[t].knop), {4680, rijen[t].top, 855, 615}, QLatin1String(rijen[t].teken))
                               .font("MS Sans Serif", 24, Bold);

    lblles_ = label("lblles", {840, 480, 8895, 615})
                  .font("Arial", 24, Bold)
                  .align(Qt::AlignHCenter | Qt::AlignTop)
                  .background(lichtgeel);
    for (int t = 0; t < 3; ++t) {
        linksRij_[t] = label(QLatin1String(rijen[t].links), {2880, rijen[t].top, 1215, 615})
                           .font("Arial", 26.25, Bold)
                           .align(Qt::AlignHCenter | Qt::AlignTop)
                           .background(lichtgeel);
        rechtsRij_[t] = label(QLatin1String(rijen[t].rechts), {6120, rijen[t].top, 1215, 615})
                            .font("Arial", 26.25, Bold)
                            .align(Qt::AlignHCenter | Qt::AlignTop)
                            .background(lichtgeel);
    }
    image("Image1", {11280, 7920, 480, 420}, "weblogo").tip(makerWebAddress());

    declareWeegschaalbeeld(0, 6240);
    countLabels(QList<QLabel*>(linksRij_.begin(), linksRij_.end()), QList<QLabel*>(rechtsRij_.begin(), rechtsRij_.end()));

    // Declared after the controls, the shapes lie behind them; shpjuist frames the three rows
    // (tops 5400 to 7695), and its fill carries the right or wrong colour.
    shpjuist_ = &shape("shpjuist", {720, 5400, 9015, 2295}, Shape::RoundedRectangle).fill(oranje).border(donkeroranje, 4);
    shape("Shape1", {720, 1440, 9015, 3855}, Shape::RoundedRectangle).fill(bgrOf(windowBackground())).border(0x000080, 4);
    shape("Shape4", {600, 240, 9255, 1095}, Shape::RoundedRectangle).fill(lichtgeel).border(0x008080, 4);
    shape("Shape3", {10200, 240, 1215, 6735}, Shape::RoundedRectangle).fill(donkeroranje).border(0xC0E0FF, 4);
    shape("Shape5", {0, 0, 11895, 135}).fill(donkeroranje);
    shape("Shape8", {0, 120, 495, 7695}).fill(donkeroranje);
    shape("Shape6", {0, 7800, 11895, 135}).fill(donkeroranje);
    shape("Shape2", {-120, 8280, 12015, 135}).fill(donkeroranje);

    // Keyboard order: the three signs, then the bound buttons 10, 6, 7, 8, 9, 4, 3, 5, then the
    // two stop buttons.
    QList<QWidget*> order{tekenknoppen_[Klein], tekenknoppen_[Gelijk], tekenknoppen_[Groot]};
    for (int n : {10, 6, 7, 8, 9, 4, 3, 5})
        order << getalknop(n);
    order << cmdstop2_ << cmdstop1_;
    focusOrder(order);

    // Each handler captures its own bound or sign by value, so every button passes its own number
    // to the shared method.
    for (int n = 3; n <= 10; ++n)
        onClick(getalknop(n), [this, n] { kiesGrens(n); });
    for (Teken t : {Klein, Gelijk, Groot})
        onClick(tekenknoppen_[t], [this, t] { oordeel(t); });
    // The first stop only unlocks the bound buttons and uncovers cmdstop2; a second stop resets
    // the balance, clears and hides the rows, and returns to frmkiesbasis.
    onClick(cmdstop1_, [this] {
        cmdstop1_->hide();
        vrijgetalknoppen();
    });
    onClick(cmdstop2_, [this] {
        verbergschaal();
        toongelijkschaal();
        lblles_->clear();
        for (int t = 0; t < 3; ++t) {
            linksRij_[t]->clear();
            rechtsRij_[t]->clear();
        }
        for (int t = 0; t < 3; ++t) {
            linksRij_[t]->hide();
            rechtsRij_[t]->hide();
        }
        for (QPushButton* b : tekenknoppen_)
            b->hide();
        showWindow("frmkiesbasis");
        hideWindow(this);
    });
}

void FrmWeegschaal::kiesGrens(int n)
{
    nieuweweging();
    verberggetalbeelden();
    blokkeergetalknoppen();
    // All bound buttons are blocked and then only the chosen one is enabled again, so clicking it
    // once more starts a new weighing with the same bound.
    getalknop(n)->setEnabled(true);
    // Both counts below the bound, each on its own; they may be equal.
    reseed();
    aantallinks_ = trekgetal(n - 1);
    aantalrechts_ = trekgetal(n - 1);
    tekenweegschaal();
}

void FrmWeegschaal::nieuweweging()
{
    // Undoes what oordeel did: the orange colours come back, and every sign button and count label
    // is shown again, including those a right answer hid.
    Declared<QLabel>(lblles_).background(oranje);
    lblles_->setText(QStringLiteral(" kies teken < = > "));
    shpjuist_->fill(oranje);
    for (QPushButton* b : {tekenknoppen_[Groot], tekenknoppen_[Klein], tekenknoppen_[Gelijk]})
        b->show();
    for (QLabel* l : {linksRij_[Gelijk], linksRij_[Groot], linksRij_[Klein], rechtsRij_[Groot], rechtsRij_[Klein],
                      rechtsRij_[Gelijk]})
        l->show();
}

void FrmWeegschaal::oordeel(Teken t)
{
    // Before the first weighing the balance stands idle with ten balls in
    // each pan while both counts are still 0: there is nothing to judge yet.
    if (aantallinks_ < 1 || aantalrechts_ < 1)
        return;

    const int l = aantallinks_, r = aantalrechts_;
    // Example: l = 3, r = 5 and t = Klein give 3 < 5, which is true; t = Groot would give false.
    const bool waar = t == Klein ? l < r : t == Gelijk ? l == r : l > r;
    if (waar) {
        shpjuist_->fill(donkergroen);
        Declared<QLabel>(lblles_).background(donkergroen);
        // On a right answer only the chosen row stays visible.
        for (int ander = 0; ander < 3; ++ander) {
            if (ander == t)
                continue;
            tekenknoppen_[ander]->hide();
            linksRij_[ander]->hide();
            rechtsRij_[ander]->hide();
        }
    } else {
        shpjuist_->fill(kleurfout);
        Declared<QLabel>(lblles_).background(kleurfout);
        // On a wrong answer the number pictures for both counts are shown beside the balance.
        toongetalbeelden(l, r);
    }
    // The text states the child's choice, right or wrong: with l = 3, r = 5 and Groot it reads "3
    // > 5" on the error colour.
    lblles_->setText(tekst(l) + QLatin1Char(' ') + QLatin1String(rijen[t].teken) + QLatin1Char(' ') + tekst(r));
    Declared<QLabel>(lblles_).textColour(wit);
}

} // namespace rekenbord
