#include "exercises/subtraction/frmmin22.h"

#include "common/getalbeeld.h"
#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

constexpr Bgr lichtblauw = 0xFFC184;  // the window
constexpr Bgr donkerblauw = 0xC00000; // the frames' borders
constexpr Bgr lavendel = 0xFFC0C0;
constexpr Bgr lichtgeel = 0x80FFFF;
constexpr Bgr teal = 0x808000;        // the score panel

// The digit cards, from 2 to 10, and the face on each number's minus button.
struct Getal {
    const char* naam;
    int prentLeft;
};
constexpr Getal getallen[] = {
    {"twee", 1560}, {"drie", 2400}, {"vier", 3315}, {"vijf", 4215}, {"zes", 5130},
    {"zeven", 6030}, {"acht", 6945}, {"negen", 7845}, {"tien", 8760},
};

// The minus buttons share one spot; where two are visible, the first here is seen.
constexpr int minknoppenVoorNaarAchter[] = {2, 10, 9, 8, 7, 6, 4, 3, 5};

constexpr getalbeeld::Tienvak ballen{{3360, 4260, 5160, 6060, 6960}, {1680, 2760}, 480, 480};
// The strokes over the balls, by column: from (van, top) to (naar, top + 720).
constexpr int streepVan[5] = {3960, 4800, 5760, 6600, 7560};
constexpr int streepNaar[5] = {3360, 4200, 5160, 6000, 6960};
constexpr int streepTop[2] = {1560, 2640};

// The reward places, by index: a reward shows them from 0 up.
constexpr int beloonLeft[Min22::beloningen] = {240, 840, 1680, 9120, 8400, 8280, 8400, 9240, 360, 1080,
                                              10920, 9240, 2040, 8880, 9240, 8400, 6720, 2160, 10200, 1680};
constexpr int beloonTop[Min22::beloningen] = {6240, 4800, 6960, 3480, 3240, 1680, 4800, 1200, 2760, 3600,
                                             5880, 2280, 3120, 5760, 4680, 7080, 5640, 6120, 6480, 1320};

void achter(QLabel* l, Bgr c) { Declared<QLabel>(l).background(c); }

int waarde(const QLabel* l) { return l->text().toInt(); }

} // namespace

