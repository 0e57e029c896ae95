#include "exercises/splitting/frmsplits2.h"

#include <QGroupBox>

#include "common/getalbeeld.h"
#include "common/maker.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

constexpr int kleinste = 2;
constexpr int grootste = 10;

constexpr Bgr randRust = 0xC00000;   // a frame at rest
constexpr Bgr randGeteld = 0x0000FF; // a frame the clock has marked
constexpr Bgr paars = 0x800080;

// The wait before each step of the clock: the first step comes almost at
// once, then every step waits longer, so the child has time to say it.
constexpr std::array<int, 11> wachttijd = {10, 1250, 2000, 2750, 3500, 4250, 5000, 5750, 6500, 7250, 8250};

// The frames around the figures, in number-image order.
constexpr getalbeeld::Tienvak kaders{{240, 1380, 2520, 3660, 4800}, {360, 1320}, 735, 735};
// The figures sit in their frames, not all at the same offset.
constexpr std::array<QPoint, 10> figuurPlaats = {
    QPoint(360, 480),  QPoint(360, 1440),  QPoint(1560, 480), QPoint(1440, 1440), QPoint(2640, 480),
    QPoint(2640, 1440), QPoint(3720, 480), QPoint(3720, 1440), QPoint(4920, 480), QPoint(4920, 1440)};

QString stapTekst(int k) { return tekst(k) + QStringLiteral(" + . "); }

// Row k of the splittings of n, k + (n - k): " 3  +  4 ". The rows of 10 are
// one blank wider on the right so that " 10 " fits and the plus signs of one
// number stand in one column.
QString splitsingRij(int n, int k)
{
    const int tweedeBreedte = n == 10 ? 4 : 3;
    return (tekst(k) + u' ').rightJustified(3) + QStringLiteral(" + ")
         + (tekst(n - k) + u' ').rightJustified(tweedeBreedte);
}

} // namespace

Splits2::Splits2()
    : Window({"frmsplits2", QStringLiteral("Splits "), Border::Sizable, 11880, 7770, 0xD6D6D6})
{
    QPushButton* cmdstop2 = button("cmdstop2", {9120, 6840, 855, 855}).picture("stopbord").face(0x000080).tip(QStringLiteral("stop !"));
    QGroupBox* frtoonsplits = captionFrame("frtoonsplits", {8520, 240, 3015, 6495}, QStringLiteral("LEER "))
                                  .background(0x808000).textColour(0xFFFFFF).font("MS Sans Serif", 8.25, Bold);
    QGroupBox* frsplits = captionFrame("frsplits", {480, 240, 7575, 6495}, QStringLiteral("SPLITS"))
                              .background(0xFFC0C0).textColour(0x800000).font("MS Sans Serif", 8.25, Bold);
    image("Image1", {10560, 7080, 480, 420}, "weblogo").tip(makerWebAddress());
    shape("Shape5", {11640, 0, 255, 7695}).fill(paars);
    shape("Shape4", {8160, 240, 255, 6495}).fill(paars);
    shape("Shape2", {360, 0, 11415, 135}).fill(paars);
    shape("Shape3", {360, 6840, 11415, 135}).fill(paars);
    shape("Shape6", {360, 7560, 11415, 135}).fill(paars);
    shape("Shape8", {0, 0, 375, 7695}).fill(paars);

    // LEER
    lblsplits_ = label("lblsplits", {240, 240, 1575, 495}, {}, frtoonsplits)
                     .background(0xC00000).textColour(0xFFFFFF).font("MS Sans Serif", 13.5, Bold).align(Qt::AlignHCenter | Qt::AlignTop);
    image("Image3", {1920, 600, 975, 555}, "pijl breed", frtoonsplits);
    label("lblkeuze", {1920, 240, 975, 375}, QStringLiteral("KIES"), frtoonsplits)
        .background(0xFFFFFF).textColour(0xC00000).font("MS Sans Serif", 12, Bold).align(Qt::AlignHCenter | Qt::AlignTop);
    for (int k = 0; k <= 10; ++k) {
        // The rows are for reading only; their text keeps its colour.
        txtcijfersplits_[size_t(k)] = textBox(indexed("txtcijfersplits", k), {240, 960 + 480 * k, 1575, k == 9 ? 480 : 495}, {}, frtoonsplits)
                                          .background(0xFFC0C0).textColour(bgrOf(windowText())).font("MS Sans Serif", 13.5, Bold)
                                          .align(Qt::AlignHCenter).disabled();
    }
    QList<QWidget*> getalknoppen;
    for (int n = kleinste; n <= grootste; ++n) {
        const QByteArray prent = "getalprent " + QByteArray::number(n);
        QPushButton* knop = button(QStringLiteral("cmd%1").arg(n), {2160, 1440 + 480 * (n - 2), 615, 495}, {}, frtoonsplits)
                                .picture(prent.constData()).face(n == 2 ? 0xFFFF00 : 0xFFFF80);
        onClick(knop, [this, n] { kiesGetal(n); });
        getalknoppen << knop;
    }

    // SPLITS
    for (int k = 0; k <= 10; ++k) {
        QTimer* t = timer(QStringLiteral("tmr%1").arg(k), wachttijd[size_t(k)]);
        connect(t, &QTimer::timeout, this, [this, k] { stap(k); });
        tmr_[size_t(k)] = t;
    }
    QList<QWidget*> opties;
    for (int n = kleinste; n <= grootste; ++n) {
        QRadioButton* optie = option(QStringLiteral("opt%1").arg(n), {240 + 795 * (n - 2), 3720, 495, 495}, tekst(n), frsplits)
                                  .buttonLike().background(0xC00000).textColour(0xFFFFFF).font("MS Sans Serif", 8.25, Bold);
        onClick(optie, [this, n] { kiesOptie(n); });
        opt_[size_t(n)] = optie;
        opties << optie;
    }
    lblsplits2_ = label("lblsplits2", {2760, 5400, 1575, 1095}, QStringLiteral("5"), frsplits)
                      .background(0xC00000).textColour(0xFFFFFF).font("Arial", 48, Bold).align(Qt::AlignHCenter | Qt::AlignTop);
    for (int i = 0; i < getalbeeld::places; ++i)
        shpwaarde_[size_t(i)] = &shape(indexed("shpwaarde", i), kaders.at(i), Shape::Rectangle, frsplits).border(randRust, 3);
    for (int i = 0; i < getalbeeld::places; ++i) {
        const QByteArray prent = "figuurtje " + QByteArray::number(10 - i);
        const QPoint at = figuurPlaats[size_t(i)];
        imgwaarde_[size_t(i)] = image(indexed("imgwaarde", i), {at.x(), at.y(), 480, 480}, prent.constData(), frsplits);
    }
    lblbord_ = label("lblbord", {0, 2280, 7575, 1215}, {}, frsplits)
                   .background(0x808000).textColour(0xFFFFFF).font("Arial", 48, Bold | Italic).align(Qt::AlignHCenter | Qt::AlignTop);
    shape("Shape1", {120, 3600, 7215, 735}, Shape::RoundedRectangle, frsplits).fill(0xFFC0C0).border(0xC00000, 3);
    lblinfor_ = label("lblinfor", {0, 4680, 7575, 735}, QStringLiteral("Klik een cijfer, kijk en zeg mee "), frsplits)
                    .background(0xFF8080).textColour(0x400000).font("MS Sans Serif", 18).align(Qt::AlignHCenter | Qt::AlignTop);

    focusOrder(opties + getalknoppen + QList<QWidget*>{cmdstop2});

    onClick(cmdstop2, [this] { verlaat(); });
}

