/*
 * Runs the comparing exercise: a number button draws two counts, shows that many figures in the
 * left and right frame and offers six sacks to click. The big sack on one side or the small one on
 * the other claims a relation. oordeel checks the claim against the counts. It then either builds
 * the matching sign from two sacks and two lines, or colours the label and clears the figures.
 * After a draw the number buttons hide, so "nieuw" must clear figures, result and label colour
 * before the next draw.
 */
#include "exercises/comparing/frmgrootklein.h"

#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/widgets.h"

namespace rekenbord {

namespace {

constexpr Bgr lichtoranje = 0x80C0FF;
constexpr Bgr teal = 0x808000;

// Where the figures of each group lie in their frame; figure i shows while
// the count is at least i + 1.
constexpr QPoint linksePlaatsen[10] = {
    {960, 2400}, {1200, 720}, {3120, 2520}, {2280, 2040}, {2880, 3480},
    {1200, 3600}, {2280, 360}, {360, 1320}, {3000, 1320}, {240, 2640},
};
constexpr QPoint rechtsePlaatsen[10] = {
    {3000, 360}, {1200, 3240}, {600, 2040}, {360, 3600}, {2400, 2400},
    {480, 480}, {2280, 1200}, {3240, 3360}, {3480, 1680}, {1440, 2160},
};

// The top of each number button, indexed by its number minus eersteGetalknop.
constexpr int getalknopTop[8] = {240, 925, 1610, 2295, 2980, 3665, 4350, 5040};

// The left frame shows the heads in the order of the number-image windows
// (head i is figuurtje 10 - i); the right frame the same ten backwards.
QByteArray figuurtje(int i)
{
    // Right-frame figures run backwards: i = 10 gives head 9 and figuurtje 1, and i = 19 gives
    // head 0 and figuurtje 10. On the left, i = 0 is figuurtje 10 and i = 9 is figuurtje 1.
    const int hoofd = i < 10 ? i : 9 - (i - 10);
    return "figuurtje " + QByteArray::number(10 - hoofd);
}

QString tekenTekst(int a, int b)
{
    // The sign with a blank on each side, for the label "a > b" written in oordeel.
    return a > b ? QStringLiteral(" > ") : a < b ? QStringLiteral(" < ") : QStringLiteral(" = ");
}

} // namespace

Grootklein::Grootklein()
    : Window({"frmgrootklein", QStringLiteral("GETALLEN VERGELIJKEN : groter, kleiner, gelijk"), Border::Sizable, 11880,
              7920, 0xC9C9C9})
{
    const Bgr lijnkleur = bgrOf(windowText());

    // Front to back: the buttons in front of everything.
    for (int n = eersteGetalknop; n <= laatsteGetalknop; ++n) {
        QPushButton* knop = button(QStringLiteral("cmd%1").arg(n), {10560, getalknopTop[n - eersteGetalknop], 975, 555}, tekst(n))
                                .font("Arial", 24, Bold).face(lichtoranje);
        // Each button passes the number it shows to trek.
        onClick(knop, [this, n] { trek(n); });
        getalknoppen_[size_t(n - eersteGetalknop)] = knop;
    }
    QPushButton* cmdnieuw = button("cmdnieuw", {10560, 5880, 1095, 735}).picture("groeneauto").face(0x80FF80)
                                .tip(QStringLiteral("nieuw"));
    QPushButton* cmdstop = button("cmdstop", {10560, 6720, 1095, 735}).picture("stopbord").face(0x000080)
                               .tip(QStringLiteral("nieuw"));

    QWidget* framelinks = frame("framelinks", {120, 120, 4335, 4575}).background(0xC0FFFF);
    QWidget* framerechts = frame("framerechts", {5520, 120, 4335, 4575}).background(0xC0FFC0);
    // imgwaarde 0 .. 9 sit in the left frame and 10 .. 19 in the right, all hidden until
    // toonfiguren shows the first aantallinks_ and aantalrechts_ of them.
    for (int i = 0; i < 20; ++i) {
        const QPoint at = i < 10 ? linksePlaatsen[i] : rechtsePlaatsen[i - 10];
        imgwaarde_[size_t(i)] = image(indexed("imgwaarde", i), {at.x(), at.y(), 480, 480}, figuurtje(i).constData(),
                                      i < 10 ? framelinks : framerechts)
                                    .hidden();
    }

    image("Image1", {11400, 7440, 480, 420}, "weblogo").tip(makerWebAddress());
    Line& linegelijkdown = line("linegelijkdown", 2760, 6960, 7440, 6960).width(4).colour(lijnkleur);
    Line& linegelijkup = line("linegelijkup", 2760, 5400, 7440, 5400).width(4).colour(lijnkleur);
    lblles_ = label("lblles", {3360, 7320, 3135, 495}).font("Arial", 20.25, Bold | Italic).textColour(wit)
                  .background(teal).align(Qt::AlignHCenter | Qt::AlignTop);
    shape("Shape4", {0, 7800, 11895, 135}).fill(rood).border(lijnkleur);
    shape("Shape3", {10080, 0, 255, 7815}).fill(rood).border(lijnkleur);
    shpmidden_ = &shape("shpmidden", {4800, 0, 375, 7815}).fill(rood).border(lijnkleur);

    QLabel* imgklikgelijkrechts = image("imgklikgelijkrechts", {6600, 5400, 1290, 1530}, "middelstezak");
    QLabel* imgklikgelijklinks = image("imgklikgelijklinks", {2160, 5400, 1290, 1530}, "middelstezak");
    QLabel* imgklikkleinrechts = image("imgklikkleinrechts", {5880, 5640, 645, 765}, "kleinezak");
    QLabel* imgklikkleinlinks = image("imgklikkleinlinks", {3480, 5640, 645, 765}, "kleinezak");
    QLabel* imgklikgrootrechts = image("imgklikgrootrechts", {7800, 5040, 1935, 2280}, "grotezak");
    QLabel* imgklikgrootlinks = image("imgklikgrootlinks", {240, 5160, 1935, 2280}, "grotezak");
    // The six clickable sacks, shown together after a draw by toonzakken and hidden together by
    // verbergzakken and wisuitslag.
    klikzakken_ = {imgklikgrootlinks, imgklikgelijklinks, imgklikkleinlinks,
                   imgklikkleinrechts, imgklikgelijkrechts, imgklikgrootrechts};

    QLabel* imgkleinrechts = image("imgkleinrechts", {6120, 5640, 645, 765}, "kleinezak").hidden();
    Line& linegrootrechts2 = line("linegrootrechts2", 1560, 5880, 6240, 7320).width(4).colour(lijnkleur);
    Line& linegrootrechts1 = line("linegrootrechts1", 1440, 5880, 6240, 5040).width(4).colour(lijnkleur);
    QLabel* imgkleinlinks = image("imgkleinlinks", {3120, 5640, 645, 765}, "kleinezak").hidden();
    QLabel* imggrootrechts = image("imggrootrechts", {6120, 5040, 1935, 2280}, "grotezak").hidden();
    Line& linegrootlinks2 = line("linegrootlinks2", 3480, 7320, 8160, 5880).width(4).colour(lijnkleur);
    Line& linegrootlinks1 = line("linegrootlinks1", 3480, 5040, 8160, 5880).width(4).colour(lijnkleur);
    QLabel* imggrootlinks = image("imggrootlinks", {1920, 5040, 1935, 2280}, "grotezak").hidden();
    for (Line* l : {&linegrootrechts1, &linegrootrechts2, &linegrootlinks1, &linegrootlinks2})
        l->hide();

    shape("Shape1", {10440, 120, 1215, 5655}, Shape::RoundedRectangle).fill(0x0040C0).border(lijnkleur);
    shape("Shape2", {120, 4800, 9735, 3015}, Shape::RoundedRectangle).fill(bgrOf(windowBackground())).border(lijnkleur);

    // Each relation's sign is a big and small sack, or the two middle sacks for Gelijk, plus two
    // lines. For Groter the lines meet on the right and form ">", for Kleiner they meet on the
    // left. The middle sacks are the clickable ones: verbergzakken hides them, and a right "equal"
    // shows them again.
    tekens_[size_t(Verhouding::Groter)] = {imggrootlinks, imgkleinrechts, &linegrootlinks1, &linegrootlinks2};
    tekens_[size_t(Verhouding::Kleiner)] = {imggrootrechts, imgkleinlinks, &linegrootrechts1, &linegrootrechts2};
    tekens_[size_t(Verhouding::Gelijk)] = {imgklikgelijkrechts, imgklikgelijklinks, &linegelijkup, &linegelijkdown};

    // The big sack on a side says that side has more, the small one that it
    // has less; either middle sack says both are equal.
    onClick(imgklikgrootlinks, [this] { oordeel(Verhouding::Groter); });
    onClick(imgklikkleinrechts, [this] { oordeel(Verhouding::Groter); });
    onClick(imgklikgrootrechts, [this] { oordeel(Verhouding::Kleiner); });
    onClick(imgklikkleinlinks, [this] { oordeel(Verhouding::Kleiner); });
    onClick(imgklikgelijklinks, [this] { oordeel(Verhouding::Gelijk); });
    onClick(imgklikgelijkrechts, [this] { oordeel(Verhouding::Gelijk); });

    // The label's background returns to teal here because a wrong answer leaves it in kleurfout.
    onClick(cmdnieuw, [this] {
        wisfiguren();
        wisuitslag();
        toongetalknoppen();
        Declared<QLabel>(lblles_).background(teal);
    });
    onClick(cmdstop, [this] {
        wisfiguren();
        hideWindow(this);
        showWindow("frmkiesbasis");
    });
}

void Grootklein::load()
{
    centreer();
    // Clears sacks, signs and label text, so the window opens waiting for a number button.
    wisuitslag();
}

void Grootklein::toonfiguren()
{
    for (int i = 0; i < aantallinks_; ++i)
        imgwaarde_[size_t(i)]->show();
    for (int i = 0; i < aantalrechts_; ++i)
        imgwaarde_[size_t(10 + i)]->show();
}

void Grootklein::wisfiguren()
{
    for (QLabel* figuur : imgwaarde_)
        figuur->hide();
}

void Grootklein::toongetalknoppen()
{
    for (QPushButton* knop : getalknoppen_)
        knop->show();
}

void Grootklein::verberggetalknoppen()
{
    for (QPushButton* knop : getalknoppen_)
        knop->hide();
}

void Grootklein::toonzakken()
{
    for (QLabel* zak : klikzakken_)
        zak->show();
    // shpmidden_, the red bar between the two halves, shows and hides together with the sacks.
    shpmidden_->show();
}

void Grootklein::verbergzakken()
{
    for (QLabel* zak : klikzakken_)
        zak->hide();
    shpmidden_->hide();
}

void Grootklein::wisuitslag()
{
    for (QLabel* zak : klikzakken_)
        zak->hide();
    // Every sign is hidden, including the middle sacks that also belong to klikzakken_.
    for (const Teken& t : tekens_) {
        t.zak1->hide();
        t.zak2->hide();
        t.lijn1->hide();
        t.lijn2->hide();
    }
    lblles_->setText(QString());
}

void Grootklein::trek(int n)
{
    aantallinks_ = std::int16_t(totaan(n));
    aantalrechts_ = std::int16_t(trekgetal(n - 1)); // the same generator, not reseeded
    toonfiguren();
    toonzakken();
    // Hiding the number buttons keeps the counts fixed until "nieuw" brings them back.
    verberggetalknoppen();
}

void Grootklein::oordeel(Verhouding bewering)
{
    verbergzakken();
    const int a = aantallinks_;
    const int b = aantalrechts_;
    // With 7 on the left and 4 on the right this gives Groter and the label "7 > 4". A click on
    // the big left or small right sack then shows the big left sack, the small right one and the
    // two lines of ">".
    const Verhouding waar = a > b ? Verhouding::Groter : a < b ? Verhouding::Kleiner : Verhouding::Gelijk;
    // Right or wrong, the label says how the two counts truly compare.
    lblles_->setText(tekst(a) + tekenTekst(a, b) + tekst(b));
    if (bewering == waar) {
        // tekens_ is indexed by the relation's value, the same way the constructor filled it.
        const Teken& t = tekens_[size_t(waar)];
        t.zak1->show();
        t.zak2->show();
        t.lijn1->show();
        t.lijn2->show();
    } else {
        // On a wrong claim the figures vanish and the label keeps kleurfout until "nieuw" restores
        // teal. The sacks stay hidden, so another try needs a new draw.
        Declared<QLabel>(lblles_).background(kleurfout);
        wisfiguren();
    }
}

void registerGrootklein(Registry& r)
{
    r.add("frmgrootklein", [] { return new Grootklein; });
}

} // namespace rekenbord
