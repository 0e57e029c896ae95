/*
 * Builds the board both bridge windows share, reading every difference from a BridgeDesign, and
 * offers the steps that reset and fill it. The constructor declares the buttons, the two frames of
 * ten places, the heap of twenty counters and the equation band, then sets the keyboard order and
 * the START and STOP handlers. A window must name its two step buttons through setSteps before
 * toonbrug or zetsplitsing runs, since both use them. begin, run on load and on each activation,
 * centres the window and resets it through herstel, leaving the heap full, the places empty and
 * the first number row showing.
 */
#include "exercises/bridge/bridge_window.h"

#include <QHash>
#include <cstring>

#include "common/focus.h"
#include "common/getalbeeld.h"
#include "common/maker.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

constexpr Bgr grijs = 0xC0C0C0;
constexpr Bgr lichtgeel = 0x80FFFF;
constexpr Bgr lichtoranje = 0x80C0FF;
constexpr Bgr lichtgroen = 0xC0FFC0;

// Both number rows share these places, 840 apart, so they overlap on screen: cmd2 and cmd2b at
// left 240, cmd9 and cmd9b at 6120.
constexpr Twips knopPlaats(int n) { return {240 + 840 * (n - 2), 5640, 615, 375}; }

// The labels of the equation band and the split under the second number.
struct BandLabel {
    const char* name;
    Twips place;
    const char* text; // nullptr: the window's sign
    Bgr back;
};

// Found by name for each entry of BridgeDesign::band; the constructor also reads lblgetal1's place
// and colour from here.
constexpr BandLabel bandLabels[] = {
    {"lblgetal1", {240, 6240, 855, 615}, "", lichtgeel},
    {"lblplus", {1200, 6240, 855, 615}, nullptr, lichtgeel},
    {"lblgetal2", {2160, 6240, 855, 615}, "", lichtgeel},
    {"lblgelijk", {3120, 6240, 855, 615}, "=", lichtgeel},
    {"lblgetal1b", {4080, 6240, 855, 615}, "", lichtgeel},
    {"lblplusb", {5160, 6240, 855, 615}, nullptr, lichtgeel},
    {"lblbijtel1", {6240, 6240, 855, 615}, "", lichtgeel},
    {"lblplusc", {7320, 6240, 855, 615}, nullptr, lichtgeel},
    {"lblbijtel2", {8400, 6240, 855, 615}, "", lichtgeel},
    {"Label5", {9480, 6240, 855, 615}, "=", lichtgeel},
    {"lbltotaal", {10560, 6240, 855, 615}, "", lichtgeel},
    {"lblbij1b", {1440, 7080, 855, 615}, "", groen},
    {"lblbij2b", {2880, 7080, 855, 615}, "", lichtgroen},
};

// A linear search by name; a name not in the table ends the program through qFatal, so every name
// a design's band lists must be here except lbltienb, which the constructor makes itself.
const BandLabel& bandLabel(const char* name)
{
    for (const BandLabel& b : bandLabels)
        if (std::strcmp(b.name, name) == 0)
            return b;
    qFatal("no band label %s", name);
}

} // namespace