Min22::Min22()
    : Window({"frmmin22", QStringLiteral("Aftrekken tot 10"), Border::Sizable, 11880, 7935, lichtblauw})
{
    const Bgr venstertekst = bgrOf(windowText());

    // Front to back.
    for (int n : minknoppenVoorNaarAchter) {
        const QByteArray gezicht = "lachebol min " + QByteArray::number(n);
        auto knop = button(QStringLiteral("cmdmin%1").arg(n), {840, 1800, 1335, 855})
                        .picture(gezicht.constData()).face(0xD56A00).hidden();
        if (n == 2)
            knop.tip(QStringLiteral("trek af"));
        onClick(knop, [this, n] { wegstrepen(n); });
        cmdmin_[size_t(n - kleinste)] = knop;
    }

    cmdnieuw2_ = button("cmdnieuw2", {5640, 6960, 1935, 735}).picture("lachebol duivel").face(0x0080FF).hidden();
    cmdnieuw_ = button("cmdnieuw", {5640, 6960, 1935, 735}).picture("lachebol duivel").face(0x0080FF).hidden();
    cmdstop_ = button("cmdstop", {3120, 6960, 1935, 735}).picture("stopbord").face(0x000080);

    for (int k = 0; k <= 10; ++k) {
        cmdlinks_[size_t(k)] = button(QStringLiteral("cmdlinks%1").arg(k), {2880 + 480 * k, 5280, 495, 495}, tekst(k))
                                   .font("MS Sans Serif", 12, Bold).hidden();
        onClick(cmdlinks_[size_t(k)], [this, k] { kiesLinks(k); });
    }
    for (int k = 0; k <= 10; ++k) {
        cmdrechts_[size_t(k)] = button(QStringLiteral("cmdrechts%1").arg(k), {2880 + 480 * k, 6000, 495, 495}, tekst(k))
                                    .font("MS Sans Serif", 12, Bold).hidden();
        onClick(cmdrechts_[size_t(k)], [this, k] { kiesRechts(k); });
    }

    for (int i = 0; i < beloningen; ++i) {
        const QByteArray pose = "hamster " + QByteArray::number(i + 1);
        imgbeloon_[size_t(i)] = image(indexed("imgbeloon", i), {beloonLeft[i], beloonTop[i], 480, 480}, pose.constData()).hidden();
    }

    // Each stroke runs from above a ball's upper right corner to below its lower left one.
    for (int i = 0; i < getalbeeld::places; ++i) {
        const int c = getalbeeld::column(i);
        const int top = streepTop[getalbeeld::row(i)];
        lineweg_[size_t(i)] = &line(indexed("lineweg", i), streepVan[c], top, streepNaar[c], top + 720).width(5).colour(venstertekst);
        lineweg_[size_t(i)]->hide();
    }
    for (int i = 0; i < getalbeeld::places; ++i)
        imgboltotaal_[size_t(i)] = image(indexed("imgboltotaal", i), ballen.at(i), "lachebol ogen dicht").hidden();

    for (int n = kleinste; n <= grootste; ++n) {
        const Getal& g = getallen[n - kleinste];
        const QByteArray prent = "getalprent " + QByteArray::number(n);
        QLabel* img = image(QStringLiteral("img%1").arg(QLatin1String(g.naam)), {g.prentLeft, 240, 405, 495}, prent.constData());
        onClick(img, [this, n] { kiesPrent(n); });
        getalprent_[size_t(n - kleinste)] = img;
    }

    // The problem row.
    auto som = [&](const char* naam, int left, const char* ontwerp) {
        QLabel* l = label(QString::fromLatin1(naam), {left, 4200, 855, 735}, QString::fromLatin1(ontwerp))
                        .background(lichtgeel).font("Arial", 27.75).align(Qt::AlignHCenter | Qt::AlignTop).hidden();
        return l;
    };
    lblstartgetal_ = som("lblstartgetal", 3360, "");
    lblmin_ = som("lblmin", 4200, "-");
    lblaftrekker_ = som("lblaftrekker", 5040, "");
    lblgelijk_ = som("lblgelijk", 5880, "=");
    lblsom_ = som("lblsom", 6720, "");

    auto teken = [&](const char* naam, int top, const char* t) {
        return label(QString::fromLatin1(naam), {2040, top, 735, 615}, QString::fromLatin1(t))
            .background(lichtblauw).font("Arial", 27.75).align(Qt::AlignHCenter | Qt::AlignTop).hidden();
    };
    lblmin2_ = teken("lblmin2", 5160, "-");
    lblgelijk2_ = teken("lblgelijk2", 5880, "=");
    lblcontrole_ = label("lblcontrole", {0, 0, 495, 255}).hidden();

    // The score panel: right over done.
    auto score = [&](const char* naam, Twips plaats, const char* ontwerp, double punten) {
        return label(QString::fromLatin1(naam), plaats, QString::fromLatin1(ontwerp))
            .background(teal).textColour(wit).font("Arial", punten).align(Qt::AlignHCenter | Qt::AlignTop);
    };
    lblteller_ = score("lblteller", {10440, 360, 1095, 855}, "", 27.75);
    lbltotaal_ = score("lbltotaal", {10440, 1680, 1095, 855}, "5", 27.75);
    lblmemo2_ = score("lblmemo2", {10440, 2640, 1095, 615}, "juist", 14.25);
    label("lblstartinfo", {9960, 3960, 1935, 1455}, QStringLiteral("start en maak 5 oefeningen, klik op een cijfer bovenaan"))
        .background(teal).textColour(wit).font("MS Sans Serif", 12).align(Qt::AlignHCenter | Qt::AlignTop).wrap();
    line("Line1", 10440, 1440, 11520, 1440).width(6).colour(wit);

    image("Image1", {11280, 7440, 480, 420}, "weblogo").tip(makerWebAddress());

    shape3_ = &shape("Shape3", {2880, 1200, 5055, 2655}, Shape::RoundedRectangle).fill(lavendel).border(donkerblauw, 5);
    shape1_ = &shape("Shape1", {2880, 3960, 5055, 1215}, Shape::RoundedRectangle).fill(lichtgeel).border(donkerblauw, 5);
    shape2_ = &shape("Shape2", {9960, 0, 1935, 3855}).fill(teal).border(venstertekst);
    shape("Shape5", {1320, 6840, 8055, 975}, Shape::RoundedRectangle).fill(lavendel).border(donkerblauw, 5);

    onClick(cmdstop_, [this] { stop(); });
    onClick(cmdnieuw_, [this] { nieuw(); });
    onClick(cmdnieuw2_, [this] { nieuweReeks(); });
}

// Loading does what every coming back to the window does.
void Min22::load() { activation(); }

// The series starts counting afresh at every coming back to the window.
void Min22::activation()
{
    centreer();
    tellersOpNul();
    cmdstop_->show();
}

void Min22::tellersOpNul()
{
    aantaljuist_ = 0;
    aantalgemaakt_ = 0;
    lbltotaal_->setText(tekst(aantalgemaakt_));
    lblteller_->setText(tekst(aantaljuist_));
}

// --- the choice of N and the striking ------------------------------------------

void Min22::kiesPrent(int n)
{
    minknop(n)->show();
    startgetal_ = n;
    lblstartgetal_->setText(tekst(n));
    lblstartgetal_->show();
    for (int i = 0; i < n; ++i)
        imgboltotaal_[size_t(i)]->show();
    verberggetalprenten();
}

void Min22::wegstrepen(int n)
{
    // The button's own n, whatever was chosen: it can only be seen beside its own balls.
    reseed();
    weggetal_ = trekgetal0(n + 1);
    for (int i = n - weggetal_; i < n; ++i)
        lineweg_[size_t(i)]->show();
    toonknoppen(n);
    minknop(n)->hide();
    lblmin2_->show();
}

