/*
 * Runs the window where the child gives a number its content. An answer card chooses a number, and
 * each stroke on the gong adds figures to the play area and blocks to the number row. The gong is
 * ten pictures on one spot: stroke k hides picture k and shows picture k + 1, so aantalslagen_
 * holds the number of strokes so far. The first stroke swaps the cards, car and stops for the
 * check button. The check compares the strokes with the chosen number; the car and the two-step
 * stop reset the window.
 */
#include "exercises/number_images/frmlosse2.h"

#include <QGroupBox>

#include "common/maker.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

// Where each figure of the loose picture stands; figure i is the (i + 1)-th unit.
constexpr QPoint figuurPlaats[10] = {
    {6000, 2040}, {7200, 2520}, {7440, 5280}, {5160, 2160}, {3960, 4080},
    {4200, 5160}, {4440, 2160}, {7800, 3480}, {8400, 4080}, {3960, 3120},
};

constexpr Bgr oranje = 0x0080FF; // the number label before the check

const QString lesTekst = QStringLiteral(
    "\r\n kies een \r\n getalkaart \r\n klik evenveel \r\n keer op de gong\r\n klik dan op de auto \r\n als controle. ");

QByteArray naam(const char* stam, int k) { return QByteArray(stam) + ' ' + QByteArray::number(k); }

// Only the palette's Window colour changes; the label's other colours stay.
void achtergrond(QLabel* label, Bgr c)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour(c));
    label->setPalette(p);
}

// Shows or hides every widget in any range of widget pointers, such as the arrays below.
template <class Controls>
void zichtbaar(const Controls& controls, bool on)
{
    for (QWidget* c : controls)
        c->setVisible(on);
}

} // namespace

Losse2::Losse2()
    : Window({"frmlosse2", QStringLiteral("Getalbeeld inhoud geven"), Border::Sizable, 11880, 7935, 0xD6D6D6})
{
    const QColor edge = windowText();

    // Card k = 8 lands at 600 + 1680 × 2 = 3960 on the bottom row, at top 6600.
    for (int k = 1; k <= 10; ++k) {
        const int left = 600 + 1680 * ((k - 1) % 5);
        const int top = k <= 5 ? 360 : 6600;
        cmdbeeld_[k - 1] = button(QStringLiteral("cmdbeeld%1").arg(k), {left, top, 1575, 735})
                               .picture(naam("getalkaart", k).constData())
                               .face(0xFFFFFF);
    }
    cmdnieuw_ = button("cmdnieuw", {9480, 6840, 1095, 855}).picture("groeneauto").face(0x80FF80).tip("nieuw");

    QGroupBox* frame1 = captionFrame("Frame1", {9240, 0, 2655, 7815}, QStringLiteral("opdracht"))
                            .background(0x808000)
                            .textColour(0xFFFFFF);
    lblles_ = label("lblles", {240, 1320, 2295, 3735}, {}, frame1)
                  .background(0x808000)
                  .textColour(0xFFFFFF)
                  .font("Arial", 14.25, Italic)
                  .align(Qt::AlignHCenter | Qt::AlignTop)
                  .wrap();
    cmdcontrole_ = button("cmdcontrole", {240, 5520, 2295, 735}, {}, frame1)
                       .picture("blauweauto")
                       .face(0xFFFF00)
                       .tip("CONTROLE")
                       .hidden();
    cmdstop2_ = button("cmdstop2", {1440, 6840, 1095, 855}, {}, frame1).picture("stopbord").face(0x000080).tip("stop !");
    cmdstop1_ = button("cmdstop1", {1440, 6840, 1095, 855}, {}, frame1).picture("stopbord").face(0xC0C0FF).tip("stop ?");
    image("Image2", {600, 6480, 345, 225}, "pijl klein", frame1);
    image("Image3", {1800, 6480, 345, 225}, "pijl klein", frame1);
    shape("Shape7", {240, 6360, 2295, 375}, Shape::Rectangle, frame1)
        .fill(bgrOf(windowBackground()))
        .border(bgrOf(edge));

    // One spot, the larger number in front.
    for (int i = 9; i >= 0; --i)
        imgcijfer_[i] = image(indexed("imgcijfer", i), {5400, 4440, 1500, 645}, naam("getalkaart", i + 1).constData()).hidden();
    lblcijfer_ = label("lblcijfer", {4920, 3120, 2415, 2175}, QStringLiteral("10"))
                     .background(oranje)
                     .font("Arial", 48, Bold)
                     .align(Qt::AlignHCenter | Qt::AlignTop);
    // Figure i shows figuurtje 10 - i at figuurPlaats[i].
    for (int i = 0; i < 10; ++i)
        imgwaarde_[i] = image(indexed("imgwaarde", i), {figuurPlaats[i].x(), figuurPlaats[i].y(), 480, 480},
                              naam("figuurtje", 10 - i).constData())
                            .hidden();
    // The number row: block i sits at left 600 + 880 × i and shows getalprent i + 1, so the last
    // block starts at 8520.
    for (int i = 0; i < 10; ++i)
        imgblok_[i] = image(indexed("imgblok", i), {600 + 880 * i, 1320, 405, 495}, naam("getalprent", i + 1).constData()).hidden();
    // One gong on one spot: each stroke hides the picture struck and shows the next.
    for (int k = 10; k >= 1; --k)
        imggong_[k - 1] = image(QStringLiteral("imggong%1").arg(k), {720, 2160, 2175, 3000}, "gong").hidden();
    lblklik_ = label("lblklik", {1080, 5280, 1455, 495}, QStringLiteral("klik"))
                   .background(0x0000FF)
                   .textColour(0xFFFFFF)
                   .font("Arial", 20.25)
                   .align(Qt::AlignHCenter | Qt::AlignTop)
                   .hidden();
    image("Image5", {8520, 7440, 480, 420}, "weblogo").tip(makerWebAddress());

    shape("Shape4", {480, 120, 8535, 1215}).fill(0x808080).border(0x808080);
    shape("Shape5", {480, 6360, 8535, 1215}).fill(0x808080).border(0x808080);
    shape("Shape2", {480, 1440, 8535, 135}).fill(0x0000FF).border(bgrOf(edge));
    shape("Shape3", {480, 6120, 8535, 135}).fill(0x0000FF).border(bgrOf(edge));
    shape("Shape6", {480, 7800, 8535, 135}).fill(0x0000FF).border(bgrOf(edge));
    shape("Shape8", {0, 120, 375, 7815}).fill(0x0000FF).border(bgrOf(edge));
    shape("Shape9", {480, 1800, 2655, 4095}, Shape::RoundedRectangle).fill(0xFFFFFF).border(0x0000FF, 3);
    shape("Shape1", {3240, 1800, 5775, 4095}, Shape::RoundedRectangle).fill(0x80C0FF).border(bgrOf(edge));

    QList<QWidget*> order(cmdbeeld_.begin(), cmdbeeld_.end());
    order << cmdnieuw_ << cmdcontrole_ << cmdstop2_ << cmdstop1_;
    focusOrder(order);

    for (int k = 1; k <= 10; ++k) {
        onClick(cmdbeeld_[k - 1], [this, k] { kies(k); });
        onClick(imggong_[k - 1], [this, k] { gongslag(k); });
    }
    onClick(cmdcontrole_, [this] { controle(); });
    onClick(cmdnieuw_, [this] { nieuw(); });
    onClick(cmdstop1_, [this] { stop1(); });
    onClick(cmdstop2_, [this] { stop2(); });
}

