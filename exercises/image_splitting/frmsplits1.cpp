/*
 * Runs a split exercise: a digit card picks N, and a button under it draws a random split of N
 * into a left and a right group of balls. The child enters the left part, then the right part, and
 * the diagram and both sums are filled and judged. The hidden labels lblmult1, lblmult2 and
 * lblhint carry the drawn parts and N's caption as text between the draw, the checks and the
 * repeat. After an answer, cmdkies goes back to the cards, and cmdallesweg replays the same N with
 * a fresh draw. STOP resets everything through the same path as cmdkies.
 */
#include "exercises/image_splitting/frmsplits1.h"

#include "common/getalbeeld.h"
#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

constexpr Bgr achtergrond = 0x68E3EA; // light yellow, also the neutral back of the labels
constexpr Bgr kaderkleur = 0x0040C0;  // the frames, Line3 and Line4
constexpr Bgr oranje = 0x007EFD;      // the parts add up to N

// The digit cards and the number buttons, from 3 to 10.
struct Getal {
    const char* naam;
    int prentLeft;
};
constexpr Getal getallen[] = {
    {"drie", 480}, {"vier", 1388}, {"vijf", 2296}, {"zes", 3204},
    {"zeven", 4112}, {"acht", 5020}, {"negen", 5928}, {"tien", 6840},
};

// The three groups of balls, each laid out as a number image.
constexpr getalbeeld::Tienvak totaalvak{{2520, 3120, 3720, 4320, 4920}, {1320, 1920}, 480, 480};
constexpr getalbeeld::Tienvak linkervak{{360, 960, 1560, 2160, 2760}, {4200, 4800}, 480, 480};
constexpr getalbeeld::Tienvak rechtervak{{4200, 4800, 5400, 6000, 6600}, {4200, 4800}, 480, 480};

// The dolls stand on one spot, each in its own size.
constexpr Twips popPlaats[Splits1::poppen] = {
    {9480, 6000, 1185, 1290}, {9360, 5880, 1230, 1320}, {9480, 6240, 1185, 990},  {9360, 6120, 1215, 1035},
    {9360, 6000, 1365, 1170}, {9480, 5880, 1140, 1275}, {9360, 5880, 1185, 1245}, {9360, 6120, 1260, 1035},
};

void achter(QLabel* l, Bgr c) { Declared<QLabel>(l).background(c); }

// Reads a label back as a number. An empty or non-numeric text gives 0, so a part not yet entered
// counts as zero.
int waarde(const QLabel* l) { return l->text().toInt(); }

} // namespace

