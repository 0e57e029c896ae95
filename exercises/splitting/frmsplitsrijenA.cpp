/*
 * Teaches the splittings of a chosen number N one at a time: a number button (kiesGetal) sets N,
 * colours the balls as N's number image and shows the step buttons 0 to N with only step 0
 * clickable. Each step k (stap) writes k and N − k into the scheme under N, stores that pair in
 * links_ and rechts_, and lists every splitting so far in the memo. Steps must be clicked in
 * order, because each one unlocks only the next. herstel empties the scheme on load, on every
 * activation and before leaving.
 */
#include "exercises/splitting/frmsplitsrijenA.h"

#include <QStringList>

#include "common/getalbeeld.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "exercises/splitting/splitting.h"

namespace rekenbord {

namespace {

using namespace splitsen;

constexpr Bgr blauwgroen = 0x808000;


// The step buttons stand in rows of three; the last row keeps its middle
// cell empty.
Twips stapknop(int k)
{
    constexpr int breed = 1095, hoog = 675;
    if (k == 9)
        return {4440, 6360, breed, hoog};
    if (k == 10)
        return {6840, 6360, breed, hoog};
    return {4440 + 1200 * (k % 3), 3840 + 840 * (k / 3), breed, hoog};
}

// 0 stands alone above; 1–5 fill one row and 6–10 the next, so n = 7 sits at (840, 3600).
Twips getalknop(int n)
{
    constexpr int breed = 615, hoog = 495;
    if (n == 0)
        return {120, 2400, breed, hoog};
    if (n <= 5)
        return {120 + 720 * (n - 1), 3000, breed, hoog};
    return {120 + 720 * (n - 6), 3600, breed, hoog};
}

} // namespace

SplitsrijenA::SplitsrijenA()
    : Window({"frmsplitsrijenA", QStringLiteral("splitsing memoriseren"), Border::Sizable, 11880, 7800,
              bgrOf(buttonFace())})
{
    for (int k = 0; k < stappen; ++k)
        cmdstart_[k] = button(indexed("cmdstart", k), stapknop(k)).picture("raket").face(0xC000C0);
    std::array<QPushButton*, stappen> cmdgetal{};
    for (int n = 0; n < stappen; ++n)
        cmdgetal[n] = button(indexed("cmdgetal", n), getalknop(n), tekst(n)).face(oranje).font("MS Sans Serif", 13.5, Bold);
    QPushButton* cmdstop = button("cmdstop", {120, 6600, 1575, 915}).picture("stopbord").face(0x000080).tip("stop !");

    label("Label1", {4800, 7200, 2535, 615}, QStringLiteral("klik en splits"))
        .align(Qt::AlignHCenter | Qt::AlignTop).font("MS Sans Serif", 18).background(lichtgroen);
    label("lblkies", {600, 4680, 2535, 615}, QStringLiteral("kies en klik"))
        .align(Qt::AlignHCenter | Qt::AlignTop).font("MS Sans Serif", 18).background(lichtgeel);

    // Builds one box of the split scheme and returns the plain label pointer, so it can be stored
    // in a member.
    auto schemavak = [this](const char* name, Twips place, double points) {
        return label(name, place).align(Qt::AlignHCenter | Qt::AlignTop).font("Arial", points)
            .textColour(wit).background(blauwgroen).singleBorder().get();
    };
    lblsplits2_ = schemavak("lblsplits2", {6240, 2760, 975, 735}, 24);
    lblsplits1_ = schemavak("lblsplits1", {4560, 2760, 975, 735}, 24);
    lblstartgetal_ = schemavak("lblstartgetal", {5400, 1440, 975, 735}, 26.25);
    // The two lines lead from the start number down to the two parts.
    line("Line8", 5760, 1680, 5040, 2760).colour(wit).width(6);
    line("Line7", 6000, 1680, 6720, 2760).colour(wit).width(6);

    image("Image2", {11280, 7320, 480, 420}, "weblogo");
    label("lblgetal", {4680, 120, 2175, 735}).font("Arial", 36).align(Qt::AlignHCenter | Qt::AlignTop).background(oranje);
    const Bgr omlijning = bgrOf(windowText());
    shape("Shape5", {3960, 0, 4455, 975}).fill(oranje).border(omlijning);

    // Ball 0 is never seen; it only fills out the array.
    shpbol_[0] = &shape(indexed("shpbol", 0), splitsen::bolPlaats(0), Shape::Circle).border(omlijning);
    shpbol_[0]->hide();
    for (int j = 1; j < stappen; ++j)
        shpbol_[j] = &shape(indexed("shpbol", j), splitsen::bolPlaats(j), Shape::Circle).fill(grijs).border(omlijning);

    lblmemo_ = label(indexed("lblmemo", 0), {8760, 960, 2895, 6135})
                   .align(Qt::AlignHCenter | Qt::AlignTop).font("Arial", 21.75).background(oranje);
    shape("Shape1", {360, 600, 3135, 1215}).fill(lichtgeel).border(omlijning);
    shape("Shape3", {3960, 480, 4455, 7815}).fill(lichtgroen).border(omlijning);
    shape("Shape4", {8520, 0, 3375, 7815}).fill(oranje).border(omlijning);
    shape("Shape2", {0, 0, 3855, 7815}).fill(lichtgeel).border(omlijning);

    for (int n = 0; n < stappen; ++n)
        onClick(cmdgetal[n], [this, n] { kiesGetal(n); });
    for (int k = 0; k < stappen; ++k)
        onClick(cmdstart_[k], [this, k] { stap(k); });
    onClick(cmdstop, [this] { terugnaarbord(); });
}

void SplitsrijenA::load()
{
    centreer();
    herstel();
}

void SplitsrijenA::activation()
{
    centreer();
    herstel();
}

// Ball j shows place j − 1 of the number image, which is why the loop starts at ball 1.
void SplitsrijenA::kleurBallen(int n)
{
    for (int j = 1; j < stappen; ++j)
        shpbol_[j]->fill(getalbeeld::filled(n, j - 1) ? groen : grijs);
}

void SplitsrijenA::kiesGetal(int n)
{
    kleurBallen(n);
    getal_ = n;
    lblstartgetal_->setText(tekst(n));
    lblsplits1_->clear();
    lblsplits2_->clear();
    for (QPushButton* b : cmdstart_)
        b->hide();
    // Only steps 0 to N exist for N, and a new choice starts again at step 0.
    for (int k = 0; k <= n; ++k) {
        cmdstart_[k]->show();
        cmdstart_[k]->setEnabled(k == 0);
    }
    lblmemo_->clear();
}

void SplitsrijenA::stap(int k)
{
    stap_ = k;
    lblsplits1_->setText(tekst(k));
    // Kept per step, so that the memo can list every splitting up to k. Because steps run in order
    // from 0, entries 0 to k always belong to the current N.
    links_[k] = k;
    rechts_[k] = getal_ - k;

    // Worked example: with N = 4 and k = 1 the memo reads "4 = 0 + 4" then "4 = 1 + 3".
    QStringList regels;
    for (int j = 0; j <= k; ++j)
        regels << tekst(getal_) + QStringLiteral(" = ") + tekst(links_[j]) + QStringLiteral(" + ") + tekst(rechts_[j]);
    lblmemo_->setText(regels.join(regel));

    // Only the next step may be clicked. After the last step of N the next
    // button is one that N does not show, so none stays clickable.
    for (int j = 0; j <= k; ++j)
        cmdstart_[j]->setEnabled(false);
    // The guard keeps the last step from indexing past the array.
    if (k + 1 < stappen)
        cmdstart_[k + 1]->setEnabled(true);

    lblsplits2_->setText(tekst(getal_ - k));
}

void SplitsrijenA::herstel()
{
    for (QPushButton* b : cmdstart_)
        b->hide();
    lblstartgetal_->clear();
    lblsplits1_->clear();
    lblsplits2_->clear();
    lblmemo_->clear();
    // Every visit starts empty: green balls without their number would show
    // a number the child did not choose this time.
    kleurBallen(0);
}

void SplitsrijenA::terugnaarbord()
{
    herstel();
    showWindow("frmkiesbasis");
    hideWindow(this);
}

void registerSplitsrijenA(Registry& r)
{
    r.add("frmsplitsrijenA", [] { return new SplitsrijenA; });
}

} // namespace rekenbord
