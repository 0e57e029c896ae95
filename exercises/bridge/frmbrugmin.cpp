/*
 * Runs the minus exercise m - b across ten on the shared bridge window, with the step order
 * reversed: setSteps takes cmdvulaanrest_ first. kiesEerste fills places 0 .. m - 1. kiesTweede
 * splits b into the units of m (aanvuldeel_) and what is left (restdeel_). vulaanrest clears the
 * second ten, and vulaan10 then takes the rest from the first ten and writes the lesson. Each step
 * rereads the number labels and checks isBrugpaar before it moves counters, while the texts come
 * from the fields.
 */
#include "exercises/bridge/frmbrugmin.h"

#include "common/numbers.h"

namespace rekenbord {

namespace {

const BridgeDesign ontwerp{
    "frmbrugmin",
    "Brug over de tien: aftrekken",
    1215,
    "pijl 3D rechts",
    nullptr,
    true,
    "-",
    {18, 17, 16, 15, 14, 13, 12, 11},
    {{10800, 4440}, {9600, 1080}, {10440, 2160}, {8400, 960},  {10800, 2880},
     {11040, 720},  {9360, 3720}, {9840, 4440},  {11160, 1680}, {10560, 360},
     {9000, 1440},  {10560, 3720}, {8640, 360},  {9480, 480},   {9960, 3000},
     {8880, 2880},  {10440, 1320}, {8880, 4440}, {9360, 1920},  {8520, 2160}},
    // Places i and 19 - i show one head; place 9 a variant of its neighbour's.
    {"figuurtje 10", "figuurtje 9", "figuurtje 8", "figuurtje 7", "figuurtje 6", "figuurtje 5", "figuurtje 4",
     "figuurtje 3", "figuurtje 2", "figuurtje 1b", "figuurtje 1", "figuurtje 2", "figuurtje 3", "figuurtje 4",
     "figuurtje 5", "figuurtje 6", "figuurtje 7", "figuurtje 8", "figuurtje 9", "figuurtje 10"},
    {"figuurtje 10", "figuurtje 9", "figuurtje 8", "figuurtje 7", "figuurtje 6", "figuurtje 5", "figuurtje 4",
     "figuurtje 3", "figuurtje 2", "figuurtje 1", "figuurtje 1", "figuurtje 2", "figuurtje 3", "figuurtje 4",
     "figuurtje 5", "figuurtje 6", "figuurtje 7", "figuurtje 8", "figuurtje 9", "figuurtje 10"},
    {"lbltotaal", "Label5", "lblbijtel2", "lbltienb", "lblplusc", "lblbijtel1", "lblplusb", "lblbij2b", "lblbij1b",
     "lblgetal2", "lblgetal1b", "lblgelijk", "lblplus"},
};

// The counters that the units of m turn into when they leave the second ten,
// taken from the front: m - 10 of them.
constexpr int weggenomen[8] = {10, 11, 12, 14, 15, 16, 17, 18};

} // namespace

FrmBrugmin::FrmBrugmin() : BridgeWindow(ontwerp)
{
    setSteps(cmdvulaanrest_, cmdvulaan10_);
    for (int i = 0; i < knoppen; ++i) {
        // Each button's caption is its number, so button i chooses getal1Caption[i], which runs
        // from 18 down to 11.
        const int m = ontwerp.getal1Caption[i];
        onClick(getal1knop(i), [this, m] { kiesEerste(m); });
    }
    for (int b = 2; b <= 9; ++b)
        onClick(getal2knop(b), [this, b] { kiesTweede(b); });
    onClick(cmdvulaanrest_, [this] { vulaanrest(); });
    onClick(cmdvulaan10_, [this] { vulaan10(); });
}

void FrmBrugmin::vulvakken()
{
    kleurEersteTien(0x0080FF);
    lbltien_->show();
    toonPlaatsen(0, places - 1, true);
    verbergtelhoop();
}

void FrmBrugmin::kiesEerste(int m)
{
    eerstegetal_ = m;
    vulvakken();
    // Hiding from m onward leaves m counters: m = 13 keeps the full first ten plus places 10 ..
    // 12.
    toonPlaatsen(m, places - 1, false);
    zet(lblgetal1_, m);
    verberggetal1knoppen();
    // Starting at m - 9 keeps the difference at most 9 and b above the units of m: m = 13 offers 4
    // .. 9, and m = 18 offers only 9.
    for (int b = m - 9; b <= 9; ++b)
        getal2knop(b)->show();
}

void FrmBrugmin::kiesTweede(int b)
{
    if (b == 9)
        imgvraag_->show();
    const int m = getal(lblgetal1_);
    if (isBrugpaar(m, b)) {
        lblgetal2_->setText(getal2knop(b)->text());
        tweedegetal_ = b;
        // For m = 13, b = 5: the 3 units go first, and 2 more must come from the ten.
        restdeel_ = b - (m - 10);
        aanvuldeel_ = m - 10;
        zetsplitsing();
    }
    verberggetal2knoppen();
}

void FrmBrugmin::vulaanrest()
{
    lbltienb_->show();
    cmdvulaan10_->setEnabled(true);
    imgvraag_->hide();
    const int m = getal(lblgetal1_);
    if (isBrugpaar(m, getal(lblgetal2_))) {
        // Places 10 .. 18 cover every second-ten counter, since m is at most 18. The m - 10
        // counters taken away reappear on the heap; for m = 13 these are imgtel 10, 11 and 12.
        toonPlaatsen(10, 18, false);
        for (int k = 0; k < m - 10; ++k)
            imgtel_[weggenomen[k]]->show();
    }
    cmdvulaanrest_->hide();
    zet(lblgetal1b_, eerstegetal_);
    lblbijtel1_->setText(lblbij1b_->text());
    lbltien_->show();
    lblbij2_->hide();
}

void FrmBrugmin::vulaan10()
{
    kleurEersteTien(0xC0C0C0);
    const int m = getal(lblgetal1_);
    const int b = getal(lblgetal2_);
    if (isBrugpaar(m, b)) {
        // For any passing pair d lies in 2 .. 9; m = 13, b = 5 gives d = 8, which hides places 8
        // and 9, the 2 taken from the ten.
        const int d = m - b;
        toonPlaatsen(d, 9, false);
        toonPlaatsen(2, d - 1, true);
    }
    cmdvulaan10_->hide();
    zet(lblgetal1b_, eerstegetal_);
    zet(lblbijtel1_, aanvuldeel_);
    lbltien_->hide();
    zet(lblbijtel2_, restdeel_);
    verschil_ = m - b;
    zet(lbltotaal_, verschil_);
    lblles_->show();
    lblbruga_->show();
    imgappel_->show();
    const QString m_ = tekst(eerstegetal_), b_ = tekst(tweedegetal_), a = tekst(aanvuldeel_), r = tekst(restdeel_),
                  d = tekst(verschil_);
    // For 13 - 5 the lesson reads: first 13 - 3, 2 more must go from the first ten, 5 = 3 + 2, 10
    // - 2 is 8, and the difference is 8.
    lblles_->setText(regel + regel + regel + m_ + " - " + b_ + " = ?" + regel + regel + " Eerst " + m_ + " -  " + a +
                     regel + regel + " Er moet nog  " + r + " weg. " + regel + " Je haalt " + r +
                     " uit de eerste tien . " + regel + regel + " Splits " + b_ + " . " + regel + b_ + " = " + a +
                     " + " + r + "  " + regel + " Reken 10 - " + r + " en dat is " + d + regel + regel +
                     " Het verschil is " + d + " . ");
    cmdnieuw_->show();
}

} // namespace rekenbord