Splits1::Splits1()
    : Window({"frmsplits1", QStringLiteral("Kijk en splits"), Border::Sizable, 11880, 7935, achtergrond})
{
    // The digit labels take the system button text colour, not a fixed one.
    const Bgr knoptekst = bgrOf(buttonText());
    // Only top, width and height of this box are used; each bottom button supplies its own left.
    const Twips onderaan{0, 6960, 1215, 735};

    // Front to back.
    cmdstop_ = button("cmdstop", {960, onderaan.top, onderaan.width, onderaan.height})
                   .picture("stopbord").face(0x000080).tip(QStringLiteral("stop"));
    cmdkies_ = button("cmdkies", {2400, onderaan.top, onderaan.width, onderaan.height})
                   .picture("lachebol lachend").face(0x00C000).tip(QStringLiteral("nieuw cijfer kiezen")).hidden();
    cmdallesweg_ = button("cmdallesweg", {3840, onderaan.top, onderaan.width, onderaan.height})
                       .picture("lachebol duivel").face(0x0080FF).tip(QStringLiteral("zelfde cijfer oefenen")).hidden();

    // getallen must have one entry per value from kleinste to grootste, because both the cards and
    // the buttons index it by n - kleinste.
    for (int n = kleinste; n <= grootste; ++n) {
        const Getal& g = getallen[n - kleinste];
        const QByteArray prent = "getalprent " + QByteArray::number(n);
        QLabel* img = image(QStringLiteral("img%1").arg(QLatin1String(g.naam)), {g.prentLeft, 120, 405, 495},
                            prent.constData());
        onClick(img, [this, n] { kiesPrent(n); });
        getalprent_[size_t(n - kleinste)] = img;
    }
    // The number buttons lie on one spot, 10 in front.
    for (int n = grootste; n >= kleinste; --n) {
        QPushButton* knop = button(QStringLiteral("cmd%1").arg(QLatin1String(getallen[n - kleinste].naam)),
                                   {480, 1320, 1215, 855}, tekst(n))
                                .font("MS Sans Serif", 13.5).hidden();
        onClick(knop, [this, n] { kiesGetal(n); });
        getalknop_[size_t(n - kleinste)] = knop;
    }

    // The strokes lie across the "=" signs.
    lineongelijk1_ = &line("lineongelijk1", 9240, 4080, 9000, 4440).width(3).colour(zwart);
    lineongelijk2_ = &line("lineongelijk2", 10560, 4800, 10320, 5160).width(3).colour(zwart);
    // The strokes that turn "=" into "not equal" stay hidden until a check finds a mismatch;
    // herstelkleuren hides them again.
    lineongelijk1_->hide();
    lineongelijk2_->hide();
    // Line1 and Line2 are the two branches of the split diagram. The checks recolour them red or
    // orange, and herstelkleuren puts black back.
    line1_ = &line("Line1", 9840, 1320, 9120, 2400).width(6).colour(zwart);
    line2_ = &line("Line2", 9840, 1320, 10560, 2400).width(6).colour(zwart);
    line3_ = &line("Line3", 3600, 2520, 1680, 4080).width(5).colour(kaderkleur);
    line4_ = &line("Line4", 3720, 2520, 5520, 4080).width(5).colour(kaderkleur);
    for (Line* l : {line1_, line2_, line3_, line4_})
        l->hide();

    // Each part button's caption is tekst(k), and kiesLinks and kiesRechts read that caption back
    // as the chosen part, so caption and value must agree.
    for (int k = 0; k <= 10; ++k) {
        cmdlinks_[size_t(k)] = button(QStringLiteral("cmdlinks%1").arg(k), {120 + 480 * k, 5640, 495, 495}, tekst(k))
                                   .font("MS Sans Serif", 12, Bold).hidden();
        onClick(cmdlinks_[size_t(k)], [this, k] { kiesLinks(k); });
    }
    for (int k = 0; k <= 10; ++k) {
        cmdrechts_[size_t(k)] = button(QStringLiteral("cmdrechts%1").arg(k), {3480 + 480 * k, 6240, 495, 495}, tekst(k))
                                    .font("MS Sans Serif", 12, Bold).hidden();
        onClick(cmdrechts_[size_t(k)], [this, k] { kiesRechts(k); });
    }

    // Every label of the diagram, the sums and the row under the groups has
    // the window's colour, so that an empty one does not show.
    auto cijfer = [&](const char* naam, Twips plaats, double punten, Qt::Alignment uitlijning) {
        return label(QString::fromLatin1(naam), plaats).background(achtergrond).textColour(knoptekst)
            .font("Arial", punten).align(uitlijning | Qt::AlignTop);
    };
    // The row under the groups: lblgetal1 and lblplus2 lie behind the left part buttons.
    lblgetal2_ = cijfer("lblgetal2", {5520, 5640, 735, 615}, 24, Qt::AlignLeft);
    lblgetal1_ = cijfer("lblgetal1", {1440, 5640, 735, 615}, 24, Qt::AlignLeft);
    // The "+" text is set once here and never cleared. Resetting the exercise only hides this
    // label.
    lblplus2_ = cijfer("lblplus2", {5040, 5640, 375, 495}, 27.75, Qt::AlignHCenter).hidden();
    lblplus2_->setText(QStringLiteral("+"));

    // The split diagram.
    lblstartgetal_ = cijfer("lblstartgetal", {9120, 240, 1335, 975}, 48, Qt::AlignHCenter);
    lblsplits1_ = cijfer("lblsplits1", {8280, 2400, 1335, 975}, 48, Qt::AlignHCenter);
    lblsplits2_ = cijfer("lblsplits2", {10080, 2400, 1335, 975}, 48, Qt::AlignHCenter);

    // The two sums: N = a + b and a + b = N.
    auto getal = [&](const char* naam, int left, int top) { return cijfer(naam, {left, top, 495, 495}, 24, Qt::AlignHCenter).hidden(); };
    auto teken = [&](const char* naam, int left, int top, const char* t) {
        QLabel* l = cijfer(naam, {left, top, 495, 495}, 27.75, Qt::AlignHCenter).hidden();
        l->setText(QString::fromLatin1(t));
        return l;
    };
    // kiesGetal writes N into lblsom1 and lblsom2, kiesLinks writes the left part into lbleen and
    // lbleenb, and kiesRechts writes the right part into lbltwee and lbltweeb. controleerrechts
    // reads lblsom1, lbleen and lbltwee back as numbers.
    lblsom1_ = getal("lblsom1", 8400, 3960);
    lblgelijk1_ = teken("lblgelijk1", 8880, 3960, "=");
    lbleen_ = getal("lbleen", 9480, 3960);
    lblplus_ = teken("lblplus", 10080, 3960, "+");
    lbltwee_ = getal("lbltwee", 10680, 3960);
    lbleenb_ = getal("lbleenb", 8400, 4680);
    lblplusb_ = teken("lblplusb", 9000, 4680, "+");
    lbltweeb_ = getal("lbltweeb", 9600, 4680);
    lblgelijk2_ = teken("lblgelijk2", 10200, 4680, "=");
    lblsom2_ = getal("lblsom2", 10800, 4680);

    // The dolls, imgpop(7) in front.
    for (int i = poppen - 1; i >= 0; --i) {
        const QByteArray prent = "pop " + QByteArray::number(i);
        imgpop_[size_t(i)] = image(indexed("imgpop", i), popPlaats[i], prent.constData()).hidden();
    }

    // The top group shows N itself, the left group the drawn left part, and the right group the
    // drawn right part.
    for (int i = 0; i < getalbeeld::places; ++i)
        imgboltotaal_[size_t(i)] = image(indexed("imgboltotaal", i), totaalvak.at(i), "lachebol ogen dicht").hidden();
    for (int i = 0; i < getalbeeld::places; ++i)
        imgbol_[size_t(i)] = image(indexed("imgbol", i), linkervak.at(i), "lachebol kus").hidden();
    for (int i = 0; i < getalbeeld::places; ++i)
        imgbolrest_[size_t(i)] = image(indexed("imgbolrest", i), rechtervak.at(i), "lachebol wangen").hidden();

    // The answer keys, never shown.
    lblmult1_ = label("lblmult1", {0, 0, 495, 255}).hidden();
    lblmult2_ = label("lblmult2", {0, 0, 495, 255}).hidden();
    // lblhint keeps N's caption so that zelfdeCijfer can find N's button again. Clearing it makes
    // toongetalknop show no button.
    lblhint_ = label("lblhint", {0, 0, 495, 255}).hidden();

    image("Image1", {11280, 7440, 480, 420}, "weblogo").tip(makerWebAddress());

    shape("Shape3", {2160, 1080, 3615, 1455}, Shape::RoundedRectangle).border(kaderkleur, 5);
    shape("Shape1", {120, 4080, 3495, 1455}, Shape::RoundedRectangle).border(kaderkleur, 5);
    shape("Shape2", {3960, 4080, 3495, 1455}, Shape::RoundedRectangle).border(kaderkleur, 5);
    // The diagram's frame turns red when neither part matches the draw, and only verberglijnen
    // gives it its own colour back.
    shprand_ = &shape("shprand", {8040, 120, 3615, 3615}, Shape::RoundedRectangle).border(kaderkleur, 5);
    shape("Shape4", {8040, 3840, 3615, 1695}, Shape::RoundedRectangle).border(kaderkleur, 5);
    shape("Shape6", {9120, 5640, 1935, 1935}, Shape::RoundedRectangle).fill(bgrOf(windowBackground())).border(kaderkleur, 5);
    shape("Shape5", {120, 6840, 7335, 975}, Shape::RoundedRectangle).border(kaderkleur, 5);

    onClick(cmdstop_, [this] { stop(); });
    onClick(cmdkies_, [this] { nieuwCijfer(); });
    onClick(cmdallesweg_, [this] { zelfdeCijfer(); });
}

