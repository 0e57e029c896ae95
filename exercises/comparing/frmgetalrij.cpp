/*
 * Builds two task frames, each with eleven number buttons, three number labels between dolls and a
 * result box. A start button draws a number, keeps three neighbouring values in the members and
 * shows its frame alone through toonTaak, with "?" in the asked place. Load and each activation
 * hide both frames again. A number button writes its number into the asked place of both tasks,
 * and oordeel fills each result box.
 */
#include "exercises/comparing/frmgetalrij.h"

#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/widgets.h"

namespace rekenbord {

namespace {

constexpr Bgr grijs = 0x808080;
constexpr Bgr donkeroranje = 0x0040C0;
constexpr Bgr donkergroen = 0x006A00;


// The value a number label shows; a label never holds anything but a number
// the window wrote, so anything else counts as no number at all.
std::optional<long long> getalIn(const QLabel* l)
{
    const auto n = leesGetal(l->text());
    // A text leesGetal cannot read, or one it flags as too large, gives nullopt, which compares
    // unequal to every answer in tel and so is judged wrong.
    if (!n || n->tooLarge)
        return std::nullopt;
    return n->value;
}

} // namespace

Getalrij::Getalrij()
    : Window({"frmgetalrij", QStringLiteral("juist voor, net na , tussen"), Border::Sizable, 11880, 7935, 0xB77B00})
{
    const Bgr lijnkleur = bgrOf(windowText());

    // Front to back: the bottom bar's buttons, the logo, the task frames, the bar.
    QPushButton* cmdstart = button("cmdstart", {1920, 6960, 1335, 735}).picture("raket").face(0xC000C0);
    QPushButton* cmdstop = button("cmdstop", {4560, 6960, 1335, 735}).picture("stopbord").face(0x000080)
                               .tip(QStringLiteral("STOP"));
    QPushButton* cmdstart2 = button("cmdstart2", {7200, 6960, 1335, 735}).picture("raket").face(0xFF80FF);
    image(indexed("Image2", 2), {11280, 7320, 480, 420}, "weblogo").tip(makerWebAddress());

    // Frame k holds cmdtel(11k) .. cmdtel(11k + 10), labelled 10k .. 10k + 10. The index i passed
    // to tel equals the shown number in frame 0 and is one more in frame 1: the button "14" has j
    // = 4 and i = 15.
    for (int k = 0; k < 2; ++k) {
        QWidget* f = frame(indexed("Frame1", k), {600, k == 0 ? 120 : 3360, 10815, 2895}).background(grijs).hidden();
        frame1_[size_t(k)] = f;

        for (int j = 0; j <= 10; ++j) {
            const int i = 11 * k + j;
            QPushButton* knop = button(indexed("cmdtel", i), {600 + 480 * j, 2160, 495, 495}, tekst(10 * k + j), f);
            onClick(knop, [this, i] { tel(i); });
        }
        lblmemo1_[size_t(k)] = label(indexed("lblmemo1", k), {6840, 240, 3855, 2415}, {}, f)
                                   .align(Qt::AlignHCenter | Qt::AlignTop);
        schrijf(lblmemo1_[size_t(k)], {}, zwart, 12, wit);

        // Number label plaats of frame k is lbltel(3k + plaats); task 1 asks place 1, the middle,
        // and task 2 asks place 3, the first label of frame 1.
        auto getal = [&](int plaats, int left) {
            QLabel* l = label(indexed("lbltel", 3 * k + plaats), {left, 240, 735, 615}, {}, f)
                            .background(donkeroranje).textColour(wit).font("MS Sans Serif", 24)
                            .align(Qt::AlignHCenter | Qt::AlignTop);
            lbltel_[size_t(3 * k + plaats)] = l;
        };
        // Each number lies in front of the doll to its left, but the third
        // doll of task 1 lies in front of its number.
        getal(0, 1440);
        image(indexed("imgpop1", k), {600, 480, 1185, 1290}, "pop 0", f);
        getal(1, 3720);
        image(indexed("Image1", k), {2760, 480, 1230, 1320}, "pop 1", f);
        if (k == 0) {
            image(indexed("Image2", k), {4800, 480, 1140, 1275}, "pop 5", f);
            getal(2, 5760);
        } else {
            getal(2, 5760);
            image(indexed("Image2", k), {4800, 480, 1140, 1275}, "pop 5", f);
        }
        line(indexed("Line1", k), 2280, 240, 2280, 2040, f).colour(lijnkleur);
        line(indexed("Line2", k), 4560, 240, 4560, 2040, f).colour(lijnkleur);
        shape(indexed("Shape1", k), {240, 240, 6375, 1815}, Shape::Rectangle, f)
            .fill(bgrOf(windowBackground())).border(lijnkleur);
    }
    shape("Shape2", {0, 6720, 11895, 1215}).fill(grijs).border(grijs);

    onClick(cmdstart, [this] { startTaak1(); });
    onClick(cmdstart2, [this] { startTaak2(); });
    // The frames are left as they are; begin hides them when this window is loaded or activated
    // again.
    onClick(cmdstop, [this] {
        showWindow("frmkiesbasis");
        hideWindow(this);
    });
}

void Getalrij::begin()
{
    centreer();
    frame1_[0]->hide();
    frame1_[1]->hide();
}

void Getalrij::schrijf(QLabel* memo, const QString& text, Bgr tekstkleur, double punten, Bgr achtergrond)
{
    memo->setText(text);
    Declared<QLabel>(memo).textColour(tekstkleur).font("MS Sans Serif", punten).background(achtergrond);
}

void Getalrij::startTaak1()
{
    reseed();
    // The three numbers follow on: a draw of 4 shows 4 ? 6, and the answer is 5.
    voor1_ = std::int16_t(trekgetal(9));
    midden1_ = std::int16_t(voor1_ + 1);
    na1_ = std::int16_t(voor1_ + 2);
    toonTaak(0, 1, voor1_, na1_);
}

void Getalrij::startTaak2()
{
    reseed();
    // The asked number comes before the two shown: a draw of 3 gives midden 13, the row ? 13 14
    // and the answer 12, which the button labelled 12 (i = 13) writes through tekst(i - 1).
    midden2_ = std::int16_t(trekgetal(9) + 10);
    voor2_ = std::int16_t(midden2_ - 1);
    na2_ = std::int16_t(midden2_ + 1);
    toonTaak(1, 3, midden2_, na2_);
}

void Getalrij::toonTaak(int k, int vraag, int eerste, int tweede)
{
    frame1_[size_t(k)]->show();
    frame1_[size_t(1 - k)]->hide();
    // The two given numbers fill, in order, the two places other than vraag.
    const int gegeven[] = {eerste, tweede};
    int volgende = 0;
    for (int plaats = 3 * k; plaats < 3 * k + 3; ++plaats)
        if (plaats != vraag)
            lbltel_[size_t(plaats)]->setText(tekst(gegeven[volgende++]));
    lbltel_[size_t(vraag)]->setText(QStringLiteral("?"));
    Declared<QLabel>(lbltel_[size_t(vraag)]).background(donkergroen);
    schrijf(lblmemo1_[size_t(k)], {}, zwart, 12, wit);
}

void Getalrij::tel(int i)
{
    // Both tasks are written and judged; the frame not on screen is written
    // afresh by its own start button before it shows again.
    lbltel_[1]->setText(tekst(i));
    oordeel(lblmemo1_[0], getalIn(lbltel_[1]) == midden1_,
            tekst(voor1_) + " ligt juist voor " + tekst(midden1_) + regel
                + tekst(midden1_) + " ligt juist voor " + tekst(na1_) + regel + regel
                + tekst(midden1_) + " ligt net na " + tekst(voor1_) + regel
                + tekst(na1_) + " ligt net na " + tekst(midden1_) + regel + regel
                + tekst(midden1_) + " ligt tussen " + tekst(voor1_) + " en " + tekst(na1_));

    // Frame 1's buttons pass an index one above their label, hence i - 1.
    lbltel_[3]->setText(tekst(i - 1));
    oordeel(lblmemo1_[1], getalIn(lbltel_[3]) == voor2_,
            " juist voor " + tekst(midden2_) + " ligt " + tekst(voor2_) + regel
                + " juist voor " + tekst(na2_) + " ligt " + tekst(midden2_) + regel + regel
                + " juist na " + tekst(voor2_) + " ligt " + tekst(midden2_) + regel
                + " juist na " + tekst(midden2_) + " ligt " + tekst(na2_) + regel + regel
                + " tussen " + tekst(voor2_) + " en " + tekst(na2_) + " ligt " + tekst(midden2_));
}

void Getalrij::oordeel(QLabel* memo, bool juist, const QString& zinnen)
{
    // A wrong answer replaces the sentences with a blank line and a large "fout" in white on red;
    // the next click rewrites the box either way.
    if (juist)
        schrijf(memo, zinnen, zwart, 12, wit);
    else
        schrijf(memo, regel + "fout", wit, 24, rood);
}

void registerGetalrij(Registry& r)
{
    r.add("frmgetalrij", [] { return new Getalrij; });
}

} // namespace rekenbord