BridgeWindow::BridgeWindow(const BridgeDesign& d)
    : Window({d.name, QString::fromLatin1(d.caption), Border::Sizable, 11880, 7935, 0xCECECE})
{
    // Lines and borders below take the window's text colour.
    const Bgr inkt = bgrOf(windowText());

    cmdstop_ = button("cmdstop", {10320, 5400, 1455, 735}).picture("stopbord").face(0x000080).tip(QStringLiteral("STOP"));
    for (int b = 9; b >= 2; --b)
        cmdgetal2_[b - 2] = button(QStringLiteral("cmd%1b").arg(b), knopPlaats(b), QString::number(b))
                                .font("MS Sans Serif", 8.25, Bold);
    cmdnieuw_ = button("cmdnieuw", {8760, 5400, 1455, 735}).picture("raket").face(0xC000C0).tip(QStringLiteral("START"));
    cmdvulaanrest_ = button("cmdvulaanrest", {6480, 3360, 1215, 615}).picture(d.pijl).face(0x808000);
    cmdvulaan10_ = button("cmdvulaan10", {6480, 480, 1215, 615}).picture(d.pijl).face(0xC0C000);
    if (d.vulaan10Tip)
        cmdvulaan10_->setToolTip(QString::fromLatin1(d.vulaan10Tip));
    // The button named cmd<n> goes to slot n - 2 whatever order it is made in, and shows
    // getal1Caption[n - 2], which need not be n.
    for (int n : {2, 7, 3, 4, 5, 6, 8, 9})
        cmdgetal1_[n - 2] = button(QStringLiteral("cmd%1").arg(n), knopPlaats(n), QString::number(d.getal1Caption[n - 2]))
                                .font("MS Sans Serif", 8.25, Bold);

    QGroupBox* frame2 = captionFrame("Frame2", {360, 2880, 6015, 2535}, QStringLiteral("Tweede tien")).background(grijs);
    // Places 10 .. 19 lie in the second frame and reuse figure places 0 .. 9; their boxes come
    // from vakkenOnder, those of places 0 .. 9 from vakkenBoven.
    for (int i = 19; i >= 10; --i)
        imgwaarde_[i] = image(indexed("imgwaarde", i), getalbeeld::figuurplaatsen.at(i - 10), d.place[i], frame2);
    for (int i = 19; i >= 10; --i)
        shape(indexed("shpwaarde", i), getalbeeld::vakkenOnder.at(i - 10), Shape::Rectangle, frame2).border(0xC00000, 3);

    frame1_ = captionFrame("Frame1", {360, 120, 6015, 2535}, QStringLiteral("Eerste tien")).background(grijs);
    lbltien_ = label("lbltien", {1920, 120, 2655, 375}, QStringLiteral("10 = VOL"), frame1_)
                   .background(lichtoranje).font("MS Sans Serif", 12, Bold).align(Qt::AlignHCenter | Qt::AlignTop);
    for (int i = 9; i >= 0; --i)
        shape(indexed("shpwaarde", i), getalbeeld::vakkenBoven.at(i), Shape::Rectangle, frame1_).border(0xC00000, 3);
    for (int i = 9; i >= 0; --i)
        imgwaarde_[i] = image(indexed("imgwaarde", i), getalbeeld::figuurplaatsen.at(i), d.place[i], frame1_);

    // Without vraagteken, imgvraag_ stays nullptr.
    if (d.vraagteken)
        imgvraag_ = image("imgvraag", {9840, 2400, 480, 480}, "vraagteken").hidden();
    image("Image1", {11040, 7200, 480, 420}, "weblogo").tip(makerWebAddress());
    lblkies_ = label("LBLKIES", {7440, 5520, d.lblkiesWidth, 495}, QStringLiteral("KIES 2 getallen"))
                   .background(groen).font("MS Sans Serif", 8.25, Bold).align(Qt::AlignHCenter | Qt::AlignTop).wrap();
    imgkies_ = image("imgkies", {6960, 5520, 480, 480}, "pijl 3D links"); // towards the number row
    shape("shp10", {4080, 6240, 3015, 1095}).border(0x0080FF, 5);
    line("Line2", 3000, 6720, 3360, 6960).width(5).colour(inkt);
    line("Line1", 2295, 6720, 1920, 6960).width(5).colour(inkt);
    lblbruga_ = label("lblbruga", {7800, 240, 2055, 450}, QStringLiteral("De Brug maken"))
                    .background(wit).font("Arial", 12, Bold | Italic).align(Qt::AlignHCenter | Qt::AlignTop);
    imgappel_ = image("imgappel", {9840, 240, 960, 450}, "appels");
    lblles_ = label("lblles", {6480, 120, 5295, 5295})
                  .background(0x808000).textColour(wit).font("Arial", 12, Italic)
                  .align(Qt::AlignHCenter | Qt::AlignTop).wrap();

    QHash<QString, QLabel*> band;
    // Labels are made in the design's order; each takes its table text, or the design's sign where
    // the table has nullptr.
    for (const char* name : d.band) {
        // lbltienb has no table entry and is kept out of the band hash.
        if (std::strcmp(name, "lbltienb") == 0) {
            lbltienb_ = label("lbltienb", {4080, 6960, 3015, 375}, QStringLiteral("10 "))
                            .background(lichtoranje).font("MS Sans Serif", 13.5, Bold)
                            .align(Qt::AlignHCenter | Qt::AlignTop);
            continue;
        }
        const BandLabel& b = bandLabel(name);
        band[QLatin1String(name)] =
            label(QLatin1String(name), b.place, QLatin1String(b.text ? b.text : d.teken))
                .background(b.back).font("Arial", 21.75, Bold).align(Qt::AlignHCenter | Qt::AlignTop);
    }
    // QHash::value gives nullptr for a name the design's band does not list.
    lblgetal2_ = band.value("lblgetal2");
    lblgetal1b_ = band.value("lblgetal1b");
    lblbijtel1_ = band.value("lblbijtel1");
    lblbijtel2_ = band.value("lblbijtel2");
    lbltotaal_ = band.value("lbltotaal");
    lblbij1b_ = band.value("lblbij1b");
    lblbij2b_ = band.value("lblbij2b");

    lblbij2_ = label("lblbij2", {6600, 4080, 975, 615})
                   .background(lichtgroen).textColour(zwart).font("MS Sans Serif", 18, Bold)
                   .align(Qt::AlignHCenter | Qt::AlignTop).hidden();
    lblbij1_ = label("lblbij1", {6600, 1200, 975, 615})
                   .background(groen).textColour(zwart).font("MS Sans Serif", 18, Bold)
                   .align(Qt::AlignHCenter | Qt::AlignTop).hidden();
    imgbrug_ = image("imgbrug", {6600, 2400, 900, 780}, "brugbord");
    const BandLabel& getal1 = bandLabel("lblgetal1");
    // lblgetal1 is made here, after the band, with the table's place and colour but no text.
    lblgetal1_ = label("lblgetal1", getal1.place).background(getal1.back).font("Arial", 21.75, Bold)
                     .align(Qt::AlignHCenter | Qt::AlignTop);
    // Counter i stands at heap[i] with its own picture, 480 square; all twenty are made from last
    // to first.
    for (int i = 19; i >= 0; --i) {
        const QPoint at = d.heap[i];
        imgtel_[i] = image(indexed("imgtel", i), {at.x(), at.y(), 480, 480}, d.counter[i]);
    }
    shape("Shape1", {120, 6120, 11655, 1695}, Shape::RoundedRectangle).fill(lichtgeel).border(inkt, 3);
    shpkies_ = &shape("shpkies", {6840, 5400, 1815, 735}).fill(groen).border(inkt);

    // Keyboard order: cmd2 .. cmd9, then cmd2b .. cmd9b, the two step buttons, START and finally
    // STOP.
    QList<QWidget*> order;
    for (QPushButton* b : cmdgetal1_)
        order << b;
    for (QPushButton* b : cmdgetal2_)
        order << b;
    order << cmdvulaan10_ << cmdvulaanrest_ << cmdnieuw_ << cmdstop_;
    focusOrder(order);

    onClick(cmdnieuw_, [this] {
        // herstel ends by hiding the choice arrow, label and box along with the second row; the
        // next call brings them back with the first row.
        herstel();
        toongetal1knoppen();
        // START hides itself and leads back to the first number, which comes
        // before it in the keyboard order: the focus goes there, not on to STOP.
        if (QWidget* eerste = firstToTakeFocus(this, cmdgetal1_[0]))
            eerste->setFocus(Qt::OtherFocusReason);
    });
    onClick(cmdstop_, [this] {
        // The choice window is shown before this one hides.
        showWindow("frmkiesbasis");
        hideWindow(this);
    });
}