void Splits1::load() { centreer(); }

// --- the choice of N and the draw --------------------------------------------

void Splits1::kiesPrent(int n)
{
    // Only N's button is shown, and the cards disappear, so one N is fixed until cmdkies.
    getalknop(n)->show();
    verberggetalprenten();
    for (int i = 0; i < n; ++i)
        imgboltotaal_[size_t(i)]->show();
    // STOP stays hidden from here until the right part is chosen, where toonplustekens shows it
    // again.
    cmdstop_->hide();
}

void Splits1::kiesGetal(int n)
{
    // The right row is shown but disabled here, so the left part has to be chosen first; kiesLinks
    // enables it.
    toondeelknoppen(n);

    reseed();
    const int linkerdeel = trekgetal0(n); // 0 .. n - 1: the right group is never empty
    const int rechterdeel = n - linkerdeel;
    // These answer keys are stored as text and later compared as text with the entered parts.
    lblmult1_->setText(tekst(linkerdeel));
    lblmult2_->setText(tekst(rechterdeel));

    for (int i = 0; i < linkerdeel; ++i)
        imgbol_[size_t(i)]->show();
    for (int i = 0; i < rechterdeel; ++i)
        imgbolrest_[size_t(i)]->show();

    // The caption is tekst(n), so the diagram, both sums and the hint all receive N in the same
    // spelling.
    const QString caption = getalknop(n)->text();
    lblstartgetal_->setText(caption);
    lblsom1_->setText(caption);
    lblsom2_->setText(caption);
    lblhint_->setText(caption);
    verberggetalknoppen();
    toonlijnen();
    if (n == 4)
        cmdallesweg_->show();
}

