/*
 * Builds the balance picture once at design and afterwards redraws it only by showing and hiding.
 * declareWeegschaalbeeld places the number pictures, the sixty balls and every part listed in
 * delen, and files each stand's parts into delen_ so that verbergschaal and toonStand can switch
 * whole stands. tekenweegschaal is the usual entry: it writes aantallinks_ and aantalrechts_ into
 * the labels given to countLabels, hides every stand and ball, shows the stand that fits with both
 * its ball groups full, then trims each group to its count. The getalknoppen helpers only declare,
 * enable and disable the buttons 3 to 10.
 */
#include "exercises/balance/weegschaalbeeld.h"

#include "common/numbers.h"

namespace rekenbord {

namespace {

constexpr Bgr rood_ = 0x0000FF;
constexpr Bgr donkerrood = 0x000080;

enum Soort { Lijn, Steel };
// Every stem has this size, which delen carries in the x2 and y2 slots.
constexpr int steelBreedte = 255, steelHoogte = 615;
constexpr int vast = -1; // the ground line and the legs belong to no stand

// One part of the balance: a line from (x1, y1) to (x2, y2), or a stem: a
// filled rectangle that carries a pan, its top left at (x1, y1), its width
// and height x2 and y2.
struct Deel {
    const char* name;
    // 0, 1 or 2 names the Stand (Gelijk, Linkszwaar, Rechtszwaar) the part belongs to; each of
    // these three lists exactly ten parts in delen, which fill the ten slots of its row in delen_
    // one for one.
    int stand;
    Soort soort;
    int x1, y1, x2, y2;
    // Lines default to dark red at width 5; stems ignore both fields and are always filled and
    // bordered dark red.
    Bgr kleur = donkerrood;
    int breedte = 5;
};

// Front to back.
constexpr Deel delen[] = {
    {"lineRzwaarschaal", 2, Lijn, 4920, 4080, 5640, 2280},
    {"linehoogbakL1", 2, Lijn, 1320, 1920, 1560, 2400},
    {"linehoogbakL2", 2, Lijn, 3480, 2400, 1560, 2400},
    {"linehoogbakL3", 2, Lijn, 3720, 1920, 3480, 2400},
    {"shphoogL", 2, Steel, 2400, 2400, steelBreedte, steelHoogte},
    {"linelaagR", 2, Lijn, 2400, 3000, 7920, 4200},
    {"linelaagbakR3", 2, Lijn, 9000, 3120, 8760, 3600},
    {"linelaagbakR2", 2, Lijn, 8760, 3600, 6840, 3600},
    {"linelaagbakR1", 2, Lijn, 6600, 3120, 6840, 3600},
    {"shplaagbakR", 2, Steel, 7680, 3600, steelBreedte, steelHoogte},
    {"lineLzwaarschaal", 1, Lijn, 5400, 4080, 4680, 2280},
    {"shphoogR", 1, Steel, 7680, 2400, steelBreedte, steelHoogte},
    {"linehoogbakR1", 1, Lijn, 6600, 1920, 6840, 2400},
    {"linehoogbakR2", 1, Lijn, 8760, 2400, 6840, 2400},
    {"linehoogbakR3", 1, Lijn, 9000, 1920, 8760, 2400},
    {"linelaagbakL1", 1, Lijn, 1320, 3120, 1560, 3600},
    {"linelaagbakL2", 1, Lijn, 3480, 3600, 1560, 3600},
    {"linelaagbakL3", 1, Lijn, 3720, 3120, 3480, 3600},
    {"linelaagL", 1, Lijn, 2400, 4200, 7800, 3000},
    {"shplaagL", 1, Steel, 2400, 3600, steelBreedte, steelHoogte},
    {"linegrond", vast, Lijn, 2400, 4680, 7920, 4680, rood_, 10},
    {"linesteunR", vast, Lijn, 5160, 3600, 6720, 4680},
    {"linesteunL", vast, Lijn, 5160, 3600, 3600, 4680},
    {"linegelijkschaal", 0, Lijn, 5160, 4080, 5160, 2160},
    {"linegelijk", 0, Lijn, 2400, 3600, 7920, 3600, rood_, 10},
    {"linegelijkbakR1", 0, Lijn, 6600, 2520, 6840, 3000},
    {"linegelijkbakR2", 0, Lijn, 8760, 3000, 6840, 3000},
    {"linegelijkbakR3", 0, Lijn, 9000, 2520, 8760, 3000},
    {"shpgelijkbak2", 0, Steel, 7680, 3000, steelBreedte, steelHoogte},
    {"shpgelijkbak1", 0, Steel, 2400, 3000, steelBreedte, steelHoogte},
    {"linegelijkbakL3", 0, Lijn, 3720, 2520, 3480, 3000},
    {"linegelijkbakL2", 0, Lijn, 3480, 3000, 1560, 3000},
    {"linegelijkbakL1", 0, Lijn, 1320, 2520, 1560, 3000},
};

// The ten places of a bolgroep in index order: the lower row (on the pan's
// bottom) holds the first five, the upper row the last five.
struct Bolgroep {
    // The upper row's top is 360 above the lower row's in every group; dy is added to both when
    // the balls are placed.
    int onderTop, bovenTop;
    int left[10];
};

// By the first place: 0, 10, 20 (left pans), 30, 40, 50 (right pans).
constexpr Bolgroep bolgroepen[6] = {
    {2640, 2280, {1560, 1920, 2340, 2730, 3120, 3120, 2730, 2340, 1950, 1560}},
    {3240, 2880, {1560, 1950, 2340, 2730, 3120, 3120, 2730, 2340, 1950, 1560}},
    {2040, 1680, {1560, 1920, 2340, 2730, 3120, 3120, 1950, 2730, 2340, 1560}},
    {2640, 2280, {6840, 7620, 8040, 7230, 8400, 8400, 8010, 7620, 7230, 6840}},
    {2040, 1680, {6840, 7200, 7620, 8010, 8400, 8400, 7230, 8040, 7620, 6840}},
    {3240, 2880, {6840, 7200, 7620, 8010, 8400, 8400, 8010, 7620, 7230, 6840}},
};

// The first place of the left and of the right bolgroep of each stand.
constexpr int linksEerste[] = {0, 10, 20};
// Indexed by Stand: level uses the groups at 0 and 30, left heavy 10 and 40, right heavy 20 and
// 50, so the heavier pan's balls sit at onderTop 3240 and the lighter pan's at 2040.
constexpr int rechtsEerste[] = {30, 40, 50};

// The pictures of one spot lie on top of each other, front to back.
constexpr int beeldVolgorde[] = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10};
// Both spots share one top and size; only the left edge differs, 960 for the left pan and 7800 for
// the right.
constexpr int beeldLinks = 960, beeldRechts = 7800, beeldBreedte = 1500, beeldHoogte = 750;

} // namespace