void BridgeWindow::setSteps(QPushButton* first, QPushButton* second)
{
    // toonbrug and zetsplitsing dereference both, so a window calls this before either can run.
    firstStep_ = first;
    secondStep_ = second;
    // Until the first step is taken, the second cannot be.
    second->setEnabled(false);
    // The first step hides itself: the keyboard goes on to the second.
    QWidget::setTabOrder(first, second);
}

void BridgeWindow::begin()
{
    // Runs on load and on every activation, so each return to the window starts a fresh exercise.
    centreer();
    herstel();
    // Brings back the choice arrow, label and box that herstel's last steps hid.
    toongetal1knoppen();
}

// The split label under the first step keeps its visibility and the one
// under the second step its caption: the split writes both before it shows
// them again.
void BridgeWindow::herstel()
{
    lblles_->clear();
    lblles_->hide();
    lblbruga_->hide();
    imgappel_->hide();
    // The whole heap of twenty counters returns; below, every place is emptied and the first frame
    // goes back to grey.
    toonTelhoop(0, places - 1, true);
    for (QLabel* l : {lblgetal1_, lblgetal2_, lblbij1b_, lblbij2_, lblbij2b_, lblgetal1b_, lblbijtel1_, lblbijtel2_,
                      lbltotaal_})
        l->clear();
    lbltien_->hide();
    lbltienb_->hide();
    imgbrug_->hide();
    kleurEersteTien(grijs);
    toonPlaatsen(0, places - 1, false);
    // Ends with the second row and the choice arrow, label and box hidden, so a caller that wants
    // the choice prompt must show it again.
    toongetal1knoppen();
    verberggetal2knoppen();
    cmdnieuw_->hide();
    cmdvulaan10_->hide();
    cmdvulaanrest_->hide();
    lblbij1_->hide();
}