void Losse2::activation()
{
    herstel();
    verberggongs();
    lblles_->setText(lesTekst);
}

void Losse2::kies(int k)
{
    // Choosing a card, even again before any stroke, restarts the gong at its first picture.
    toongong1();
    lblcijfer_->setText(tekst(k));
    // The pictures lie on one spot with the larger number in front: without
    // this, picking a smaller number after a larger one would leave the
    // larger picture over it.
    verbergprenten();
    imgcijfer_[k - 1]->show();
    lblklik_->show();
    gekozengetal_ = k;
}

void Losse2::gongslag(int k)
{
    // Stroke k shows indexes 0 to k - 1 of both the figures and the blocks, so stroke 3 shows the
    // first three of each.
    for (int i = 0; i < k; ++i) {
        imgwaarde_[i]->show();
        imgblok_[i]->show();
    }
    imggong_[k - 1]->hide();
    // After stroke 10 no gong picture is left to click, so the count stops at ten.
    if (k < 10)
        imggong_[k]->show();
    // Only the first stroke locks the choice: from then on the check button is the only way on.
    if (k == 1) {
        nagong1();
        // The number asked makes way for the count; its picture stays.
        lblcijfer_->setText(QString());
    }
    aantalslagen_ = k;
}

void Losse2::controle()
{
    verberggongs();
    cmdnieuw_->show();
    cmdstop1_->show();
    cmdcontrole_->hide();
    if (aantalslagen_ == gekozengetal_) {
        achtergrond(lblcijfer_, kleurjuist);
        lblcijfer_->setText(tekst(aantalslagen_));
    } else {
        achtergrond(lblcijfer_, kleurfout);
        lblcijfer_->setText(QStringLiteral("fout"));
    }
}

// Besides the reset, the first stop takes back the second's place, so a half-done leave is
// cancelled.
void Losse2::nieuw()
{
    herstel();
    toonknoppentot();
    verberggongs();
    lblklik_->hide();
    verberggetallenrij();
    cmdstop2_->hide();
    cmdstop1_->show();
}

// This is the first step of leaving: the same reset as the car, but stop2 takes stop1's place so
// the next click leaves.
void Losse2::stop1()
{
    cmdstop1_->hide();
    cmdstop2_->show();
    herstel();
    toonknoppentot();
    verberggongs();
    lblklik_->hide();
    verberggetallenrij();
}

// The reset after hiding means the window is already clear when it is next shown.
void Losse2::stop2()
{
    showWindow("frmkiesbasis");
    hideWindow(this);
    verberggetallenrij();
    herstel();
    toonknoppentot();
    verberggongs();
    lblklik_->hide();
}

// The number row and the gong are not touched here; callers hide them with their own procedures.
void Losse2::herstel()
{
    zichtbaar(imgwaarde_, false);
    lblcijfer_->setText(QString());
    achtergrond(lblcijfer_, oranje);
    verbergprenten();
}

void Losse2::verbergprenten()
{
    zichtbaar(imgcijfer_, false);
}

// There is no level here, so all ten cards show.
void Losse2::toonknoppentot()
{
    zichtbaar(cmdbeeld_, true);
}

void Losse2::nagong1()
{
    zichtbaar(cmdbeeld_, false);
    cmdnieuw_->hide();
    cmdstop1_->hide();
    cmdstop2_->hide();
    // The check is the one button left after the first stroke, besides the gong itself.
    cmdcontrole_->show();
}

void Losse2::toongong1()
{
    verberggongs();
    imggong_[0]->show();
}

void Losse2::verberggongs()
{
    zichtbaar(imggong_, false);
}

void Losse2::verberggetallenrij()
{
    zichtbaar(imgblok_, false);
}

void registerLosse2(Registry& r)
{
    r.add("frmlosse2", [] { return new Losse2; });
}

} // namespace rekenbord