void BalanceWindow::declareWeegschaalbeeld(int dy, int beeldTop)
{
    // Pictures are made in beeldVolgorde's order but stored by value, so imgbeeld_[k - 1] holds
    // picture k whatever order they are made in.
    for (int k : beeldVolgorde)
        imgbeeld_[k - 1] = image(QStringLiteral("imgbeeld%1").arg(k), {beeldLinks, beeldTop, beeldBreedte, beeldHoogte},
                                 qPrintable(QStringLiteral("getalbeeld klein %1").arg(k)))
                               .hidden();
    for (int k : beeldVolgorde)
        imgbeeldb_[k - 1] = image(QStringLiteral("imgbeeld%1b").arg(k), {beeldRechts, beeldTop, beeldBreedte, beeldHoogte},
                                  qPrintable(QStringLiteral("getalbeeld klein %1").arg(k)))
                                .hidden();

    for (int i = 0; i < bollen; ++i) {
        // Ball i is place i % 10 of group i / 10; e.g. ball 43 is place 3 of the group starting at
        // 40, the right pan of the left heavy stand.
        const Bolgroep& g = bolgroepen[i / bolgroep];
        const int j = i % bolgroep;
        // Balls 0 .. 29 fill the left pans and are orange; 30 .. 59 fill the right pans, green and
        // 15 taller.
        const bool oranje = i < 30;
        // Places 0 .. 4 sit on the lower row and 5 .. 9 on the upper; dy moves both rows down with
        // the balance.
        const Twips plaats{g.left[j], (j < 5 ? g.onderTop : g.bovenTop) + dy, 345, oranje ? 315 : 330};
        imgbol_[i] = image(indexed("imgbol", i), plaats, oranje ? "bol oranje" : "bol groen");
        // At design the level stand shows ten balls in each pan.
        imgbol_[i]->setVisible(i < 10 || (i >= 30 && i < 40));
    }

    // The next free slot of each stand's row in delen_, filled in the table's order.
    std::array<int, stands> gevuld{};
    for (const Deel& d : delen) {
        QWidget* w = nullptr;
        if (d.soort == Lijn)
            w = &line(QLatin1String(d.name), d.x1, d.y1 + dy, d.x2, d.y2 + dy).colour(d.kleur).width(d.breedte);
        else
            w = &shape(QLatin1String(d.name), {d.x1, d.y1 + dy, d.x2, d.y2})
                     .fill(donkerrood)
                     .border(donkerrood);
        // The ground line and legs go into no row, so verbergschaal never hides them and they
        // stand under every stand.
        if (d.stand == vast)
            continue;
        delen_[d.stand][gevuld[d.stand]++] = w;
        // Only the level stand shows at design, matching the balls shown above.
        w->setVisible(d.stand == Gelijk);
    }
}