// Clears everything about one split but keeps N's balls in the top group. Both nieuwCijfer and
// zelfdeCijfer build on it.
void Splits1::wisOefening()
{
    for (QLabel* bol : imgbol_)
        bol->hide();
    verbergpoppen();
    lblmult2_->clear();
    lblmult1_->clear();
    for (QLabel* bol : imgbolrest_)
        bol->hide();
    lblgetal1_->clear();
    lblgetal2_->clear();
    verberggetalknoppen();
    verbergdeelknoppen();
    lblplus2_->hide();
    wisschema();
}

// Returns the window to the card choice. stop also runs it, so the window is fresh the next time
// it is shown.
void Splits1::nieuwCijfer()
{
    for (QLabel* bol : imgboltotaal_)
        bol->hide();
    wisOefening();
    cmdkies_->hide();
    cmdallesweg_->hide();
    herstelkleuren();
    lblhint_->clear();
    cmdstop_->hide();
    toongetalprenten();
    verberglijnen();
}

void Splits1::zelfdeCijfer()
{
    // N's balls at the top stay.
    wisOefening();
    // toongetalknop relies on lblhint still holding N's caption, which only nieuwCijfer clears.
    toongetalknop();
    cmdkies_->hide();
    cmdallesweg_->hide();
    herstelkleuren();
    verberglijnen();
    cmdstop_->hide();
}

// --- answering ---------------------------------------------------------------

