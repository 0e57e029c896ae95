/*
 * Builds the grid window for the plus and the minus bridge tables: headers across the top, one row
 * per addend with its own button, and a panel that explains a cell. A row button fills its row
 * from the header values and colours each cell by whether it crosses ten. Hovering a cell writes
 * the split scheme to the panel when its header and row number cross ten, and most other mouse
 * moves empty the panel. kopgetal_ and rijgetal_ carry the hovered cell into toonschema, and each
 * row fill also overwrites rijgetal_.
 */
#include "exercises/bridge_schemas/bridge_grid.h"

#include <QStringList>

#include "common/maker.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "exercises/bridge_schemas/frmbrugminx.h"
#include "exercises/bridge_schemas/frmbrugplus.h"

namespace rekenbord {

namespace {

constexpr Bgr teal = 0x808000;
constexpr Bgr lichtgeel = 0x80FFFF;
constexpr Bgr bleekgeel = 0xC0FFFF;
// Only the first cell starts a shade lighter; the first clearing gives it the
// button face like all the others.
constexpr Bgr lichtgrijs = 0xE0E0E0;

// Columns and rows count from 1: column 3 starts at 120 + 1920 = 2040, and row 2 at 1440 + 720 =
// 2160.
constexpr int kolomLinks(int k) { return 120 + 960 * (k - 1); }
constexpr int rijTop(int r) { return 1440 + 720 * (r - 1); }

const QString streep = QStringLiteral("_________");

void achtergrond(QLabel* l, const QColor& c) { Declared<QLabel>(l).background(bgrOf(c)); }

} // namespace

BridgeGrid::BridgeGrid(const BridgeGridDesign& design)
    : Window({design.name, design.caption, Border::Sizable, 11985, design.heightTw, teal}), d_(design)
{
    const bool plus = d_.bewerking == BridgeGridDesign::Bewerking::Plus;
    const Bgr knoptekst = bgrOf(buttonText());

    QPushButton* cmdstop = button("cmdstop", {10080, 6600, 1695, 975}).picture("stopbord").face(0x000080);
    QPushButton* cmdreset = button("cmdreset", {8760, 120, 1215, 975}).picture("brugbord").face(wit);
    image("Image1", {10680, 480, 480, 420}, "weblogo").tip(makerWebAddress());
    shape("Shape3", {9960, 120, 1935, 975}).fill(lichtgeel).noBorder();
    lblles_ = label("lblles", {10080, 1320, 1695, 4935})
                  .background(teal).textColour(wit).font("Arial", 15.75, Bold)
                  .align(Qt::AlignHCenter | Qt::AlignTop).wrap();
    shape("Shape1", {9960, 1200, 1935, 5295}, Shape::RoundedRectangle).fill(teal).border(lichtgeel, 5);
    shape("Shape2", {9960, 7680, 1935, 135}).fill(lichtgeel).noBorder();

    lbluitleg_ = label("lbluitleg", {120, 120, 8535, 495})
                     .background(bleekgeel).textColour(knoptekst).font("MS Sans Serif", 9.75, Bold)
                     .align(Qt::AlignHCenter | Qt::AlignTop).wrap();
    // Header k shows eersteKop + k - 1, and kopwaarde later reads the value back from this text.
    for (int k = 1; k <= kolommen; ++k)
        lblkop_[std::size_t(k - 1)] = label(QStringLiteral("lbl%1").arg(k), {kolomLinks(k), 720, 855, 615},
                                            tekst(d_.eersteKop + k - 1))
                                          .background(lichtgeel).textColour(knoptekst).font("Arial", 26.25, Bold)
                                          .align(Qt::AlignHCenter | Qt::AlignTop);
    for (int r = 1; r <= rijen; ++r)
        for (int k = 1; k <= kolommen; ++k) {
            // Cells are numbered row by row from 1 and stored one place lower, so row 2, column 3
            // is cell kolommen + 3.
            const int i = kolommen * (r - 1) + k;
            lblgetal_[std::size_t(i - 1)] = label(indexed("lblgetal", i), {kolomLinks(k), rijTop(r), 855, 615})
                                                .background(i == 1 ? lichtgrijs : bgrOf(buttonFace()))
                                                .textColour(knoptekst).font("Arial", 26.25, Italic)
                                                .align(Qt::AlignHCenter | Qt::AlignTop);
        }
    for (int r = 1; r <= rijen; ++r)
        cmdplus_[std::size_t(r - 1)] = button(QStringLiteral("cmdplus%1").arg(r), {8760, rijTop(r), 1095, 615},
                                              (plus ? QStringLiteral("+ ") : QStringLiteral("- ")) + tekst(r))
                                           .face(geel).font("Arial", 26.25, Bold);

    // Tab moves through the row buttons first, then to reset and stop.
    QList<QWidget*> order(cmdplus_.begin(), cmdplus_.end());
    order << cmdreset << cmdstop;
    focusOrder(order);

    for (int r = 1; r <= rijen; ++r) {
        onClick(cmdplus_[std::size_t(r - 1)], [this, r] { vulRij(r); });
        onMouseMove(cmdplus_[std::size_t(r - 1)], [this] { lblles_->clear(); });
    }
    onClick(cmdreset, [this] { wisRooster(); });
    onMouseMove(cmdreset, [this] { lblles_->setText(QStringLiteral(" klik alle cijfers weg")); });
    onClick(cmdstop, [this] {
        wisRooster();
        showWindow("frmkiesbasis");
        hideWindow(this);
    });
    for (int i = 1; i <= rijen * kolommen; ++i)
        onMouseMove(lblgetal_[std::size_t(i - 1)], [this, i] { celOnderMuis(i); });
    // Over the background and the shapes the panel empties; the header labels,
    // the instruction, the panel itself, the logo and the stop button leave it
    // standing, so the child can move onto the panel to read it.
    onMouseMove(this, [this] { lblles_->clear(); });
}

void BridgeGrid::load()
{
    centreer();
    lbluitleg_->setText(d_.uitleg[0] + regel + d_.uitleg[1]);
}

int BridgeGrid::kopwaarde(int k) const
{
    const auto h = leesGetal(lblkop_[std::size_t(k - 1)]->text());
    // A header that does not read as a number, or reads as too large, counts as 0.
    return h && !h->tooLarge ? int(h->value) : 0;
}

int BridgeGrid::uitkomstVan(int h, int r) const
{
    return d_.bewerking == BridgeGridDesign::Bewerking::Plus ? h + r : h - r;
}

bool BridgeGrid::isBrug(int v) const
{
    // Plus crosses when the sum passes 10 and minus when the difference falls below 10: 7 + 5 = 12
    // and 13 - 5 = 8 both cross, 7 + 2 = 9 does not.
    return d_.bewerking == BridgeGridDesign::Bewerking::Plus ? v > 10 : v < 10;
}

void BridgeGrid::vulRij(int r)
{
    rijgetal_ = r;
    for (int k = 1; k <= kolommen; ++k)
        cel(rijgetal_, k)->setText(tekst(uitkomstVan(kopwaarde(k), rijgetal_)));
    for (int k = 1; k <= kolommen; ++k) {
        QLabel* c = cel(rijgetal_, k);
        // The colour follows the text just written, read back; a cell that does not read as a
        // number turns green.
        const auto v = leesGetal(c->text());
        Declared<QLabel>(c).background(v && isBrug(int(v->value)) ? rood : groen);
    }
}

void BridgeGrid::wisRooster()
{
    for (QLabel* c : lblgetal_) {
        achtergrond(c, buttonFace());
        c->clear();
    }
    lblles_->clear();
}

// The text follows the cell's place alone, filled or not.
void BridgeGrid::celOnderMuis(int index)
{
    // Index 1 is row 1, column 1, and index kolommen + 1 starts row 2.
    const int r = (index - 1) / kolommen + 1;
    const int k = (index - 1) % kolommen + 1;
    // The no-bridge text goes up first and stays unless the cell crosses ten, in which case
    // toonschema overwrites it.
    lblles_->setText(regel + regel + QStringLiteral("geen brug over") + regel + QStringLiteral("10"));
    const int h = kopwaarde(k);
    if (isBrug(uitkomstVan(h, r))) {
        kopgetal_ = h;
        rijgetal_ = r;
        toonschema();
    }
}

void BridgeGrid::toonschema()
{
    QString op;
    if (d_.bewerking == BridgeGridDesign::Bewerking::Plus) {
        aanvuldeel_ = 10 - kopgetal_;
        // For 7 + 5: 3 fills up to ten, 2 is left, and the answer is 12.
        restdeel_ = rijgetal_ - aanvuldeel_;
        uitkomst_ = kopgetal_ + rijgetal_;
        op = QStringLiteral(" + ");
    } else {
        aanvuldeel_ = kopgetal_ - 10;
        restdeel_ = rijgetal_ - aanvuldeel_;
        // For 13 - 5: 3 takes it down to ten, 2 more come off, and 10 - 2 gives 8.
        uitkomst_ = 10 - restdeel_;
        op = QStringLiteral(" - ");
    }
    const QString kop = tekst(kopgetal_), aanvul = tekst(aanvuldeel_), rest = tekst(restdeel_);
    // Each list entry becomes one panel line, and the slash pair draws the split legs above the
    // two parts.
    lblles_->setText(QStringList{
        kop + op + tekst(rijgetal_) + QStringLiteral(" = "),
        QStringLiteral("  /") + QStringLiteral("\\"),
        QStringLiteral("  ") + aanvul + QStringLiteral("  ") + rest,
        streep,
        QString(),
        kop + op + aanvul + op + rest,
        QString(),
        QStringLiteral(" = "),
        QString(),
        tekst(uitkomst_),
        streep,
        QStringLiteral(" brug over 10"),
    }.join(regel));
}

void registerBridgeGrids(Registry& r)
{
    // Each name maps to a factory that builds a grid from that exercise's design.
    r.add("frmbrugplus", [] { return new BridgeGrid(frmbrugplus()); });
    r.add("frmbrugminx", [] { return new BridgeGrid(frmbrugminx()); });
}

} // namespace rekenbord