void BalanceWindow::declareGetalknoppen(int width)
{
    // Button n goes into slot n - 3 and sits 840 below button n - 1: "3" at top 360, "10" at top
    // 6240.
    for (int n = 3; n <= 10; ++n)
        getalknoppen_[n - 3] = button(QStringLiteral("cmd%1").arg(n), {10320, 360 + 840 * (n - 3), width, 615}, QString::number(n))
                                   .font("Arial", 24, Bold)
                                   .face(0x80C0FF);
}

void BalanceWindow::blokkeergetalknoppen()
{
    for (QPushButton* b : getalknoppen_)
        b->setEnabled(false);
    // cmdstop1_ is not assigned in this file; the window must have set it before this runs.
    cmdstop1_->show();
}

void BalanceWindow::vrijgetalknoppen()
{
    // Enables the buttons again but leaves cmdstop1_ as it is.
    for (QPushButton* b : getalknoppen_)
        b->setEnabled(true);
}

void BalanceWindow::countLabels(QList<QLabel*> links, QList<QLabel*> rechts, QLabel* teken)
{
    // A later call replaces the labels from any earlier one.
    links_ = std::move(links);
    rechts_ = std::move(rechts);
    teken_ = teken;
}

void BalanceWindow::tekenweegschaal()
{
    const int l = aantallinks_, r = aantalrechts_;
    for (QLabel* lbl : links_)
        lbl->setText(tekst(l));
    for (QLabel* lbl : rechts_)
        lbl->setText(tekst(r));

    // Equal counts keep the level stand and leave teken_'s text unchanged.
    Stand s = Gelijk;
    if (l > r) {
        s = Linkszwaar;
        if (teken_)
            teken_->setText(QStringLiteral(">"));
    } else if (l < r) {
        s = Rechtszwaar;
        if (teken_)
            teken_->setText(QStringLiteral("<"));
    }
    // toonStand shows parts without hiding others, so the stand drawn before must go first or two
    // stands would overlap.
    verbergschaal();
    verbergbollen();
    toonStand(s);
    // toonStand leaves both groups full; these trim them, e.g. l = 7, r = 4 gives left heavy with
    // balls 10 .. 16 and 40 .. 43. A count above ten shows all ten balls, zero or less shows none.
    vulBolgroep(linksEerste[s], l);
    vulBolgroep(rechtsEerste[s], r);
}

void BalanceWindow::vulBolgroep(int first, int n)
{
    for (int j = 0; j < bolgroep; ++j)
        imgbol_[first + j]->setVisible(j < n);
}

void BalanceWindow::verbergschaal()
{
    for (const auto& stand : delen_)
        for (QWidget* w : stand)
            w->hide();
}

void BalanceWindow::toonStand(Stand s)
{
    // Shows this stand's ten parts without hiding any other stand's; callers that switch stands
    // run verbergschaal first.
    for (QWidget* w : delen_[s])
        w->show();
    for (int i = 0; i < bollen; ++i) {
        // The first place of ball i's group, e.g. ball 27 gives 20; a ball shows only if its group
        // is one of the stand's two, so every other ball is hidden.
        const int first = i - i % bolgroep;
        imgbol_[i]->setVisible(first == linksEerste[s] || first == rechtsEerste[s]);
    }
}

// Each shows its stand with ten balls in both pans, over whatever stand parts already show.
void BalanceWindow::toongelijkschaal() { toonStand(Gelijk); }
void BalanceWindow::toonlinkszwaar() { toonStand(Linkszwaar); }
void BalanceWindow::toonrechtszwaar() { toonStand(Rechtszwaar); }

void BalanceWindow::verbergbollen()
{
    for (QLabel* b : imgbol_)
        b->hide();
}

void BalanceWindow::toongetalbeelden(int links, int rechts)
{
    // Only shows: a picture shown earlier stays up until verberggetalbeelden hides it.
    if (links >= 1 && links <= 10)
        imgbeeld_[links - 1]->show();
    if (rechts >= 1 && rechts <= 10)
        imgbeeldb_[rechts - 1]->show();
}

void BalanceWindow::verberggetalbeelden()
{
    for (QLabel* b : imgbeeld_)
        b->hide();
    for (QLabel* b : imgbeeldb_)
        b->hide();
}

} // namespace rekenbord
