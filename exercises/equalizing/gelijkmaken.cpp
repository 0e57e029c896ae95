#include "exercises/equalizing/gelijkmaken.h"

#include <QGroupBox>

#include "common/getalbeeld.h"
#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"
#include "exercises/equalizing/frmmingelijk.h"
#include "exercises/equalizing/frmplusgelijk.h"

namespace rekenbord {

namespace {

constexpr Bgr lichtgroen = 0x80FF80;
constexpr Bgr grijs = 0xC0C0C0;

// The loose figures of each number, place j showing the figure that place j
// of its frame shows, so a quantity keeps its figures when it is ordered.
constexpr QPoint strooiBoven[10] = {{8760, 720},  {9960, 1560}, {11040, 720}, {9960, 600},  {10440, 960},
                                    {8880, 1800}, {8040, 1320}, {7680, 720},  {10800, 1680}, {9360, 1200}};
constexpr QPoint strooiOnder[10] = {{8520, 6840}, {11160, 6360}, {9480, 5640}, {7920, 6240},  {9720, 6840},
                                    {8880, 6240}, {8520, 5520},  {11040, 5640}, {10680, 6720}, {10080, 6000}};

// The upper half runs backwards through the ten heads, the lower half forwards.
QByteArray figuurtje(int index)
{
    const bool bovenhelft = index < 10 || (index >= 20 && index < 30);
    const int j = index % 10;
    return "figuurtje " + QByteArray::number(bovenhelft ? 10 - j : j + 1);
}

// The amount buttons are not evenly spaced.
constexpr int knopLinks[10] = {120, 720, 1335, 1950, 2565, 3165, 3780, 4395, 5010, 5640};

QString som(int a, const char* teken, int k, int b)
{
    return tekst(a) + QStringLiteral(" %1 %2 = ").arg(QLatin1String(teken)).arg(k) + tekst(b);
}

void achtergrond(QLabel* l, Bgr c) { Declared<QLabel>(l).background(c); }

} // namespace

Gelijkmaken::Gelijkmaken(const GelijkmaakDesign& design)
    : Window({design.name, QStringLiteral("Getalbeelden "), Border::Sizable, 11880, design.heightTw, 0xC3C3C3}),
      d_(design)
{
    Rij& rb = rij_[boven];
    Rij& ro = rij_[onder];
    const QString teken = QString::fromLatin1(d_.teken);
    auto knopPlaats = [this](Helft h, int k) {
        int left = knopLinks[k];
        if (k == 8)
            left = d_.links8;
        if (k == 9 && h == boven)
            left = d_.links9boven;
        return Twips{left, h == boven ? 2760 : 4680, 495, 495};
    };
    auto aantalknop = [&](Helft h, int k) {
        const QString name = QStringLiteral("cmd%1%2").arg(k).arg(QLatin1String(h == boven ? "topplus" : "neermin"));
        rij_[h].knop[std::size_t(k)] = button(name, knopPlaats(h, k), tekst(k)).face(lichtgroen).hidden();
    };
    auto optie = [&](const char* name, int top) {
        return option(QLatin1String(name), {6240, top, 1095, 735}, teken)
            .buttonLike().background(lichtgroen).font("Arial", 26.25, Bold).hidden().get();
    };
    auto leslabel = [&](const char* name, Twips place, const QString& text, double punten) {
        return label(QLatin1String(name), place, text)
            .background(d_.labelkleur).textColour(wit).font("Arial", punten, Bold | Italic)
            .align(Qt::AlignHCenter | Qt::AlignTop).get();
    };

    cmdstart_ = button("cmdstart", {d_.start.x(), d_.start.y(), 1575, 975})
                    .picture("raket").face(0xFF00FF).tip(QStringLiteral("START"));
    cmdnieuw_ = button("cmdnieuw", {d_.nieuw.x(), d_.nieuw.y(), 1575, 975}, QStringLiteral("Nieuw"))
                    .picture("groeneauto").face(lichtgroen).font("MS Sans Serif", 8.25, Bold)
                    .tip(QStringLiteral("NIEUW"));
    cmdstop_ = button("cmdstop", {d_.stop.x(), d_.stop.y(), 1575, 975})
                   .picture("stopbord").face(0x000080).tip(QStringLiteral("STOP"));
    aantalknop(onder, 0);
    aantalknop(boven, 0);
    ro.optie = optie("optplusneer", 5640);
    rb.optie = optie("optplustop", 600);
    for (int k = 1; k <= 9; ++k)
        aantalknop(onder, k);
    for (int k = 1; k <= 9; ++k)
        aantalknop(boven, k);
    ro.pijl = button("cmdpijlneer", {6240, 6600, 1095, 735}).picture("pijl 3D links").face(lichtgroen).hidden();
    rb.pijl = button("cmdpijltop", {6240, 1560, 1095, 735}).picture("pijl 3D links").face(lichtgroen).hidden();
    if (d_.startEnNieuwAchteraan) {
        cmdnieuw_->stackUnder(rb.pijl);
        cmdstart_->stackUnder(cmdnieuw_);
    }

    const QString getalbeeldTitel = QStringLiteral("getalbeeld");
    QGroupBox* frame2 = captionFrame("Frame2", {120, 5280, 6015, 2535}, getalbeeldTitel).background(grijs);
    for (int i = 10; i < 20; ++i)
        shape(indexed("shpwaarde", i), getalbeeld::vakkenOnder.at(i - 10), Shape::Rectangle, frame2).border(0xC00000, 3);
    for (int i = 10; i < 20; ++i)
        ro.vak[std::size_t(i - 10)] = image(indexed("imgwaarde", i), getalbeeld::figuurplaatsen.at(i - 10), figuurtje(i), frame2).hidden();
    QGroupBox* frame1 = captionFrame("Frame1", {120, 120, 6015, 2535}, getalbeeldTitel).background(grijs);
    for (int i = 0; i < 10; ++i)
        rb.vak[std::size_t(i)] = image(indexed("imgwaarde", i), getalbeeld::figuurplaatsen.at(i), figuurtje(i), frame1).hidden();
    for (int i = 0; i < 10; ++i)
        shape(indexed("shpwaarde", i), getalbeeld::vakkenBoven.at(i), Shape::Rectangle, frame1).border(0xC00000, 3);

    image("Image1", {11280, d_.image1Top, 480, 420}, "weblogo").tip(makerWebAddress());
    lblinfo_ = leslabel("lblinfo", {120, 3360, 6015, 1215}, {}, 15.75);
    const QString maakGelijk = QStringLiteral("maak gelijk  =");
    leslabel("Label2", {6240, 7440, 5535, 495}, maakGelijk, 21.75);
    leslabel("Label1", {6240, 0, 5535, 495}, maakGelijk, 21.75);
    ro.les = leslabel("lblles2", {6240, 5040, 5535, 495}, {}, 21.75);
    rb.les = leslabel("lblles1", {6240, 2400, 5535, 495}, {}, 21.75);
    line("Line2", 0, 4920, 11880, 4920).colour(rood).width(5);
    for (int i = 39; i >= 20; --i) {
        const QPoint at = i >= 30 ? strooiOnder[i - 30] : strooiBoven[i - 20];
        Rij& r = i >= 30 ? ro : rb;
        r.strooi[std::size_t(i % 10)] = image(indexed("imgwaarde", i), {at.x(), at.y(), 480, 480}, figuurtje(i));
    }
    line("Line1", 0, 3000, 11880, 3000).colour(rood).width(5);

    // The keyboard takes the buttons back to front.
    QList<QWidget*> order;
    if (d_.startEnNieuwAchteraan)
        order << cmdstart_ << cmdnieuw_;
    order << rb.pijl << ro.pijl;
    for (Helft h : {boven, onder})
        for (int k = 9; k >= 1; --k)
            order << rij_[h].knop[std::size_t(k)];
    order << rb.optie << ro.optie << rb.knop[0] << ro.knop[0] << cmdstop_;
    if (!d_.startEnNieuwAchteraan)
        order << cmdnieuw_ << cmdstart_;
    focusOrder(order);

    onClick(cmdstart_, [this] { start(); });
    onClick(cmdnieuw_, [this] {
        wisOpgave();
        // Nieuw hides itself and leads to START, wherever the keyboard order
        // puts it: the focus goes there, never on to STOP.
        cmdstart_->setFocus(Qt::OtherFocusReason);
    });
    onClick(cmdstop_, [this] { stop(); });
    for (Helft h : {boven, onder}) {
        onClick(rij_[h].pijl, [this, h] { ordenen(h); });
        onClick(rij_[h].optie, [this, h] { kiesBewerking(h); });
        for (int k = 0; k <= 9; ++k)
            onClick(rij_[h].knop[std::size_t(k)], [this, h, k] { aantal(h, k); });
    }
}

void Gelijkmaken::load()
{
    centreer();
    herstel();
}

// Coming back to the window, or to it from another of the program's windows,
// ends the exercise that was under way, all of it: an amount row, an
// operation button or a verdict left from it would belong to no pair on
// screen (a row would draw figures into an empty frame, an old button could
// stand beside the new pair's, and an old red verdict would greet the next
// exercise).
void Gelijkmaken::activation()
{
    wisOpgave();
    cmdstop_->show();
}

void Gelijkmaken::herstel()
{
    for (Helft h : {boven, onder})
        verbergvak(h);
    for (Helft h : {boven, onder})
        verbergstrooi(h);
    rij_[boven].pijl->hide();
    rij_[onder].pijl->hide();
    rij_[boven].les->setText({});
    rij_[onder].les->setText({});
}

void Gelijkmaken::verbergstrooi(Helft h)
{
    for (QLabel* f : rij_[h].strooi)
        f->hide();
}

void Gelijkmaken::verbergvak(Helft h)
{
    for (QLabel* f : rij_[h].vak)
        f->hide();
}

void Gelijkmaken::verbergaantalknoppen()
{
    for (Helft h : {boven, onder})
        for (QPushButton* b : rij_[h].knop)
            b->hide();
}

void Gelijkmaken::kleurLabels(Bgr c)
{
    achtergrond(lblinfo_, c);
    achtergrond(rij_[boven].les, c);
    achtergrond(rij_[onder].les, c);
}

void Gelijkmaken::wisOpgave()
{
    cmdnieuw_->hide();
    herstel();
    verbergaantalknoppen();
    for (Helft h : {boven, onder}) {
        // A chosen option cannot be released while it is one of a group.
        QRadioButton* o = rij_[h].optie;
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    rij_[boven].optie->hide();
    rij_[onder].optie->hide();
    kleurLabels(d_.labelkleur);
    lblinfo_->setText({});
    rij_[boven].les->setText({});
    rij_[onder].les->setText({});
    cmdstart_->show();
}

void Gelijkmaken::start()
{
    if (d_.startWistVakken) {
        verbergvak(boven);
        verbergvak(onder);
    }
    cmdnieuw_->hide();
    cmdstop_->hide();
    cmdstart_->hide();
    rij_[boven].pijl->show();
    rij_[onder].pijl->show();
    lblinfo_->setText(QStringLiteral("Gelijk maken") + regel + d_.opdracht[0] + regel + d_.opdracht[1]);
    trekPaar();
    for (Helft h : {boven, onder})
        for (int j = 0; j < getal(h); ++j)
            rij_[h].strooi[std::size_t(j)]->show();
}

void Gelijkmaken::trekPaar()
{
    reseed();
    getalboven_ = std::int16_t(trekgetal(9));
    getalonder_ = std::int16_t(trekgetal(9));
    const bool gelijk = getalboven_ == getalonder_;
    // A tie is drawn again, and then the upper number always comes out the smaller.
    if (gelijk) {
        do {
            getalboven_ = std::int16_t(trekgetal(9));
            getalonder_ = std::int16_t(trekgetal0(9));
        } while (getalboven_ >= getalonder_);
    }
    if (d_.startVerbergtRijenAltijd || gelijk)
        verbergaantalknoppen();
}

void Gelijkmaken::ordenen(Helft h)
{
    Rij& r = rij_[h];
    r.pijl->hide();
    verbergstrooi(h);
    const bool teVeranderen = min() ? getal(h) > getal(andere(h)) : getal(h) < getal(andere(h));
    if (teVeranderen) {
        r.optie->show();
        r.optie->setAutoExclusive(false);
        r.optie->setChecked(false);
        r.optie->setAutoExclusive(true);
    }
    for (int j = 0; j < getal(h); ++j)
        r.vak[std::size_t(j)]->show();
}

void Gelijkmaken::kiesBewerking(Helft h)
{
    lblinfo_->setText(regel + d_.vraag);
    const bool bovenGroter = getalboven_ > getalonder_;
    rij_[boven].les->setText(tekst(getalboven_) + (bovenGroter ? QStringLiteral(" - . = ") : QStringLiteral(" + . = ")) +
                             tekst(getalonder_));
    rij_[onder].les->setText(tekst(getalonder_) + (bovenGroter ? QStringLiteral(" + . = ") : QStringLiteral(" - . = ")) +
                             tekst(getalboven_));
    for (QPushButton* b : rij_[h].knop)
        b->show();
    rij_[h].optie->hide();
}

// Each amount starts again from the number itself, and the frame always
// shows the number the press makes, so the picture and the verdict agree
// whatever was pressed before: taking away 0 shows the number whole, and an
// addition that does not fit in ten adds no figures.
void Gelijkmaken::aantal(Helft h, int k)
{
    const int g = getal(h);
    const int ander = getal(andere(h));
    if (min() && k == 0)
        verbergstrooi(h);
    cmdnieuw_->show();
    cmdstop_->show();

    const int veranderd = min() ? g - k : g + k;
    const int beeld = veranderd > plaatsen ? g : qMax(0, veranderd);
    verbergvak(h);
    for (int j = 0; j < beeld; ++j)
        rij_[h].vak[std::size_t(j)]->show();
    if (k >= 1) {
        rij_[h].les->setText(som(g, min() ? "-" : "+", k, ander));
        rij_[andere(h)].les->setText(som(ander, min() ? "+" : "-", k, g));
    }

    (h == boven ? nieuwboven_ : nieuwonder_) = std::int16_t(veranderd);
    gelijkoordeel(veranderd, ander);
}

// A right answer also puts the colour of an earlier wrong one back, so
// " PRIMA" never stands on red.
void Gelijkmaken::gelijkoordeel(int veranderd, int ander)
{
    lblinfo_->setText(regel + QStringLiteral(" PRIMA"));
    if (veranderd == ander) {
        kleurLabels(d_.labelkleur);
        return;
    }
    achtergrond(lblinfo_, kleurfout);
    lblinfo_->setText(regel + QStringLiteral(" Fout "));
    rij_[boven].les->setText(QStringLiteral(" Fout"));
    rij_[onder].les->setText(QStringLiteral("Fout"));
    achtergrond(rij_[boven].les, kleurfout);
    achtergrond(rij_[onder].les, kleurfout);
}

void Gelijkmaken::stop()
{
    lblinfo_->setText({});
    verbergaantalknoppen();
    rij_[onder].optie->hide();
    rij_[boven].optie->hide();
    if (d_.stopZetKleurTerug)
        kleurLabels(d_.labelkleur);
    showWindow("frmkiesbasis");
    hideWindow(this);
}

void registerEqualizing(Registry& r)
{
    r.add("frmmingelijk", [] { return new Gelijkmaken(frmmingelijk()); });
    r.add("frmplusgelijk", [] { return new Gelijkmaken(frmplusgelijk()); });
}

} // namespace rekenbord
