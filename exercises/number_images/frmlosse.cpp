/*
 * Runs the counting window. A level button (5 to 10) draws a count with totaan, shows that many
 * scattered figures and the answer cards from 1 up to the level, and locks its own button. An
 * answer card is checked against the count, and then the cards vanish. The car clears the play
 * area for another count at the same level. The stop works in two steps: the first resets and
 * brings back every level button, and the second leaves for frmkiesbasis.
 */
#include "exercises/number_images/frmlosse.h"

#include <QGroupBox>

#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

constexpr Bgr oranje = 0x0080FF;
constexpr Bgr grijs = 0x808080;

// Where the figures of the strooibeeld lie; figure i shows when the count is at least i + 1.
constexpr QPoint strooiplaatsen[10] = {
    {4680, 2040}, {1560, 4800}, {8160, 4320}, {3360, 4800}, {8040, 2040},
    {2400, 2160}, {960, 3480},  {7080, 2640}, {6840, 4800}, {7200, 3720},
};

QByteArray getalkaart(int k) { return "getalkaart " + QByteArray::number(k); }

// The heads run backwards through the pictures: head i is figuurtje 10 - i.
QByteArray figuurtje(int i) { return "figuurtje " + QByteArray::number(10 - i); }

} // namespace

LosseFiguurtjes::LosseFiguurtjes()
    : Window({"frmlosse", QStringLiteral("Getalbeeld opbouwen : hoeveel figuurtjes tel je? "), Border::Sizable, 11880,
              7935, 0xD6D6D6})
{
    const Bgr windowTextColour = bgrOf(windowText());

    cmdnieuw_ = button("cmdnieuw", {9360, 6960, 1095, 855}).picture("groeneauto").face(0x80FF80).tip(QStringLiteral("nieuw"));
    QGroupBox* frame1 = captionFrame("Frame1", {9120, 120, 2655, 7815}, QStringLiteral("opdracht"))
                            .background(0x808000).textColour(0xFFFFFF).font("MS Sans Serif", 8.25, Bold);
    // Level n sits at top 1320 + 840 × (n - 5), so level 7 is at 2960.
    for (int n = laatsteGetalknop; n >= eersteGetalknop; --n)
        cmdstart_[n] = button(QStringLiteral("cmdstart%1").arg(n), {600, 1320 + 840 * (n - 5), 1575, 735}, {}, frame1)
                           .picture(getalkaart(n)).face(0xFFFFFF);
    // Both stops share one spot; the second starts hidden, so the first click lands on stop1.
    cmdstop2_ = button("cmdstop2", {1440, 6840, 1095, 855}, {}, frame1)
                    .picture("stopbord").face(0x000080).tip(QStringLiteral("stop !")).hidden();
    cmdstop1_ = button("cmdstop1", {1440, 6840, 1095, 855}, {}, frame1)
                    .picture("stopbord").face(0xC0C0FF).tip(QStringLiteral("stop ?"));
    image("Image3", {1800, 6480, 345, 225}, "pijl klein", frame1);
    image("Image2", {600, 6480, 345, 225}, "pijl klein", frame1);
    label("lblkies", {600, 240, 1455, 495}, QStringLiteral("KIES"), frame1)
        .align(Qt::AlignHCenter | Qt::AlignTop).font("Arial", 20.25).textColour(0xFFFFFF).background(0xFF8080);
    image("Image1", {840, 720, 975, 555}, "pijl breed", frame1);
    shape("Shape7", {240, 6360, 2295, 375}, Shape::Rectangle, frame1)
        .fill(bgrOf(windowBackground())).border(windowTextColour);

    // Card k goes at left 600 + 1680 × ((k - 1) % 5), so k = 7 gives 2280 on the bottom row.
    for (int k : {9, 8, 7, 6, 5, 4, 3, 2, 1, 10})
        cmdbeeld_[k] = button(QStringLiteral("cmdbeeld%1").arg(k),
                              {600 + 1680 * ((k - 1) % 5), k <= 5 ? 360 : 6600, 1575, 735})
                           .picture(getalkaart(k)).face(0xFFFFFF).hidden();
    image("Image4", {8520, 7440, 480, 420}, "weblogo").tip(makerWebAddress());
    shape("Shape8", {0, 120, 375, 7815}).fill(rood).border(windowTextColour);
    shape("Shape6", {480, 7800, 8535, 135}).fill(rood).border(windowTextColour);
    // imgcijfer_[j] holds the card of j + 1; all ten share one spot.
    for (int j = 9; j >= 0; --j)
        imgcijfer_[j] = image(indexed("imgcijfer", j), {4440, 4440, 1500, 645}, getalkaart(j + 1)).hidden();
    shape("Shape5", {480, 6360, 8535, 1215}).fill(grijs).border(grijs);
    shape("Shape4", {480, 120, 8535, 1215}).fill(grijs).border(grijs);
    for (int i = 0; i < 10; ++i) {
        const QPoint at = strooiplaatsen[i];
        imgwaarde_[i] = image(indexed("imgwaarde", i), {at.x(), at.y(), 480, 480}, figuurtje(i)).hidden();
    }
    shape("Shape3", {480, 6120, 8535, 135}).fill(rood).border(windowTextColour);
    shape("Shape2", {480, 1440, 8535, 135}).fill(rood).border(windowTextColour);
    lblcijfer_ = label("lblcijfer", {3960, 3120, 2415, 2175}, QStringLiteral("10"))
                     .align(Qt::AlignHCenter | Qt::AlignTop).font("Arial", 48, Bold)
                     .textColour(bgrOf(buttonText())).background(oranje);
    shape("Shape1", {480, 1800, 8535, 4095}).fill(0x80C0FF).border(windowTextColour);

    QList<QWidget*> order{cmdbeeld_[10]};
    for (int k = 1; k <= 9; ++k)
        order << cmdbeeld_[k];
    order << cmdnieuw_ << cmdstop1_ << cmdstop2_;
    for (int n = eersteGetalknop; n <= laatsteGetalknop; ++n)
        order << cmdstart_[n];
    focusOrder(order);

    for (int n = eersteGetalknop; n <= laatsteGetalknop; ++n)
        onClick(cmdstart_[n], [this, n] { kiesGetal(n); });
    for (int k = 1; k <= 10; ++k)
        onClick(cmdbeeld_[k], [this, k] { antwoord(k); });

    // The car enables the level buttons but leaves the ones kiesGetal hid still hidden, so only
    // the chosen level can be clicked again. Only stop1 shows them all.
    onClick(cmdnieuw_, [this] {
        herstel();
        enableGetalknoppen();
        cmdstop2_->hide();
        cmdstop1_->show();
        cmdnieuw_->hide();
    });
    // The first stop resets, brings back all six level buttons enabled, and hands over to cmdstop2
    // for leaving.
    onClick(cmdstop1_, [this] {
        cmdstop2_->show();
        cmdstop1_->hide();
        toongetalknoppen();
        enableGetalknoppen();
        herstel();
    });
    onClick(cmdstop2_, [this] {
        showWindow("frmkiesbasis");
        hideWindow(this);
    });
}

