#include "exercises/drills/hundred_field.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/numbers.h"
#include "exercises/drills/drill_window.h"

namespace rekenbord {

namespace {

constexpr Bgr navy = 0x800000;

int cellIndex(int n) { return std::clamp(n, 0, 100); }

void paint(QLabel* cell, Bgr c) { Declared<QLabel>(cell).background(c); }

} // namespace

CellPlace cellPlace(int n)
{
    if (n == 0)
        return {5040, 240, 375, 375};
    const int column = (n - 1) % 10;
    const int row = (n - 1) / 10;
    // Neighbours overlap by one pixel, so their borders make one grid line.
    return {1800 + 360 * column, 600 + 360 * row, n == 1 ? 495 : 375, 375};
}

void DrillWindow::declareField(QWidget* playArea)
{
    const FieldDesign& f = *d_.field;
    QGroupBox* veld = captionFrame("frame100veld", {0, 0, f.frameWidthTw, f.frameHeightTw},
                                   QStringLiteral("HONDERDVELD"), playArea)
                          .textColour(navy).font("MS Sans Serif", 9.75, Bold | Italic).background(geel);
    field_.frame100veld = veld;

    // Front to back.
    label("lblhint1", {f.hintLeftTw, 240, 4935 - f.hintLeftTw, 255}, QStringLiteral("de muis over het veld bewegen"),
          veld)
        .textColour(0xFFFFFF).background(rood).font("MS Sans Serif", 9.75, Bold).align(Qt::AlignCenter);
    // The legend: adding goes down and to the right, taking away up and to the left.
    image("Image2", {600, 480, 480, 480}, "plusteken", veld);
    image("Image3", {120, 600, 480, 480}, "pijl 3D omlaag", veld);
    image("Image4", {600, 1200, 480, 480}, "pijl 3D rechts", veld);
    image("Image7", {600, 2520, 480, 480}, "pijl 3D links", veld);
    image("Image6", {120, 3000, 480, 480}, "pijl 3D omhoog", veld);
    image("Image5", {600, 3120, 480, 480}, "minteken", veld);
    // The cells would take the caption's navy from their frame; their numbers
    // are in the default text colour.
    const Bgr cijfers = bgrOf(buttonText());
    for (int i = 0; i <= 100; ++i) {
        const int n = f.higherInFront ? 100 - i : i;
        const CellPlace p = cellPlace(n);
        QLabel* cell = label(indexed("Label3", n), {p.left, p.top, p.width, p.height}, tekst(n), veld)
                           .align(Qt::AlignCenter).font("MS Sans Serif", 9.75, Bold).background(geel)
                           .textColour(cijfers).singleBorder();
        field_.cells[std::size_t(n)] = cell;
    }
    shape("Shape1", {120, 360, 1095, 1455}, Shape::RoundedRectangle, veld).border(navy, 2);
    shape("Shape2", {120, 2400, 1095, 1455}, Shape::RoundedRectangle, veld).border(navy, 2);
    line("Line1", 1560, f.addition ? 600 : 240, 1560, 4200, veld).colour(navy).width(2);
}

bool HundredField::isOpen() const { return frame100veld && !frame100veld->isHidden(); }

void HundredField::open(const QString& problem, int startvak)
{
    cmdweethet->show();
    cmdhelp->hide();
    frame100veld->show();
    txtmemohulp->show();
    txtmemohulp->setText(problem);
    paint(cells[std::size_t(cellIndex(startvak))], rood);
    // No distance until the child points at a cell: one left from an earlier
    // problem would not fit the red cell of this one.
    lblhint->setText(QString());
    lblhint->show();
}

void HundredField::hover(int cell, int startvak) { lblhint->setText(tekst(cellIndex(cell) - cellIndex(startvak))); }

void HundredField::close()
{
    cmdhelp->show();
    cmdweethet->hide();
    frame100veld->hide();
    txtmemohulp->hide();
    for (QLabel* cell : cells)
        paint(cell, geel);
    lblhint->hide();
}

} // namespace rekenbord