void Splits1::kiesLinks(int k)
{
    const QString deel = cmdlinks_[size_t(k)]->text();
    lblgetal1_->setText(deel);
    lblsplits1_->setText(deel);
    lbleen_->setText(deel);
    lbleenb_->setText(deel);
    // After the left part, its row disappears and the right row becomes usable. The sums are then
    // shown and the left part is checked at once.
    verberglinkerknoppen();
    vrijrechterknoppen();
    toonsommen();
    controleerlinks();
}

void Splits1::kiesRechts(int k)
{
    const QString deel = cmdrechts_[size_t(k)]->text();
    lblgetal2_->setText(deel);
    lblplus2_->show();
    lblsplits2_->setText(deel);
    lbltwee_->setText(deel);
    lbltweeb_->setText(deel);
    toonplustekens();
    controleerrechts();
    cmdallesweg_->show();
    cmdkies_->show();
    verbergrechterknoppen();
}

// Compares the drawn left part with the chosen one as text. On a mismatch, the strokes, the left
// branch and the left labels turn red.
void Splits1::controleerlinks()
{
    if (lblmult1_->text() == lblgetal1_->text())
        return;
    lineongelijk1_->show();
    lineongelijk2_->show();
    line1_->colour(kleurfout);
    for (QLabel* l : {lbleen_, lbleenb_, lblsplits1_})
        achter(l, kleurfout);
}

void Splits1::controleerrechts()
{
    // The three checks run in order and later ones can override earlier ones. With N = 5 drawn as
    // 2 + 3, choosing 2 + 2 marks the right part red, does not make 4 orange, and leaves the frame
    // alone because the left part matches. Choosing 3 + 2 turns everything orange and shows a
    // doll, but the last check then reddens the frame and hides the doll, since both parts differ
    // from the draw.
    const int somgetal = waarde(lblsom1_);
    const int gekozenlinks = waarde(lbleen_);
    const int gekozenrechts = waarde(lbltwee_);
    if (lblmult2_->text() != lblgetal2_->text()) {
        lineongelijk1_->show();
        lineongelijk2_->show();
        line2_->colour(kleurfout);
        for (QLabel* l : {lbltwee_, lbltweeb_, lblsplits2_})
            achter(l, kleurfout);
    }
    // Parts that add up to N make true sums, even when they are not the drawn split.
    if (gekozenlinks + gekozenrechts == somgetal) {
        // A true sum clears the "not equal" strokes and overwrites any red from controleerlinks
        // with orange.
        lineongelijk1_->hide();
        lineongelijk2_->hide();
        line2_->colour(oranje);
        line1_->colour(oranje);
        for (QLabel* l : {lbltwee_, lbltweeb_, lblsplits1_, lblsplits2_, lbleen_, lbleenb_})
            achter(l, oranje);
        toonpop();
    }
    // Neither part is the drawn one: no doll, whatever the sum.
    if (waarde(lblmult1_) != gekozenlinks && waarde(lblmult2_) != gekozenrechts) {
        // The frame's red border is kept until verberglijnen, so it survives into the next answer
        // only if no reset runs in between.
        shprand_->border(kleurfout, 5);
        verbergpoppen();
    }
}

void Splits1::toonpop()
{
    reseed();
    // Each correct sum shows one more randomly chosen doll without hiding earlier ones; only
    // verbergpoppen clears them.
    const int popnummer = trekgetal0(poppen);
    imgpop_[size_t(popnummer)]->show();
}

void Splits1::stop()
{
    nieuwCijfer();
    showWindow("frmkiesbasis");
    hideWindow(this);
}

// --- showing and hiding ------------------------------------------------------

void Splits1::toondeelknoppen(int n)
{
    // Buttons 0 .. N are shown on both rows and the rest hidden, so no part larger than N can be
    // chosen.
    for (int k = 0; k <= 10; ++k) {
        cmdlinks_[size_t(k)]->setVisible(k <= n);
        cmdrechts_[size_t(k)]->setVisible(k <= n);
        // The buttons above N keep their enabled state.
        if (k <= n)
            cmdrechts_[size_t(k)]->setEnabled(false);
    }
}