void LosseFiguurtjes::activation()
{
    herstel();
    cmdstop1_->hide();
    cmdnieuw_->hide();
    // The figures are gone and the car with them, so the count in progress
    // is over: let the child start a new one. Without this, a window left or
    // reactivated in the middle of a count keeps its chosen number disabled
    // and offers no way on (and, with the stop still two-stage, no way out).
    enableGetalknoppen();
}

// This clears only the play area: the figures, the verdict label (made empty and orange again) and
// the answer card picture. Buttons are left as they are.
void LosseFiguurtjes::herstel()
{
    for (QLabel* figuur : imgwaarde_)
        figuur->hide();
    lblcijfer_->setText(QString());
    Declared<QLabel>(lblcijfer_).background(oranje);
    for (QLabel* kaart : imgcijfer_)
        kaart->hide();
}

void LosseFiguurtjes::toonknoppentot(int n)
{
    for (int k = 1; k <= 10; ++k)
        cmdbeeld_[k]->setVisible(k <= n);
}

void LosseFiguurtjes::verbergantwoordknoppen()
{
    for (int k = 1; k <= 10; ++k)
        cmdbeeld_[k]->hide();
}

void LosseFiguurtjes::verberggetalknoppen()
{
    for (int n = eersteGetalknop; n <= laatsteGetalknop; ++n)
        cmdstart_[n]->hide();
}

void LosseFiguurtjes::toongetalknoppen()
{
    for (int n = eersteGetalknop; n <= laatsteGetalknop; ++n)
        cmdstart_[n]->show();
}

void LosseFiguurtjes::enableGetalknoppen()
{
    for (int n = eersteGetalknop; n <= laatsteGetalknop; ++n)
        cmdstart_[n]->setEnabled(true);
}

void LosseFiguurtjes::kiesGetal(int n)
{
    // A verdict given to an earlier count (answered after the car had cleared
    // it) must not stand beside the new one, nor its number image stay under
    // the next right answer's.
    herstel();
    toonknoppentot(n);
    // All level buttons hide and then the chosen one comes back, so only the level being counted
    // shows.
    verberggetalknoppen();
    cmdstart_[n]->show();
    cmdnieuw_->show();
    cmdstop1_->show();
    // The count decides the figures: a count of 4 shows imgwaarde_ 0 to 3 at the first four
    // scatter places. It must not exceed ten.
    oplossing_ = std::int16_t(totaan(n));
    for (int i = 0; i < oplossing_; ++i)
        imgwaarde_[i]->show();
    // The chosen level stays disabled until the car, the first stop or an activation enables it
    // again.
    cmdstart_[n]->setEnabled(false);
}

void LosseFiguurtjes::antwoord(int k)
{
    // A right answer writes the number, shows card k - 1 and colours the label; a wrong one writes
    // fout. Either way the cards go, so each count takes one answer.
    if (oplossing_ == k) {
        lblcijfer_->setText(tekst(k));
        imgcijfer_[k - 1]->show();
        Declared<QLabel>(lblcijfer_).background(kleurjuist);
    } else {
        Declared<QLabel>(lblcijfer_).background(kleurfout);
        lblcijfer_->setText(QStringLiteral("fout"));
    }
    verbergantwoordknoppen();
}

void registerLosse(Registry& r)
{
    r.add("frmlosse", [] { return new LosseFiguurtjes; });
}

} // namespace rekenbord
