/*
 * Runs the plus exercise a + b across ten on the shared bridge window. The constructor binds the
 * number buttons to kiesEerste and kiesTweede, and the two step buttons to vulaan10 and
 * vulaanrest. The chosen numbers live both in labels and in the BridgeWindow fields eerstegetal_,
 * tweedegetal_, aanvuldeel_ and restdeel_. The steps reread the labels and check isBrugpaar before
 * they move counters, while the texts they write come from the fields. vulaanrest uses brugsom_,
 * which only vulaan10 sets, and vulaan10 is what enables cmdvulaanrest_.
 */
#include "exercises/bridge/frmbrug.h"

#include "common/numbers.h"

namespace rekenbord {

namespace {

// Place i and counter i show the same head: heads 0 .. 9 in the first ten,
// and back from 9 to 0 in the second.
#define BRUG_FIGUURTJES                                                                              \
    {"figuurtje 10", "figuurtje 9", "figuurtje 8", "figuurtje 7", "figuurtje 6", "figuurtje 5",      \
     "figuurtje 4", "figuurtje 3", "figuurtje 2", "figuurtje 1", "figuurtje 1", "figuurtje 2",       \
     "figuurtje 3", "figuurtje 4", "figuurtje 5", "figuurtje 6", "figuurtje 7", "figuurtje 8",       \
     "figuurtje 9", "figuurtje 10"}

// The list 2 .. 9 gives the captions of the first-number buttons, so getal1knop(i) stands for i +
// 2, which is why the constructor binds getal1knop(a - 2).
const BridgeDesign ontwerp{
    "frmbrug",
    "Brug over de tien : optellen",
    1095,
    "pijl 3D links",
    "aanvullen tot 10",
    false,
    "+",
    {2, 3, 4, 5, 6, 7, 8, 9},
    {{10800, 4560}, {9720, 1080}, {10440, 2280}, {8760, 480},  {10800, 3000},
     {10920, 600},  {9360, 3840}, {9840, 4560},  {11160, 1800}, {10200, 360},
     {9000, 1560},  {10560, 3840}, {8400, 960},  {9600, 360},   {9960, 3120},
     {8880, 3000},  {10440, 1440}, {8880, 4560}, {9360, 2040},  {8520, 2280}},
    BRUG_FIGUURTJES,
    BRUG_FIGUURTJES,
    {"lbltotaal", "Label5", "lblbijtel2", "lblplusc", "lblbijtel1", "lblplusb", "lbltienb", "lblbij2b", "lblbij1b",
     "lblgetal2", "lblgetal1b", "lblgelijk", "lblplus"},
};

#undef BRUG_FIGUURTJES

// The b counters the heap holds once b is chosen, the same ones whatever a
// was: imgtel(first .. last).
struct Reeks {
    int first, last;
};
// Each range holds exactly b counters, so b = 6 gives 6 .. 11; entries 0 and 1 stay empty because
// isBrugpaar lets only b from 2 to 9 reach the table.
constexpr Reeks hoopNaTweede[10] = {{}, {}, {9, 10}, {8, 10}, {7, 10}, {6, 10}, {6, 11}, {2, 8}, {2, 9}, {2, 10}};

} // namespace

FrmBrug::FrmBrug() : BridgeWindow(ontwerp)
{
    setSteps(cmdvulaan10_, cmdvulaanrest_);
    for (int a = 2; a <= 9; ++a)
        onClick(getal1knop(a - 2), [this, a] { kiesEerste(a); });
    // Unlike the first row, the second-number buttons are looked up by the number they stand for.
    for (int b = 2; b <= 9; ++b)
        onClick(getal2knop(b), [this, b] { kiesTweede(b); });
    onClick(cmdvulaan10_, [this] { vulaan10(); });
    onClick(cmdvulaanrest_, [this] { vulaanrest(); });
}

void FrmBrug::kiesEerste(int a)
{
    toonPlaatsen(0, a - 1, true);
    // The a counters in the first ten come from the heap, so it keeps 20 - a:
    // counted together they are still the twenty there were.
    toonTelhoop(0, a - 1, false);
    eerstegetal_ = a;
    zet(lblgetal1_, a);
    verberggetal1knoppen();
    // Only the b for which a + b is at least 11 appear: a = 7 shows 4 .. 9, and a = 2 shows only
    // 9.
    for (int b = 11 - a; b <= 9; ++b)
        getal2knop(b)->show();
}

void FrmBrug::kiesTweede(int b)
{
    const int a = getal(lblgetal1_);
    if (isBrugpaar(a, b)) {
        lblgetal2_->setText(getal2knop(b)->text());
        tweedegetal_ = b;
        // For a = 7, b = 5: 3 fills the first ten and 2 goes into the second.
        aanvuldeel_ = 10 - a;
        restdeel_ = a + b - 10;
        zetsplitsing();
        toonTelhoop(hoopNaTweede[b].first, hoopNaTweede[b].last, true);
    }
    // The buttons disappear even when the pair fails the check.
    verberggetal2knoppen();
}

void FrmBrug::vulaan10()
{
    brugsom_ = tweedegetal_ + eerstegetal_;
    const int a = getal(lblgetal1_);
    const int b = getal(lblgetal2_);
    if (isBrugpaar(a, b)) {
        const int r = a + b - 10;
        toonPlaatsen(a, 9, true);
        verbergtelhoop();
        // The heap is emptied and only the r counters for the second ten come back: a = 7, b = 5
        // fills places 7 .. 9 and leaves heap counters 10 and 11.
        toonTelhoop(10, 9 + r, true);
    }
    cmdvulaanrest_->setEnabled(true);
    cmdvulaan10_->hide();
    zet(lblgetal1b_, eerstegetal_);
    zet(lblbijtel1_, aanvuldeel_);
    lbltien_->show();
    lbltienb_->show();
    lblbij1_->hide();
    kleurEersteTien(0x0080FF);
}

void FrmBrug::vulaanrest()
{
    const int a = getal(lblgetal1_);
    const int b = getal(lblgetal2_);
    if (isBrugpaar(a, b)) {
        const int r = a + b - 10;
        toonPlaatsen(10, 9 + r, true);
        // The r counters left on the heap by vulaan10 move into places 10 .. 9 + r.
        toonTelhoop(10, 9 + r, false);
    }
    zet(lblbijtel2_, restdeel_);
    zet(lbltotaal_, 10 + restdeel_);
    cmdvulaanrest_->hide();
    lblbij2_->hide();
    lblles_->show();
    lblbruga_->show();
    imgappel_->show();
    const QString a_ = tekst(eerstegetal_), b_ = tekst(tweedegetal_), v = tekst(aanvuldeel_), r = tekst(restdeel_);
    // For 7 + 5 this reads: 7 + 5 = ?, first 7 + 3 makes 10, split 5 into 3 and 2, and the sum is
    // 12.
    lblles_->setText(regel + regel + regel + a_ + " + " + b_ + " = ? " + regel + regel + " Eerst " + a_ + " + " + v +
                     regel + " dan heb je 10.  " + regel + regel + " Een deel van " + b_ + regel +
                     " moet in een tweede tien. " + regel + regel + " Splits " + b_ + " . " + regel + b_ + " is " + v +
                     " en " + r + regel + regel + " De som is " + tekst(brugsom_) + " . ");
    cmdnieuw_->show();
}

} // namespace rekenbord