void BridgeWindow::toongetal1knoppen()
{
    for (QPushButton* b : cmdgetal1_)
        b->show();
    imgkies_->show();
    lblkies_->show();
    shpkies_->show();
}

void BridgeWindow::verberggetal1knoppen()
{
    for (QPushButton* b : cmdgetal1_)
        b->hide();
}

void BridgeWindow::verberggetal2knoppen()
{
    for (QPushButton* b : cmdgetal2_)
        b->hide();
    imgkies_->hide();
    lblkies_->hide();
    shpkies_->hide();
}

void BridgeWindow::verbergtelhoop() { toonTelhoop(0, places - 1, false); }

void BridgeWindow::toonbrug()
{
    // Both steps come back with the second disabled again until the first is taken, along with the
    // labels under them and the bridge picture.
    firstStep_->show();
    secondStep_->show();
    secondStep_->setEnabled(false);
    lblbij1_->show();
    lblbij2_->show();
    imgbrug_->show();
}

void BridgeWindow::zetsplitsing()
{
    verbergtelhoop();
    toonbrug();
    // The aanvuldeel goes under whichever step comes first: lblbij1_ lies under cmdvulaan10_,
    // lblbij2_ under cmdvulaanrest_. E.g. aanvuldeel_ 3 and restdeel_ 4 with cmdvulaan10_ first
    // give lblbij1_ 3 and lblbij2_ 4; with cmdvulaanrest_ first, lblbij2_ 3 and lblbij1_ 4.
    QLabel* onderEerste = firstStep_ == cmdvulaan10_ ? lblbij1_ : lblbij2_;
    QLabel* onderTweede = onderEerste == lblbij1_ ? lblbij2_ : lblbij1_;
    zet(onderEerste, aanvuldeel_);
    zet(onderTweede, restdeel_);
    // The band's split labels always read aanvuldeel then restdeel, whichever step comes first.
    zet(lblbij1b_, aanvuldeel_);
    zet(lblbij2b_, restdeel_);
}

int BridgeWindow::getal(const QLabel* l)
{
    // An empty label, text that is no number, or a number marked too large all give 0, so 0 cannot
    // be told apart from no number.
    const auto n = leesGetal(l->text());
    return n && !n->tooLarge ? int(n->value) : 0;
}

void BridgeWindow::zet(QLabel* l, int n) { l->setText(tekst(n)); }

// Repaints frame1_'s background through the Declared wrapper.
void BridgeWindow::kleurEersteTien(Bgr c) { Declared<QGroupBox>(frame1_).background(c); }

void BridgeWindow::toonPlaatsen(int from, int to, bool shown)
{
    // Both bounds are included; they must lie within 0 .. 19.
    for (int i = from; i <= to; ++i)
        imgwaarde_[i]->setVisible(shown);
}

void BridgeWindow::toonTelhoop(int from, int to, bool shown)
{
    for (int i = from; i <= to; ++i)
        imgtel_[i]->setVisible(shown);
}

} // namespace rekenbord
