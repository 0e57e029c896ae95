/*
 * Builds the splitting window that both splitting designs share. A number button shows the row of
 * split buttons a + (n - a) for that number, and each split button shows the number image with a
 * red line of bars between the two parts. The design given at registration decides four things:
 * whether a split diagram is built and filled, which part the line leaves before it, whether load
 * already resets the lesson, and whether leaving clears the screen. Split buttons, bars and number
 * images start hidden, and kiesGetal and toonSplitsing first hide what the previous choice showed.
 * Array entries that no button or image fills stay null, so the loops that walk them skip null
 * pointers.
 */
#include "exercises/image_splitting/splitsbeeld.h"

#include "common/maker.h"
#include "common/numbers.h"
#include "common/registry.h"
#include "exercises/image_splitting/frmsplitsbeeld.h"
#include "exercises/image_splitting/frmsplitsbeeldB.h"

namespace rekenbord {

namespace {

constexpr Bgr grijs = 0x808080;
constexpr Bgr blauwgroen = 0x808000;
constexpr Bgr lichtoranje = 0x80C0FF;
constexpr Bgr lichtgroen = 0x80FF80;

// The buttons of the splittings of n, for a = 0, 1, ..., n. The names are
// those of the design, letters skipped and swapped included.
constexpr const char* splitsnamen[Splitsbeeld::grootste + 1][Splitsbeeld::grootste + 1] = {
    {},
    {},
    {"cmd2", "cmd2b", "cmd2c"},
    {"cmd3a", "cmd3b", "cmd3d", "cmd3c"},
    {"cmd4a", "cmd4b", "cmd4e", "cmd4c", "cmd4d"},
    {"cmd5a", "cmd5b", "cmd5c", "cmd5d", "cmd5e", "cmd5f"},
    {"cmd6a", "cmd6b", "cmd6c", "cmd6d", "cmd6e", "cmd6f", "cmd6g"},
    {"cmd7a", "cmd7b", "cmd7c", "cmd7d", "cmd7e", "cmd7f", "cmd7g", "cmd7h"},
    {"cmd8a", "cmd8b", "cmd8c", "cmd8d", "cmd8e", "cmd8f", "cmd8g", "cmd8h", "cmd8i"},
    {"cmd9a", "cmd9b", "cmd9c", "cmd9d", "cmd9e", "cmd9f", "cmd9g", "cmd9h", "cmd9i", "cmd9k"},
    {"cmd10a", "cmd10b", "cmd10c", "cmd10d", "cmd10e", "cmd10f", "cmd10g", "cmd10h", "cmd10i", "cmd10j", "cmd10k"},
};

// The number buttons, "2" to "10"; the one of 10 carries a 1 in its name.
struct Getalknop {
    const char* name;
    int left;
};
constexpr Getalknop getalknoppen[Splitsbeeld::grootste + 1] = {
    {}, {},
    {"cmd2topplus", 1935}, {"cmd3topplus", 2550}, {"cmd4topplus", 3165},
    {"cmd5topplus", 3765}, {"cmd6topplus", 4380}, {"cmd7topplus", 4995},
    {"cmd8topplus", 5610}, {"cmd9topplus", 6240}, {"cmd1topplus", 6840},
};

// The bars of the split line, front to back. Each belongs to the line after
// k squares. The vertical bars stand in the white gaps of the number-image
// picture, not at one regular step; the bars across lie between its rows.
struct Balk {
    const char* name;
    Twips place;
    int na;
};
constexpr Balk balkenTabel[Splitsbeeld::balken] = {
    {"shp10", {7560, 1680, 135, 4215}, 10},
    {"shp2a", {1680, 1680, 135, 4215}, 0},
    {"shp9c", {6480, 3840, 1215, 135}, 9},
    {"shp9a", {7560, 1680, 135, 2295}, 9},
    {"shp9b", {6360, 3840, 135, 2055}, 9},
    {"shp7b", {5200, 3840, 135, 2055}, 7},
    {"shp7c", {5280, 3840, 1095, 135}, 7},
    {"shp5c", {4080, 3840, 1215, 135}, 5},
    {"shp5b", {4080, 3840, 135, 2055}, 5},
    {"shp3c", {2880, 3840, 1335, 135}, 3},
    {"shp3b", {2880, 3840, 135, 2055}, 3},
    {"shp7a", {6360, 1680, 135, 2295}, 7},
    {"shp5a", {5200, 1680, 135, 2295}, 5},
    {"shp3a", {4080, 1680, 135, 2295}, 3},
    {"shp1b", {1680, 3840, 1335, 135}, 1},
    {"shp1a", {2880, 1680, 135, 2295}, 1},
    {"shp8", {6360, 1680, 135, 4215}, 8},
    {"shp6", {5200, 1680, 135, 4215}, 6},
    {"shp4", {4080, 1680, 135, 4215}, 4},
    {"shp2", {2880, 1680, 135, 4215}, 2},
};

const QString lesTekst = QStringLiteral("\r\n kies een \r\n getal \r\n klik en kijk \r\n onderaan \r\n hoe het getal\r\n gesplitst kan worden . ");

// "3 + 4"; two buttons of the design carry a blank at the end.
QString splitsOpschrift(int n, int a)
{
    // With n = 7 and a = 3 this gives "3 + 4".
    QString s = tekst(a) + QStringLiteral(" + ") + tekst(n - a);
    if ((n == 3 && a == 0) || (n == 2 && a == 2))
        s += u' ';
    return s;
}

} // namespace

// Gives the number of squares the line follows. With EvenDeel and an odd n it picks whichever of a
// and n - a is even, so n = 7 gives 4 for both a = 3 and a = 4. In every other case it is a
// itself.
int Splitsbeeld::naKwadraten(SplitsbeeldDesign::Lijn lijn, int n, int a)
{
    if (lijn == SplitsbeeldDesign::Lijn::EvenDeel && n % 2 == 1)
        return a % 2 == 0 ? a : n - a;
    return a;
}

Splitsbeeld::Splitsbeeld(const SplitsbeeldDesign& d)
    : Window({d.name, QStringLiteral("SPLITSEN VAN GETALBEELDEN"), Border::Sizable, 11880, 7920, 0xD6D6D6}), d_(d)
{
    // The buttons lie in front of everything.
    for (int n = kleinste; n <= grootste; ++n) {
        for (int a = 0; a <= n; ++a) {
            // Button a of row n stands 960 twips right of button a - 1, so the row of 10 runs from
            // 720 to 10320 plus its width of 855.
            QPushButton* knop = button(QString::fromLatin1(splitsnamen[n][a]), {720 + 960 * a, 6600, 855, 495}, splitsOpschrift(n, a))
                                    .face(wit).font("Arial", 12, Bold).hidden();
            onClick(knop, [this, n, a] { toonSplitsing(n, a); });
            splitsknop_[size_t(n)][size_t(a)] = knop;
        }
    }
    // Local because after the constructor the number buttons are needed for nothing more: their
    // clicks carry n in the lambda, and the focus order is set below.
    std::array<QPushButton*, grootste + 1> getalknop{};
    for (int n = kleinste; n <= grootste; ++n) {
        const Getalknop& g = getalknoppen[n];
        getalknop[size_t(n)] = button(QString::fromLatin1(g.name), {g.left, 600, 495, 495}, tekst(n))
                                   .face(lichtgroen).font("MS Sans Serif", 9.75, Bold);
        onClick(getalknop[size_t(n)], [this, n] { kiesGetal(n); });
    }
    QPushButton* cmdstop2 = button("cmdstop2", {9840, d.stopTop, 1095, 855}).picture("stopbord").face(0x000080).tip(QStringLiteral("stop !"));

    if (d.splitsschema) {
        // Only the diagram design builds these three labels, and they stay null otherwise. So
        // every later use checks splitsschema before it touches them.
        auto schemavak = [this](const char* name, Twips place, double points) {
            return label(name, place).align(Qt::AlignHCenter | Qt::AlignTop).font("Arial", points)
                .textColour(wit).background(blauwgroen).singleBorder().get();
        };
        lblstartgetal_ = schemavak("lblstartgetal", {9960, 2880, 975, 735}, 26.25);
        lblsplits1_ = schemavak("lblsplits1", {9120, 4200, 975, 735}, 24);
        lblsplits2_ = schemavak("lblsplits2", {10800, 4200, 975, 735}, 24);
        line("Line2", 10560, 3120, 11280, 4200).colour(wit).width(6);
        line("Line1", 10320, 3120, 9600, 4200).colour(wit).width(6);
    }
    image("Image1", {11160, 5400, 480, 420}, "weblogo").tip(makerWebAddress());
    lblles_ = label("lblles", {9120, 120, 2655, d.lesHoogte}).background(blauwgroen).textColour(wit)
                  .font("Arial", 14.25, Italic).align(Qt::AlignHCenter | Qt::AlignTop).wrap();

    for (int i = 0; i < balken; ++i) {
        const Balk& b = balkenTabel[i];
        // balkNa_ keeps, at the same index as balk_, the square count each bar belongs to. For one
        // count the line can be a single full-height bar or several pieces.
        balk_[size_t(i)] = &shape(QString::fromLatin1(b.name), b.place).fill(rood);
        balk_[size_t(i)]->hide();
        balkNa_[size_t(i)] = b.na;
    }
    for (int n = kleinste; n <= grootste; ++n) {
        const QByteArray prent = "getalbeeld " + QByteArray::number(n);
        imgbeeld_[size_t(n)] = image(QStringLiteral("imgbeeld%1").arg(n), {1680, 2520, 6000, 3000}, prent.constData()).hidden();
    }

    shape("Shape8", {0, 0, 375, 7695}).fill(rood);
    shape("Shape4", {480, 120, 8535, 1215}).fill(grijs).border(grijs);
    shape("Shape2", {480, 1440, 8535, 135}).fill(rood);
    shape("Shape1", {480, 1680, 8535, 4215}).fill(lichtoranje);
    shape("Shape3", {480, 6000, 11295, 135}).fill(rood);
    shape("Shape5", {480, 6240, 11295, 1215}).fill(grijs).border(grijs);
    shape("Shape6", {480, 7560, 11295, 135}).fill(rood);

    // The order of the design: hidden buttons are passed over, so "10" has
    // the focus when the window first opens.
    const auto& s = splitsknop_;
    QList<QWidget*> volgorde{s[2][0], s[2][1], s[2][2]};
    volgorde << getalknop[10];
    for (int n = kleinste; n < grootste; ++n)
        volgorde << getalknop[size_t(n)];
    volgorde << s[3][2] << s[3][3] << s[3][0] << s[3][1];
    volgorde << s[4][0] << s[4][1] << s[4][3] << s[4][4] << s[4][2];
    for (int n = 5; n <= grootste; ++n)
        for (int a = 0; a <= n; ++a)
            volgorde << s[size_t(n)][size_t(a)];
    volgorde << cmdstop2;
    focusOrder(volgorde);

    onClick(cmdstop2, [this] { verlaat(); });
}

void Splitsbeeld::load()
{
    if (d_.beginBijLaden)
        begin();
}

void Splitsbeeld::activation() { begin(); }

void Splitsbeeld::begin()
{
    centreer();
    lblles_->setText(lesTekst);
    // Only the diagram is emptied: a number or splitting on screen stays.
    wisSchema();
}

void Splitsbeeld::kiesGetal(int n)
{
    verbergsplitsknoppen();
    verbergsplitslijnen();
    verberggetalbeelden();
    // Only entries 0..n of row n hold buttons. Entries above n are null and must not be shown.
    for (int a = 0; a <= n; ++a)
        splitsknop_[size_t(n)][size_t(a)]->show();
    // The diagram starts with the chosen number and empty parts until a split is clicked.
    if (d_.splitsschema) {
        lblstartgetal_->setText(tekst(n));
        lblsplits1_->clear();
        lblsplits2_->clear();
    }
}

void Splitsbeeld::toonSplitsing(int n, int a)
{
    verbergsplitslijnen();
    verberggetalbeelden();
    imgbeeld_[size_t(n)]->show();
    // With n = 9 and a = 5, EvenDeel gives k = 4, so only shp4 shows. EersteDeel gives k = 5,
    // which shows the three pieces shp5a, shp5b and shp5c.
    const int k = naKwadraten(d_.lijn, n, a);
    for (int i = 0; i < balken; ++i)
        if (balkNa_[size_t(i)] == k)
            balk_[size_t(i)]->show();
    // The diagram follows the caption, also where the line leaves the second
    // part first.
    if (d_.splitsschema) {
        // The parts are always a and n - a from the button, whatever k the line used.
        lblsplits1_->setText(tekst(a));
        lblsplits2_->setText(tekst(n - a));
    }
}

void Splitsbeeld::verlaat()
{
    // Without stopWist the number's buttons, its image and the bars stay for the next visit, since
    // begin only empties the diagram.
    if (d_.stopWist) {
        verbergsplitsknoppen();
        verberggetalbeelden();
        verbergsplitslijnen();
        wisSchema();
    }
    showWindow("frmkiesbasis");
    hideWindow(this);
}

void Splitsbeeld::verbergsplitsknoppen()
{
    // Rows 0 and 1 and the places above n in each row were never filled.
    for (const auto& rij : splitsknop_)
        for (QPushButton* knop : rij)
            if (knop)
                knop->hide();
}

void Splitsbeeld::verbergsplitslijnen()
{
    // No null check is needed: the constructor fills every one of the balken bars.
    for (Shape* b : balk_)
        b->hide();
}

void Splitsbeeld::verberggetalbeelden()
{
    // Entries below kleinste hold no image.
    for (QLabel* beeld : imgbeeld_)
        if (beeld)
            beeld->hide();
}

void Splitsbeeld::wisSchema()
{
    // Without a diagram the three labels were never created.
    if (!d_.splitsschema)
        return;
    lblstartgetal_->clear();
    lblsplits1_->clear();
    lblsplits2_->clear();
}

void registerSplitsbeeld(Registry& r)
{
    // Each factory captures a pointer to the design's function-local static, which lives until the
    // program ends, so every window it builds refers to a design that is still there.
    for (const SplitsbeeldDesign* d : {&frmsplitsbeeldB(), &frmsplitsbeeld()})
        r.add(QString::fromLatin1(d->name), [d] { return new Splitsbeeld(*d); });
}

} // namespace rekenbord
