/*
 * Builds the bead-string window that the plus and the minus exercise share, draws its problems and
 * moves the bird along the string. trekBrugsom draws getal1 + getal2 = grootgetal, and start keeps
 * the result in the fields. The design's Richting decides which end is the start and which the
 * result, and from that the length of the hop to ten. The buttons must go start, naar10, verder in
 * turn: each one hides itself and shows the next, and verder brings back start together with the
 * stop button. herstel resets the birds, the beads and the sum row.
 */
#include "exercises/bridge_schemas/bead_string.h"

#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"
#include "exercises/bridge_schemas/frmbrugdraad.h"
#include "exercises/bridge_schemas/frmbrugdraadmin.h"

namespace rekenbord {

namespace {

constexpr Bgr hemelsblauw = 0xFF9E3E;
constexpr Bgr grasgroen = 0x259500;
constexpr Bgr zilver = 0xC0C0C0;
constexpr Bgr donkerrood = 0x000080;
constexpr Bgr stiprood = 0x0000C0;

// The number labels under the beads, by the number they show.
struct Nummer {
    const char* name;
    int left;
};
// Entry i is the label under bead i; the labels from 10 up are drawn wider to hold two digits.
constexpr Nummer nummers[BeadString::kralen] = {
    {"Label1", 120},   {"Label4", 600},   {"Label5", 1185},  {"Label6", 1770},  {"Label7", 2355},
    {"Label8", 2940},  {"Label9", 3525},  {"Label10", 4110}, {"Label11", 4695}, {"Label12", 5280},
    {"Label2", 5760},  {"Label13", 6360}, {"Label14", 6840}, {"Label15", 7440}, {"Label16", 8040},
    {"Label17", 8640}, {"Label18", 9120}, {"Label19", 9720}, {"Label20", 10320}, {"Label21", 10800},
    {"Label3", 11400},
};

// The birds on the posts of 0, 10 and 20 stand higher than the others.
int vogelTop(int i)
{
    if (i == 0 || i == 20)
        return 3360;
    return i == 10 ? 3480 : 3720;
}

} // namespace

// Worked through: grootgetal 11 first sets 6 and then 7, where the tests stop holding, so getal2
// ends as 7.
void beperkgetal2(int grootgetal, int& getal2)
{
    // The last test that holds wins.
    if (grootgetal <= 12)
        getal2 = 6;
    if (grootgetal <= 11)
        getal2 = 7;
    if (grootgetal <= 10)
        getal2 = 8;
    if (grootgetal <= 9)
        getal2 = 9;
}

Brugsom trekBrugsom()
{
    reseed();
    Brugsom s;
    s.getal1 = trekgetal(9);
    s.getal2 = trekgetal(9);
    // A small first number whose sum would stay within ten is raised; each
    // test sees the values as the ones before left them.
    if (s.getal1 == 1)
        s.getal1 = 7;
    // None of the raised values, 7, 8, 5 and 9, is one that a later test checks, so at most one
    // raise happens per draw.
    if (s.getal1 == 2 && s.getal2 <= 8)
        s.getal1 = 8;
    if (s.getal1 == 3 && s.getal2 <= 7)
        s.getal1 = 5;
    if (s.getal1 == 4 && s.getal2 <= 6)
        s.getal1 = 9;
    // Twice: the second fitting starts from the sum the first one left.
    s.grootgetal = s.getal1 + s.getal2;
    // The second call can undo the first: 3 + 8 = 11 sets getal2 to 7, the sum 10 then sets it
    // back to 8, and the draw ends as 3 + 8 = 11.
    beperkgetal2(s.grootgetal, s.getal2);
    s.grootgetal = s.getal1 + s.getal2;
    beperkgetal2(s.grootgetal, s.getal2);
    s.grootgetal = s.getal1 + s.getal2;
    return s;
}

BeadString::BeadString(const BeadStringDesign& d)
    : Window({d.name, d.caption, Border::Sizable, 11880, 7935, wit}), d_(d)
{
    const Bgr knoptekst = bgrOf(buttonText());
    const QString teken = QString::fromLatin1(d.teken);

    // Front to back.
    cmdstop2_ = button("cmdstop2", {600, 6360, 1815, 855}).picture("stopbord").face(donkerrood)
                    .tip(QStringLiteral("stop !")).hidden();
    cmdstart_ = button("cmdstart", {d.cmdstartLeft, 6360, 1815, 855}).picture("raket").face(0xC000C0);
    cmdnaar10_ = button("cmdnaar10", {d.cmdnaar10Left, 6360, 1815, 855}).picture(d.vliegend).face(wit).hidden();
    cmdverder_ = button("cmdverder", {d.cmdverderLeft, 6360, 1815, 855}).picture(d.vliegend).face(wit).hidden();
    image("Image2", {11160, 7440, 480, 420}, "weblogo").tip(makerWebAddress());
    shape("Shape4", {0, 5760, 11895, 2175}).fill(grasgroen).border(grasgroen);

    const Stip stippen[2] = {d.stipVerder10b, d.stipGetal2c};
    for (int k = 0; k < 2; ++k) {
        const Stip& s = stippen[k];
        shpstip_[k] = &shape(indexed("shpstip", s.index), {s.left, s.top, 135, 255}, Shape::Circle)
                           .fill(stiprood).border(stiprood, 6);
        shpstip_[k]->hide();
    }
    lnetot10_ = &line("lnetot10", d.lnetot10.x1(), d.lnetot10.y1(), d.lnetot10.x2(), d.lnetot10.y2()).width(3);
    lneverder10_ = &line("lneverder10", d.lneverder10.x1(), d.lneverder10.y1(), d.lneverder10.x2(),
                         d.lneverder10.y2()).width(3);
    lnetot10_->hide();
    lneverder10_->hide();

    // Every label of the sum row and both split labels get the same font, alignment and colours
    // through this helper.
    auto rij = [&](const char* name, Twips place, const QString& text = {}) {
        return label(QLatin1String(name), place, text)
            .font("Arial", 27.75).align(Qt::AlignHCenter | Qt::AlignTop)
            .textColour(knoptekst).background(hemelsblauw).get();
    };
    lbltot10b_ = rij("lbltot10b", {d.lbltot10bLeft, 1320, 615, 615});
    lbltot10b_->hide();
    lblverder10b_ = rij("lblverder10b", {d.lblverder10bLeft, 1320, 615, 615});
    lblverder10b_->hide();
    lblmult1_ = rij("lblmult1", d.lblmult1);
    lblplus_ = rij("lblplus", {2520, 360, 615, 735}, teken);
    lblmult2_ = rij("lblmult2", {3120, 360, 615, 735});
    lblgelijk_ = rij("lblgelijk", {3720, 360, 615, 735}, QStringLiteral("="));
    lblgetal1b_ = rij("lblgetal1b", {4320, 360, 975, 735});
    lblplus2_ = rij("lblplus2", {5280, 360, 615, 735}, teken);
    lblgetal2b_ = rij("lblgetal2b", {5880, 360, 975, 735});
    lblplus3_ = rij("lblplus3", {6840, 360, 615, 735}, teken);
    lblgetal2c_ = rij("lblgetal2c", {7440, 360, 975, 735});
    lblgelijk2_ = rij("lblgelijk2", {8400, 360, 615, 735}, QStringLiteral("="));
    lbluitkomst_ = rij("lbluitkomst", {9000, 360, 1335, 735});

    // The string with its beads and their numbers, in front of the posts and
    // of the lower part of every bird.
    for (int i = 0; i < kralen; ++i)
        label(QLatin1String(nummers[i].name), {nummers[i].left, 4560, i < 10 ? 255 : 375, 495}, tekst(i))
            .font("Arial", 18).align(Qt::AlignHCenter | Qt::AlignTop)
            .textColour(wit).background(donkerrood);
    // Each bead sits 570 twips right of the one before it, starting at 120, so bead 20 lands at
    // 11520.
    for (int i = 0; i < kralen; ++i)
        shpdraad_[i] = &shape(indexed("Shpdraad", i), {120 + 570 * i, 4320, 195, 195}, Shape::Circle).fill(zilver);
    line("Line1", 240, 4440, 11520, 4440).width(3).colour(zwart);

    // The posts of 0, 10 and 20, in front of the birds that sit on them.
    shape("Shape1", {0, 3960, 615, 2055}, Shape::RoundedRectangle).fill(donkerrood);
    shape("Shape2", {5640, 4080, 615, 2055}, Shape::RoundedRectangle).fill(donkerrood);
    shape("Shape3", {11280, 3960, 615, 2055}, Shape::RoundedRectangle).fill(donkerrood);

    // The birds start hidden; toonVogel shows one at a time.
    for (int i = 0; i < kralen; ++i)
        imghum_[i] = image(indexed("imghum", i), {d.vogelLeft[i], vogelTop(i), 600, 960}, d.zittend).hidden();

    shape("Shape5", {0, 0, 11895, 2535}).fill(hemelsblauw).border(hemelsblauw);

    onClick(cmdstart_, [this] { start(); });
    onClick(cmdnaar10_, [this] { naar10(); });
    onClick(cmdverder_, [this] { verder(); });
    onClick(cmdstop2_, [this] { stop(); });
}

void BeadString::load()
{
    herstel();
    centreer();
}

// Plus starts at getal1_ and ends at grootgetal_, and minus runs the other way, so 7 + 5 = 12 goes
// 7, 10, 12 forward and 12, 10, 7 back.
int BeadString::startgetal() const { return d_.richting == Richting::Rechts ? getal1_ : grootgetal_; }

int BeadString::uitkomst() const { return d_.richting == Richting::Rechts ? grootgetal_ : getal1_; }

void BeadString::start()
{
    cmdnaar10_->show();
    cmdstart_->hide();
    cmdstop2_->hide();
    verbergsplitsing();
    // herstel also hides the sum row, which toonsom shows again straight after with its result
    // labels emptied.
    herstel();
    toonsom();

    const Brugsom s = trekBrugsom();
    getal1_ = s.getal1;
    getal2_ = s.getal2;
    grootgetal_ = s.grootgetal;
    // This is the length of the first hop: plus 7 + 5 gives 10 - 7 = 3, and minus from 12 gives 12
    // - 10 = 2.
    aanvuldeel_ = d_.richting == Richting::Rechts ? 10 - getal1_ : grootgetal_ - 10;

    lblmult1_->setText(tekst(startgetal()));
    lblgetal1b_->setText(tekst(startgetal()));
    lblmult2_->setText(tekst(getal2_));
    toonVogel(startgetal());
    // A coloured bead stays green until the next herstel, so after both hops three beads mark the
    // start, 10 and the result.
    kleurKraal(startgetal(), groen);
    cmdnaar10_->setFocus();
}

void BeadString::naar10()
{
    cmdverder_->show();
    cmdnaar10_->hide();
    toonVogel(10);
    lblgetal2b_->setText(tekst(aanvuldeel_));
    kleurKraal(10, groen);
    cmdverder_->setFocus();
    lbltot10b_->show();
    lnetot10_->show();
    // The split leg under the second number repeats the first hop's length; lblverder10b is shown
    // now but gets its text only in verder.
    lbltot10b_->setText(lblgetal2b_->text());
    lblverder10b_->show();
    lneverder10_->show();
    for (Shape* s : shpstip_)
        s->show();
}

void BeadString::verder()
{
    cmdstart_->show();
    cmdverder_->hide();
    // Stop is reachable only from here until the next START, which hides it again.
    cmdstop2_->show();
    toonVogel(uitkomst());
    // What remains after ten: 5 - 3 = 2 for 7 + 5, and 5 - 2 = 3 for 12 - 5, landing on 12 and 7.
    lblgetal2c_->setText(tekst(getal2_ - aanvuldeel_));
    lbluitkomst_->setText(tekst(uitkomst()));
    kleurKraal(uitkomst(), groen);
    cmdstart_->setFocus();
    for (Shape* s : shpstip_)
        s->hide();
    lblverder10b_->setText(lblgetal2c_->text());
}

void BeadString::stop()
{
    showWindow("frmkiesbasis");
    hideWindow(this);
    verbergsplitsing();
    herstel();
}

void BeadString::herstel()
{
    for (QLabel* vogel : imghum_)
        vogel->hide();
    for (int i = 0; i < kralen; ++i)
        kleurKraal(i, zilver);
    for (QLabel* l : {lblgetal1b_, lblgetal2b_, lblgetal2c_, lbluitkomst_})
        l->clear();
    for (QLabel* l : {lblmult1_, lblmult2_, lblplus_, lblplus2_, lblplus3_, lblgelijk_, lblgelijk2_})
        l->hide();
}

void BeadString::toonsom()
{
    for (QLabel* l : {lblmult1_, lblmult2_, lblplus_, lblplus2_, lblplus3_, lblgelijk_, lblgelijk2_})
        l->show();
    for (QLabel* l : {lblgetal2b_, lblgetal2c_, lbluitkomst_})
        l->clear();
}

// The two labels at the feet stay shown once the first hop showed them:
// blank, they cannot be seen on the band.
void BeadString::verbergsplitsing()
{
    lnetot10_->hide();
    lneverder10_->hide();
    lbltot10b_->clear();
    lblverder10b_->clear();
}

void BeadString::toonVogel(int i)
{
    for (QLabel* vogel : imghum_)
        vogel->hide();
    // i must lie in 0 .. 20, the size of imghum_; every caller passes startgetal, 10 or uitkomst,
    // and all of these stay within that range.
    imghum_[i]->show();
}

void BeadString::kleurKraal(int i, Bgr c) { shpdraad_[i]->fill(c); }

void registerBeadStrings(Registry& r)
{
    // Each name maps to a factory that builds a new window from that exercise's design table.
    r.add("frmbrugdraad", [] { return new BeadString(frmbrugdraad()); });
    r.add("frmbrugdraadmin", [] { return new BeadString(frmbrugdraadmin()); });
}

} // namespace rekenbord
