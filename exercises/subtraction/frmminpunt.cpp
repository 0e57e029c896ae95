#include "exercises/subtraction/frmminpunt.h"

#include "common/getalbeeld.h"
#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"
#include "exercises/subtraction/stippentabel.h"

namespace rekenbord {

namespace {

constexpr Bgr achtergrond = 0xFFEAFF; // very pale pink
constexpr Bgr teal = 0x808000;        // this window's colour for right
constexpr Bgr paars = 0x800080;       // the frames, and the dot field while a problem waits
constexpr Bgr lichtroze = 0xFFC0FF;   // the rows of numbers and the buttons' frame

const QString starttekst = QStringLiteral(
    "start en maak 10 oefeningen, klik op het beertje , kijk hoeveel stippen er eerst waren. ");
const QString eindtekst = QStringLiteral("\r\nstop\r\n of maak een nieuwe reeks ");

// The dots stand as a number image; each circle shares its dot's place but
// is a little larger, and the fifth circle stands a little to the left.
constexpr getalbeeld::Tienvak stippenvak{{2520, 3360, 4200, 5040, 5880}, {720, 1440}, 480, 480};
Twips kringPlaats(int p)
{
    Twips t = stippenvak.at(p);
    t.width = t.height = 495;
    if (p == 4)
        t.left = 4185;
    return t;
}

constexpr Twips beerPlaats[Minpunt::beren] = {
    {360, 3960},   {6000, 3960}, {9000, 3840}, {9000, 1920},  {960, 3000},
    {7680, 4560},  {480, 4920},  {960, 360},   {7680, 1560},  {10800, 4800},
    {2760, 3960},  {10920, 6000}, {9120, 5280}, {9000, 6480}, {1200, 5760},
    {7560, 5520},  {7440, 3000}, {1080, 1080}, {8640, 480},
};

void achter(QLabel* l, Bgr c) { Declared<QLabel>(l).background(c); }

} // namespace

Minpunt::Minpunt()
    : Window({"frmminpunt", QStringLiteral("Puntje min ... zichtbaar gemaakt"), Border::Sizable, 11880, 7935, achtergrond})
{
    const Bgr knoptekst = bgrOf(buttonText());
    const Bgr venstertekst = bgrOf(windowText());

    // Front to back.
    cmdstop_ = button("cmdstop", {1200, 6600, 1935, 735}).picture("stopbord").face(0x000080);
    cmdnieuw_ = button("cmdnieuw", {3720, 6600, 1935, 735}).picture("beertje 0").face(0x00C0C0).hidden();
    cmdstart_ = button("cmdstart", {6360, 6600, 1935, 735}).picture("beertje 7").face(0x008000);

    // The getallenrij: neighbours overlap a little, the higher number in front.
    for (int k = 10; k >= 0; --k) {
        cmdlinks_[size_t(k)] = button(QStringLiteral("cmdlinks%1").arg(k), {1920 + 480 * k, 4080, 495, 495}, tekst(k))
                                   .font("MS Sans Serif", 12, Bold).hidden();
        onClick(cmdlinks_[size_t(k)], [this, k] { antwoord(k); });
    }
    // The keyboard starts at the bear and reads the row from left to right.
    QList<QWidget*> order{cmdstart_};
    for (QPushButton* b : cmdlinks_)
        order << b;
    order << cmdnieuw_ << cmdstop_;
    focusOrder(order);

    // The strokes that make each "=" read as not equal.
    line1_ = &line("Line1", 5400, 3000, 5280, 3360).width(5).colour(venstertekst);
    line2_ = &line("Line2", 3600, 5040, 3480, 5400).width(5).colour(venstertekst);
    line1_->hide();
    line2_->hide();
    line("Line3", 10440, 1440, 11520, 1440).width(6).colour(wit);

    // The instruction lies in front of the bears: one of them stays under it.
    lblstartinfo_ = label("lblstartinfo", {9960, 3960, 1935, 1935}, starttekst)
                        .background(teal).textColour(wit).font("MS Sans Serif", 12)
                        .align(Qt::AlignHCenter | Qt::AlignTop).wrap();
    for (int i = 0; i < beren; ++i) {
        const QByteArray prent = "beertje " + QByteArray::number(i);
        const Twips plaats{beerPlaats[i].left, beerPlaats[i].top, 480, 480};
        imgbeer_[size_t(i)] = image(indexed("imgbeer", i), plaats, prent.constData()).hidden();
    }

    // The score panel.
    auto score = [&](const char* naam, Twips plaats, double punten, const QString& t) {
        return label(QString::fromLatin1(naam), plaats, t).background(teal).textColour(wit)
            .font("Arial", punten).align(Qt::AlignHCenter | Qt::AlignTop);
    };
    lblteller_ = score("lblteller", {10440, 360, 1095, 855}, 27.75, {});
    lbltotaal_ = score("lbltotaal", {10440, 1680, 1095, 855}, 27.75, QStringLiteral("10"));
    lblmemo2_ = score("lblmemo2", {10440, 2640, 1095, 615}, 14.25, QStringLiteral("juist"));

    // The problem row start - taken = left and the check row start = left + taken.
    auto cijfer = [&](const char* naam, int left, int top, const char* t) {
        return label(QString::fromLatin1(naam), {left, top, 855, 735}, QString::fromLatin1(t))
            .background(lichtroze).textColour(knoptekst).font("Arial", 27.75).align(Qt::AlignHCenter | Qt::AlignTop);
    };
    lblstartgetal_ = cijfer("lblstartgetal", 2400, 2880, "?");
    cijfer("lblmin", 3240, 2880, "-");
    lblaf_ = cijfer("lblaf", 4080, 2880, "");
    cijfer("lblgelijk", 4920, 2880, "=");
    lblsom_ = cijfer("lblsom", 5760, 2880, "");
    lblsom2_ = cijfer("lblsom2", 2280, 4920, "").hidden();
    lblgelijk2_ = cijfer("lblgelijk2", 3120, 4920, "=").hidden();
    lblgetal1_ = cijfer("lblgetal1", 4200, 4920, "").hidden();
    lblplus3_ = cijfer("lblplus3", 5040, 4920, "+").hidden();
    lblgetal2_ = cijfer("lblgetal2", 6120, 4920, "").hidden();

    // The dot field: a dot and a circle on each place, never both shown.
    for (int p = 0; p < getalbeeld::places; ++p)
        imgbol_[size_t(p)] = image(indexed("imgbol", p), stippenvak.at(p), "lachebol stip").hidden();
    for (int p = 0; p < getalbeeld::places; ++p) {
        shpkring_[size_t(p)] = &shape(indexed("shpkring", p), kringPlaats(p), Shape::Circle).border(venstertekst, 1);
        shpkring_[size_t(p)]->hide();
    }

    image("Image1", {11280, 7440, 480, 420}, "weblogo").tip(makerWebAddress());

    shape1_ = &shape("Shape1", {1920, 240, 5295, 2175}, Shape::RoundedRectangle).border(paars, 5);
    shape("Shape2", {1920, 2640, 5295, 1215}, Shape::RoundedRectangle).fill(lichtroze).border(paars, 5);
    shape3_ = &shape("Shape3", {1920, 4680, 5295, 1215}, Shape::RoundedRectangle).fill(lichtroze).border(paars, 5);
    shape3_->hide();
    shape4_ = &shape("Shape4", {9960, 0, 1935, 3855}).fill(teal).border(venstertekst, 1);
    shape("Shape5", {600, 6360, 8055, 1335}, Shape::RoundedRectangle).fill(lichtroze).border(paars, 5);

    onClick(cmdstart_, [this] { start(); });
    onClick(cmdnieuw_, [this] { nieuweReeks(); });
    onClick(cmdstop_, [this] { stop(); });
}

void Minpunt::load()
{
    centreer();
    nulTellers();
    cmdstop_->show();
}

// Every time the window comes to the front, a new count begins and the way
// out is open.
void Minpunt::activation() { load(); }

void Minpunt::nulTellers()
{
    aantaljuist_ = 0;
    aantalgemaakt_ = 0;
    lbltotaal_->setText(tekst(0));
    lblteller_->setText(tekst(0));
}

// --- a problem and its answer ------------------------------------------------

void Minpunt::start()
{
    verbergproef();
    lblstartgetal_->setText(QStringLiteral("?"));
    shape1_->border(paars, 5);
    line1_->hide();
    line2_->hide();
    lblsom_->show();

    reseed();
    opgavenummer_ = trekgetal0(stippen::aantal);
    maakopgave();
    toonantwoordknoppen();
    paneel(true);
    cmdstop_->hide();
}

void Minpunt::maakopgave()
{
    const auto som = stippen::stippensom(opgavenummer_);
    if (!som)
        return;
    for (int p = 0; p < getalbeeld::places; ++p) {
        shpkring_[size_t(p)]->hide();
        imgbol_[size_t(p)]->hide();
    }
    for (int p = 0; p < som->over; ++p)
        imgbol_[size_t(p)]->show();
    for (int p = som->over; p < som->start; ++p)
        shpkring_[size_t(p)]->show();
    oplossing_ = som->start;
    lblaf_->setText(tekst(som->af));
    lblsom_->setText(tekst(som->over));
}

void Minpunt::antwoord(int k)
{
    lblstartgetal_->setText(tekst(k));
    toonproef();
    ++aantalgemaakt_;
    lbltotaal_->setText(tekst(aantalgemaakt_));
    if (cmdlinks_[size_t(k)]->text().toInt() == oplossing_) {
        shape1_->border(teal, 5);
        ++aantaljuist_;
        lblteller_->setText(tekst(aantaljuist_));
    } else {
        // The check row reads the child's number, struck as not equal; the
        // right start is not given away.
        shape1_->border(rood, 5);
        line1_->show();
        line2_->show();
        lblsom2_->setText(tekst(k));
        paneel(false);
    }
    verbergantwoordknoppen();
    reekseinde();
}

void Minpunt::toonantwoordknoppen()
{
    for (QPushButton* b : cmdlinks_)
        b->show();
}

void Minpunt::verbergantwoordknoppen()
{
    for (QPushButton* b : cmdlinks_)
        b->hide();
    cmdstart_->show();
}

void Minpunt::toonproef()
{
    for (QWidget* w : std::initializer_list<QWidget*>{shape3_, lblsom2_, lblgelijk2_, lblplus3_, lblgetal1_, lblgetal2_})
        w->show();
    lblsom2_->setText(tekst(oplossing_));
    lblgetal1_->setText(lblsom_->text());
    lblgetal2_->setText(lblaf_->text());
    lblsom_->show();
}

void Minpunt::verbergproef()
{
    for (QWidget* w : std::initializer_list<QWidget*>{shape3_, lblsom2_, lblgelijk2_, lblplus3_, lblgetal1_, lblgetal2_})
        w->hide();
    for (QLabel* l : {lblsom2_, lblgetal1_, lblgetal2_, lblsom_})
        l->clear();
    lblsom_->hide();
}

// The panel of the score is teal, or red after a wrong answer, outline and all.
void Minpunt::paneel(bool juist)
{
    const Bgr kleur = juist ? teal : rood;
    shape4_->fill(kleur).border(juist ? bgrOf(windowText()) : rood, 1);
    for (QLabel* l : {lblteller_, lbltotaal_, lblmemo2_})
        achter(l, kleur);
}

// --- the series --------------------------------------------------------------

void Minpunt::reekseinde()
{
    if (lbltotaal_->text().toInt() != reeks)
        return;
    // One bear for the first right answer, two more for every further one.
    for (int i = 0; i <= 2 * aantaljuist_ - 2; ++i)
        imgbeer_[size_t(i)]->show();
    cmdstop_->show();
    cmdnieuw_->show();
    cmdstart_->hide();
    lblstartinfo_->setText(eindtekst);
}

// Back to the ready state, with the count at 0 and no verdict standing: a
// red panel over "0" over "0" would call wrong what has not been answered.
void Minpunt::herstelReeks()
{
    for (QLabel* beer : imgbeer_)
        beer->hide();
    for (int p = 0; p < getalbeeld::places; ++p) {
        imgbol_[size_t(p)]->hide();
        shpkring_[size_t(p)]->hide();
    }
    cmdstart_->show();
    cmdstop_->hide();
    lblstartgetal_->setText(QStringLiteral("?"));
    shape1_->border(paars, 5);
    line1_->hide();
    line2_->hide();
    verbergproef();
    lblaf_->clear();
    lblsom_->hide();
    nulTellers();
    cmdnieuw_->hide();
    lblstartinfo_->setText(starttekst);
    paneel(true);
}

void Minpunt::nieuweReeks() { herstelReeks(); }

void Minpunt::stop()
{
    herstelReeks();
    // The number row goes too: left standing, it would take a click on the
    // next visit as the answer to a problem no longer shown.
    for (QPushButton* b : cmdlinks_)
        b->hide();
    showWindow("frmkiesbasis");
    hideWindow(this);
}

void registerMinpunt(Registry& r)
{
    r.add("frmminpunt", [] { return new Minpunt; });
}

} // namespace rekenbord