void Splits2::load()
{
    wiskeuze();
    centreer();
}

void Splits2::kiesGetal(int n)
{
    wiskeuze();
    toonGetal(n);
}

void Splits2::kiesOptie(int n)
{
    toonGetal(n);
    tmr_[0]->start();
}

void Splits2::toonGetal(int n)
{
    for (int i = 0; i < getalbeeld::places; ++i)
        imgwaarde_[size_t(i)]->setVisible(getalbeeld::filled(n, i));
    toonkaders(n);
    lblsplits_->setText(tekst(n));
    toonsplitsingen();
    // A step of an earlier clock would not match the frames, which are all
    // back at rest now.
    lblbord_->clear();
    lblsplits2_->setText(tekst(n));
    lblinfor_->setText(QStringLiteral("leer alle splitsingen van ") + tekst(n) + u' ');
}

void Splits2::stap(int k)
{
    stopklok();
    lblbord_->setText(stapTekst(k));
    for (int i = 0; i < k; ++i)
        shpwaarde_[size_t(i)]->border(randGeteld, 3);
    // The clock stops at the chosen number.
    const bool laatste = k == grootste || (k >= kleinste && opt_[size_t(k)]->isChecked());
    if (!laatste)
        tmr_[size_t(k + 1)]->start();
}

void Splits2::verlaat()
{
    wiskeuze();
    verbergkaders();
    for (QLabel* figuur : imgwaarde_)
        figuur->hide();
    lblbord_->clear();
    showWindow("frmkiesbasis");
    lblinfor_->setText(QStringLiteral(" "));
    hideWindow(this);
}

void Splits2::stopklok()
{
    for (Shape* kader : shpwaarde_)
        kader->border(randRust, 3);
    for (QTimer* t : tmr_)
        t->stop();
}

void Splits2::verbergkaders()
{
    for (Shape* kader : shpwaarde_)
        kader->hide();
    stopklok();
}

void Splits2::toonkaders(int n)
{
    for (int i = 0; i < getalbeeld::places; ++i)
        shpwaarde_[size_t(i)]->setVisible(getalbeeld::filled(n, i));
    stopklok();
}

void Splits2::toonsplitsingen()
{
    // The number comes back from its label; before the first choice there is none.
    const QString getal = lblsplits_->text();
    for (int n = grootste; n >= kleinste; --n) {
        if (getal != tekst(n))
            continue;
        for (QLineEdit* rij : txtcijfersplits_)
            rij->show();
        for (int k = 0; k <= n; ++k)
            txtcijfersplits_[size_t(k)]->setText(splitsingRij(n, k));
        for (int k = n + 1; k <= 10; ++k)
            txtcijfersplits_[size_t(k)]->hide();
        return;
    }
}

void Splits2::wiskeuze()
{
    // A chosen option cannot be released while it is one of a group.
    for (QRadioButton* optie : opt_) {
        if (!optie)
            continue;
        optie->setAutoExclusive(false);
        optie->setChecked(false);
        optie->setAutoExclusive(true);
    }
    lblsplits2_->clear();
}

void registerSplits2(Registry& r)
{
    r.add("frmsplits2", [] { return new Splits2; });
}

} // namespace rekenbord