void Splits1::verbergdeelknoppen()
{
    verberglinkerknoppen();
    verbergrechterknoppen();
}

void Splits1::verberglinkerknoppen()
{
    for (QPushButton* knop : cmdlinks_)
        knop->hide();
}

void Splits1::verbergrechterknoppen()
{
    for (QPushButton* knop : cmdrechts_)
        knop->hide();
}

void Splits1::vrijrechterknoppen()
{
    for (QPushButton* knop : cmdrechts_)
        knop->setEnabled(true);
}

void Splits1::verberggetalknoppen()
{
    for (QPushButton* knop : getalknop_)
        knop->hide();
}

// Shows the button whose caption equals the hint; with an empty hint no button appears.
void Splits1::toongetalknop()
{
    for (int n = kleinste; n <= grootste; ++n) {
        if (lblhint_->text() == tekst(n))
            getalknop(n)->show();
    }
}

void Splits1::verberggetalprenten()
{
    for (QLabel* prent : getalprent_)
        prent->hide();
}

void Splits1::toongetalprenten()
{
    for (QLabel* prent : getalprent_)
        prent->show();
}

void Splits1::toonlijnen()
{
    for (Line* l : {line1_, line2_, line3_, line4_})
        l->show();
}

// Besides hiding the diagram's lines, this puts back the frame's border that controleerrechts may
// have turned red.
void Splits1::verberglijnen()
{
    for (Line* l : {line1_, line2_, line3_, line4_})
        l->hide();
    shprand_->border(kaderkleur, 5);
}

// Shows both sum rows once the left part is known; the right part's labels stay empty until
// kiesRechts fills them.
void Splits1::toonsommen()
{
    for (QLabel* l : {lblgelijk1_, lblgelijk2_, lbleen_, lbleenb_, lbltwee_, lbltweeb_, lblsom1_, lblsom2_})
        l->show();
    lblgelijk1_->setText(QStringLiteral("="));
    lblgelijk2_->setText(QStringLiteral("="));
    lblplus_->show();
    lblplusb_->show();
}

void Splits1::toonplustekens()
{
    lblplus_->show();
    lblplus2_->show();
    lblplusb_->show();
    cmdstop_->show();
}

void Splits1::verbergplustekens()
{
    lblplus_->hide();
    lblplus2_->hide();
    lblplusb_->hide();
}

// Hides and empties the diagram and both sums, but the label colours are left to herstelkleuren.
void Splits1::wisschema()
{
    verbergplustekens();
    for (QLabel* l : {lblgelijk1_, lblgelijk2_, lbleen_, lbleenb_})
        l->hide();
    for (QLabel* l : {lbleen_, lbleenb_, lbltwee_, lbltweeb_, lblsom1_, lblsom2_})
        l->clear();
    for (QLabel* l : {lbltwee_, lbltweeb_, lblsom1_, lblsom2_})
        l->hide();
    lblstartgetal_->clear();
    line1_->hide();
    line2_->hide();
    lblsplits1_->clear();
    lblsplits2_->clear();
}

void Splits1::herstelkleuren()
{
    lineongelijk1_->hide();
    lineongelijk2_->hide();
    line1_->colour(zwart);
    line2_->colour(zwart);
    for (QLabel* l : {lbleen_, lbleenb_, lblsplits1_, lbltwee_, lbltweeb_, lblsplits2_})
        achter(l, achtergrond);
}

void Splits1::verbergpoppen()
{
    for (QLabel* pop : imgpop_)
        pop->hide();
}

// The window is created on request under the name that stop and other windows use to show it.
void registerSplits1(Registry& r)
{
    r.add("frmsplits1", [] { return new Splits1; });
}

} // namespace rekenbord
