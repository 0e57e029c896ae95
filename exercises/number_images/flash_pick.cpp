/*
 * Builds the flash-and-pick window from a FlashDesign and runs its rounds. A level button disables
 * the other level buttons and starts that level's pause timer; its own button stays enabled, and
 * that is how levelOpen finds the chosen level. When the pause fires, flash shows a number and
 * starts tmruit. Each tmruit tick clears the spot and shows the answer buttons up to the open
 * level, until an answer stops the timer. The car of the open level starts a new round, and the
 * two stops first reset the window and then leave it.
 */
#include "exercises/number_images/flash_pick.h"

#include <QByteArray>
#include <QGroupBox>

#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"
#include "exercises/number_images/frmgetalbeeld.h"
#include "exercises/number_images/frmgetalbeeld2.h"
#include "exercises/number_images/frmgetalbeeldcijfer.h"

namespace rekenbord {

namespace {

// Picture names are a stem, a space and the number: numbered("getalkaart", 3) gives "getalkaart
// 3".
QByteArray numbered(const char* picture, int k) { return QByteArray(picture) + ' ' + QByteArray::number(k); }

constexpr Bgr grey = 0x808080;
constexpr Bgr lightOrange = 0x80C0FF;
constexpr Bgr carGreen = 0x80FF80;

const QString stopTip = QStringLiteral("stop !");

} // namespace

FlashPick::FlashPick(const FlashDesign& design)
    : Window({design.name, design.caption, Border::Sizable, 11880, 7920, 0xC9C9C9}), d_(design)
{
    const Bgr defaultText = bgrOf(buttonText());

    // Answer buttons 1 to 5 form the top row and 6 to 10 the bottom row, 1680 apart: k = 7 lands
    // at left 600 + 1680 × 1 = 2280, top 6600.
    for (int k = 1; k <= 10; ++k) {
        const Twips place = k <= 5 ? Twips{600 + 1680 * (k - 1), 360, 1575, 735}
                                   : Twips{600 + 1680 * (k - 6), 6600, 1575, 735};
        const bool digits = d_.answers == FlashDesign::Answers::Digits;
        auto b = button(QStringLiteral("cmdbeeld%1").arg(k), place, digits ? tekst(k) : QString()).hidden();
        if (digits)
            b.font("Arial", 36, Bold).face(lightOrange);
        else
            b.picture(numbered("getalkaart", k).constData()).face(wit);
        cmdbeeld_[std::size_t(k - 1)] = b;
    }

    QGroupBox* frame = captionFrame("Frame1", {9120, 0, 2655, 7815}, QStringLiteral("opdracht"))
                           .background(0x808000).textColour(wit);

    // In the frame, the buttons before everything else; the cars and the stop
    // pair each share one spot.
    cmdstop1_ = button("cmdstop1", {1440, 6840, 1095, 855}, {}, frame).picture("stopbord").face(0x8080FF).tip(stopTip);
    // carsFrontToBack must hold each level from 5 to 10 once. Each entry fills cmdnieuw_ at n - 5,
    // and car(n) reads that slot back for every level in the click wiring below.
    for (int n : d_.carsFrontToBack) {
        const QString tip = n == 10 ? QStringLiteral(" 10") : tekst(n);
        cmdnieuw_[std::size_t(n - lowest)] = button(QStringLiteral("cmdnieuw%1").arg(n), {240, 6840, 1095, 855}, {}, frame)
                                                 .picture("groeneauto").face(carGreen).tip(tip);
    }
    if (d_.idleCar) // seen on the car spot whenever no level's car is; it does nothing
        button("cmdnieuw", {240, 6840, 1095, 855}, {}, frame).picture("groeneauto").face(carGreen).tip(QStringLiteral("nieuw"));
    // The second stop is kept only locally, because its one job, leaving for frmkiesbasis, is
    // wired at the end of the constructor.
    QPushButton* cmdstop2 = button("cmdstop2", {1440, 6840, 1095, 855}, {}, frame).picture("stopbord").face(0x000080).tip(stopTip);
    // Level buttons stack down the frame 840 apart: level 5 sits at top 1320 and level 10 at 1320
    // + 840 × 5 = 5520.
    for (int n = lowest; n <= highest; ++n)
        cmdstart_[std::size_t(n - lowest)] = button(QStringLiteral("cmdstart%1").arg(n), {600, 1320 + 840 * (n - 5), 1575, 735}, {}, frame)
                                                 .picture(numbered("getalkaart", n).constData()).face(wit);
    image("Image5", {600, 6480, 345, 225}, "pijl klein", frame);
    image("Image4", {1800, 6480, 345, 225}, "pijl klein", frame);
    shape("Shape7", {240, 6360, 2295, 375}, Shape::Rectangle, frame).fill(bgrOf(windowBackground())).border(bgrOf(windowText()));
    image("Image1", {840, 720, 975, 555}, "pijl breed", frame);
    label("lblkies", {600, 240, 1455, 495}, QStringLiteral("tot aan "), frame)
        .textColour(wit).background(0xFF8080).font("Arial", 14.25).align(Qt::AlignHCenter | Qt::AlignTop);
    image("Image2", {600, 6480, 345, 225}, "pijl klein", frame);
    image("Image3", {1800, 6480, 345, 225}, "pijl klein", frame);

    // On the window, behind the buttons and the frame.
    image("Image6", {d_.logoLeft, 7320, 480, 420}, "weblogo").tip(makerWebAddress());
    // Only the Digit spot creates lblcif_, so showOnSpot and clearSpot tell the two spots apart by
    // whether it is null.
    if (d_.spot == FlashDesign::Spot::Digit) {
        lblcif_ = label("lblcif", {2520, 2880, 3975, 1575})
                      .font("Arial", 72).align(Qt::AlignHCenter | Qt::AlignTop).textColour(defaultText).background(lightOrange);
    } else {
        for (int k = 10; k >= 1; --k)
            imgbeeld_[std::size_t(k - 1)] = image(QStringLiteral("imgbeeld%1").arg(k), {1680, 2280, 6000, 3000},
                                                  numbered("getalbeeld", k).constData()).hidden();
    }
    lblmemocijfer_ = label("lblmemocijfer", {720, 5400, 495, 375})
                         .font("MS Sans Serif", 12).align(Qt::AlignHCenter | Qt::AlignTop).textColour(defaultText).hidden();
    const Twips feedback[4] = {{600, 2280, 975, 735}, {600, 4560, 975, 735}, {7800, 2280, 975, 735}, {7800, 4560, 975, 735}};
    for (int i = 3; i >= 0; --i)
        lblcijfer_[std::size_t(i)] = label(indexed("lblcijfer", i), feedback[i])
                                         .background(0xE0E0E0).font("Arial", 26.25).align(Qt::AlignHCenter | Qt::AlignTop)
                                         .textColour(defaultText).hidden();
    const Bgr border = bgrOf(windowText());
    shape("Shape1", {480, 1680, 8535, 4215}).fill(lightOrange).border(border);
    shape("Shape4", {480, 120, 8535, 1215}).fill(grey).border(grey);
    shape("Shape2", {480, 1440, 8535, 135}).fill(rood).border(border);
    shape("Shape3", {480, 6000, 8535, 135}).fill(rood).border(border);
    shape("Shape5", {480, 6240, 8535, 1215}).fill(grey).border(grey);
    shape("Shape6", {480, 7680, 8535, 135}).fill(rood).border(border);
    shape("Shape8", {0, 0, 375, 7815}).fill(rood).border(border);

    // There is one pause timer per level at 1000 ms, so a flash comes a second after a level or
    // car click; tmruit's 1750 ms sets how long the flash stays.
    for (int n = lowest; n <= highest; ++n)
        tmraan_[std::size_t(n - lowest)] = timer(QStringLiteral("tmraan%1").arg(n), 1000);
    tmruit_ = timer("tmruit", 1750);

    QList<QWidget*> order;
    for (const QString& name : d_.focus)
        order << findChild<QWidget*>(name);
    focusOrder(order);

    for (int n = lowest; n <= highest; ++n) {
        onClick(levelButton(n), [this, n] { levelClicked(n); });
        connect(pause(n), &QTimer::timeout, this, [this, n] { flash(n); });
        onClick(car(n), [this, n] { carClicked(n); });
    }
    connect(tmruit_, &QTimer::timeout, this, [this] { flashOver(); });
    for (int k = 1; k <= 10; ++k)
        onClick(cmdbeeld_[std::size_t(k - 1)], [this, k] { answered(k); });
    onClick(cmdstop1_, [this] { firstStop(); });
    onClick(cmdstop2, [this] {
        showWindow("frmkiesbasis");
        hideWindow(this);
    });
}

void FlashPick::load()
{
    if (d_.centreOnLoad)
        centreer();
}

// The chosen level is the level button left enabled; the frame around it is
// never disabled, so only the button's own state counts.
bool FlashPick::levelOpen(int n) const { return levelButton(n)->isEnabledTo(this); }

void FlashPick::levelClicked(int n)
{
    // Disabling every level button and then re-enabling the chosen one leaves exactly one enabled.
    // In the reverse order the chosen level would end up disabled and levelOpen would find none.
    blokkeergetalknoppen();
    pause(n)->start();
    levelButton(n)->setEnabled(true);
    cmdstop1_->show();
    // With carWithEveryLevel false, only level 10 shows its car at once; the other cars appear
    // after the first answer, through naantwoord.
    if (d_.carWithEveryLevel || n == highest)
        car(n)->show();
}

void FlashPick::flash(int n)
{
    const int drawn = totaan(n);
    flitsgetal_ = qint16(drawn);
    // The flash is all the child may see: the picture of the last answer, or
    // of a flash the car brought in between, would lie in front of a lower one.
    clearSpot();
    showOnSpot(drawn);
    tmruit_->start();
    // Stopping the pause makes each level or car click bring exactly one flash.
    pause(n)->stop();
    // The key label holds the answer; the answer buttons are judged against
    // what it reads back.
    lblmemocijfer_->setText(tekst(drawn));
    oplossing_ = qint16(leesGetal(lblmemocijfer_->text()).value_or(TypedNumber{}).value);
}

// Ticks on until an answer: each tick takes the flash away and brings up the
// answer buttons of the chosen level (the highest open one).
void FlashPick::flashOver()
{
    // With one level open, this shows buttons 1 up to that level. After firstStop re-enables all
    // six while tmruit still runs, the upward loop ends with toonknoppentot(10), which shows all
    // ten buttons.
    clearSpot();
    for (int n = lowest; n <= highest; ++n)
        if (levelOpen(n))
            toonknoppentot(n);
}

void FlashPick::answered(int k)
{
    naantwoord();
    const bool right = oplossing_ == k;
    for (QLabel* l : lblcijfer_) {
        l->show();
        Declared<QLabel>(l).background(right ? kleurjuist : kleurfout);
        l->setText(right ? tekst(k) : QStringLiteral("fout"));
    }
    // Stopping tmruit keeps flashOver from clearing the chosen picture or bringing the answer
    // buttons back.
    tmruit_->stop();
    showOnSpot(k); // what the child chose, right or wrong
}

void FlashPick::carClicked(int n)
{
    // Re-enabling the level keeps it open, so flashOver and naantwoord still find it in the new
    // round.
    wisoefening();
    pause(n)->start();
    levelButton(n)->setEnabled(true);
    clearSpot(); // the spot stays empty during the pause
}

void FlashPick::firstStop()
{
    // Timers run on: a pending flash still comes.
    vrijgetalknoppen();
    cmdstop1_->hide();
    clearSpot();
    verbergantwoordknoppen();
    verbergautos();
    for (QLabel* l : lblcijfer_)
        l->hide();
}

void FlashPick::showOnSpot(int k)
{
    if (lblcif_)
        lblcif_->setText(tekst(k));
    else
        imgbeeld_[std::size_t(k - 1)]->show();
}

void FlashPick::clearSpot()
{
    if (lblcif_)
        lblcif_->clear();
    else
        for (QLabel* img : imgbeeld_)
            img->hide();
}

void FlashPick::toonknoppentot(int n)
{
    // n = 7 shows buttons 1 to 7 and hides 8 to 10.
    for (int k = 1; k <= 10; ++k)
        cmdbeeld_[std::size_t(k - 1)]->setVisible(k <= n);
}

void FlashPick::verbergantwoordknoppen()
{
    for (QPushButton* b : cmdbeeld_)
        b->hide();
}

void FlashPick::blokkeergetalknoppen()
{
    // Only designs with levelHidesVerdict clear an earlier verdict here; the others keep it until
    // a car click or the first stop.
    if (d_.levelHidesVerdict)
        for (QLabel* l : lblcijfer_)
            l->hide();
    for (QPushButton* b : cmdstart_)
        b->setEnabled(false);
}

void FlashPick::vrijgetalknoppen()
{
    for (QPushButton* b : cmdstart_)
        b->setEnabled(true);
}

void FlashPick::verbergautos()
{
    for (QPushButton* b : cmdnieuw_)
        b->hide();
}

void FlashPick::naantwoord()
{
    verbergantwoordknoppen();
    // Each open level hides all cars and shows its own, so if several levels are open, only the
    // highest one's car is left.
    for (int n = lowest; n <= highest; ++n) {
        if (levelOpen(n)) {
            verbergautos();
            car(n)->show();
        }
    }
}

void FlashPick::wisoefening()
{
    verbergantwoordknoppen();
    // Unlike firstStop, this also empties the verdict labels and the key label.
    for (QLabel* l : lblcijfer_) {
        l->hide();
        l->clear();
    }
    lblmemocijfer_->clear();
}

void registerFlashAndPick(Registry& r)
{
    // The factory keeps a pointer to each function-local static design, which lives until the
    // program ends, as FlashPick's reference needs.
    for (const FlashDesign* d : {&frmgetalbeeld(), &frmgetalbeeld2(), &frmgetalbeeldcijfer()})
        r.add(QString::fromLatin1(d->name), [d] { return new FlashPick(*d); });
}

} // namespace rekenbord