// --- answering -------------------------------------------------------------------

void Min22::kiesLinks(int k)
{
    lblmin_->show();
    lblaftrekker_->setText(tekst(k));
    lblaftrekker_->show();
    lblgelijk_->show();
    vrijisknoppen();
    verbergminknoppen();
}

void Min22::kiesRechts(int k)
{
    lblsom_->setText(tekst(k));
    lblsom_->show();
    verbergisknoppen();
    controleeraftrekking();
    if (waarde(lbltotaal_) != reeks)
        cmdnieuw_->show();
}

void Min22::controleeraftrekking()
{
    lblcontrole_->setText(tekst(startgetal_ - weggetal_));
    ++aantaljuist_;
    ++aantalgemaakt_;
    lblteller_->setText(tekst(aantaljuist_));
    lbltotaal_->setText(tekst(aantalgemaakt_));
    // Both choices are measured against the strokes: a true sum with the
    // wrong number taken away is still wrong.
    if (lblsom_->text() != lblcontrole_->text() || waarde(lblaftrekker_) != weggetal_) {
        --aantaljuist_;
        lblteller_->setText(tekst(aantaljuist_));
        shape1_->border(kleurfout, 5);
        shape3_->border(kleurfout, 5);
        shape2_->fill(kleurfout);
        for (QLabel* l : {lblteller_, lbltotaal_, lblmemo2_})
            achter(l, kleurfout);
    }
    if (waarde(lbltotaal_) != reeks)
        return;
    // The end of the series: four hamsters for each right answer after the first.
    for (int i = 0; i <= 4 * aantaljuist_ - 4; ++i)
        imgbeloon_[size_t(i)]->show();
    cmdstop_->show();
    cmdnieuw2_->show();
    cmdnieuw_->hide();
}

// --- the next exercise, a new series, leaving ------------------------------------

void Min22::wisOefening()
{
    for (QLabel* bol : imgboltotaal_)
        bol->hide();
    for (Line* streep : lineweg_)
        streep->hide();
    lblstartgetal_->clear();
    lblstartgetal_->hide();
    lblmin_->hide();
    lblgelijk_->hide();
    lblaftrekker_->clear();
    lblaftrekker_->hide();
    lblsom_->clear();
    lblsom_->hide();
    toongetalprenten();
    shape1_->border(donkerblauw, 5);
    shape3_->border(donkerblauw, 5);
    cmdnieuw_->hide();
    cmdstop_->hide();
    // Left in the middle of an exercise, a minus button or an answer row would
    // stay beside the next number's and answer for the wrong balls.
    for (QPushButton* knop : cmdmin_)
        knop->hide();
    verbergminknoppen();
    verbergisknoppen();
    lblmin2_->hide();
}

void Min22::nieuw()
{
    wisOefening();
    verbergbeloning();
    herstelscorepaneel();
}

void Min22::nieuweReeks()
{
    cmdnieuw2_->hide();
    wisOefening();
    verbergbeloning();
    herstelscorepaneel();
    tellersOpNul();
}

void Min22::stop()
{
    verbergbeloning();
    tellersOpNul();
    wisOefening();
    // A series left behind leaves no verdict and no way to throw away the
    // next visit's first exercise.
    cmdnieuw2_->hide();
    herstelscorepaneel();
    showWindow("frmkiesbasis");
    hideWindow(this);
}

// --- showing and hiding ------------------------------------------------------------

void Min22::toonknoppen(int n)
{
    for (int k = 0; k <= 10; ++k) {
        cmdlinks_[size_t(k)]->setVisible(k <= n);
        cmdrechts_[size_t(k)]->setVisible(k <= n);
        // The buttons above N keep their enabled state.
        if (k <= n)
            cmdrechts_[size_t(k)]->setEnabled(false);
    }
}

void Min22::vrijisknoppen()
{
    for (QPushButton* knop : cmdrechts_)
        knop->setEnabled(true);
    lblgelijk2_->show();
    lblmin2_->hide();
}

void Min22::verbergminknoppen()
{
    for (QPushButton* knop : cmdlinks_)
        knop->hide();
}

void Min22::verbergisknoppen()
{
    for (QPushButton* knop : cmdrechts_)
        knop->hide();
    lblgelijk2_->hide();
}

void Min22::verberggetalprenten()
{
    for (QLabel* prent : getalprent_)
        prent->hide();
    cmdstop_->hide();
}

void Min22::toongetalprenten()
{
    for (QLabel* prent : getalprent_)
        prent->show();
}

void Min22::verbergbeloning()
{
    for (QLabel* hamster : imgbeloon_)
        hamster->hide();
}

void Min22::herstelscorepaneel()
{
    shape2_->fill(teal);
    for (QLabel* l : {lblteller_, lbltotaal_, lblmemo2_})
        achter(l, teal);
}

void registerMin22(Registry& r)
{
    r.add("frmmin22", [] { return new Min22; });
}

} // namespace rekenbord
