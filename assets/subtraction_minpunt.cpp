// The pictures of the dots-and-circles window: the smiley that stands for a
// dot that is left, and the nineteen teddy bears of its reward (two of them
// also on its buttons).
#include "assets/catalogue.h"

#include <iterator>

namespace rekenbord::assets {

namespace {

// One bear of the set: new colours for its fur, the inside of its ears, its
// muzzle and paws, its seams and its bow (nullptr keeps the drawing's own),
// turned to face the other way or tilted.
struct Beer {
    const char* vacht;
    const char* oor;
    const char* licht;
    const char* naad;
    const char* strik;
    bool gespiegeld = false;
    int kanteling = 0;      // degrees, clockwise
    bool oogwit = false;    // on a dark fur the eyes need a white rim
};

constexpr Beer beren[] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr},                               // 0 brown, as drawn
    {"#E09F3E", "#7A4A12", "#F7D9A8", "#A8681C", "#3B88C3"},                     // 1 honey, blue bow
    {"#8899A6", "#3E4A54", "#CCD6DD", "#5B6770", "#DD2E44", true},               // 2 grey
    {"#6B3E26", "#2B150B", "#B07A5A", "#4A2818", "#FDCB58", false, -12},         // 3 chocolate
    {"#D2691E", "#6E2C0A", "#F0B27A", "#A04A14", "#77B255", true, 10},           // 4 cinnamon
    {"#F4ABBA", "#C74B6A", "#FDE2E8", "#D9788F", "#744EAA"},                     // 5 pink
    {"#41484E", "#16191C", "#99A3AB", "#24282B", "#F4900C", true, 0, true},      // 6 black
    {"#F5F8FA", "#CCD6DD", "#E1E8ED", "#AAB8C2", nullptr},                       // 7 white
    {"#F4C04E", "#8A5A10", "#FBE6B0", "#C4902A", "#DD2E44", false, 8},           // 8 golden
    {"#9C8576", "#4F3F35", "#D3C2B6", "#756357", "#55ACEE", true, -8},           // 9 grey-brown
    {"#A0522D", "#4A200C", "#D9A07E", "#7A3A1C", "#5C913B"},                     // 10 red-brown
    {"#F3E0B5", "#B08850", "#FFF5E0", "#C9A66B", "#55ACEE", false, -8},          // 11 cream
    {"#5DADEC", "#1E5A96", "#BBDDF5", "#3B88C3", "#FFCC4D", true},               // 12 blue
    {"#77B255", "#3E721D", "#C6E5B3", "#5C913B", "#DD2E44", false, 12},          // 13 green
    {"#AA8ED6", "#553788", "#E5DAF5", "#744EAA", "#FDCB58", true, 0},            // 14 purple
    {nullptr, nullptr, nullptr, nullptr, "#3B88C3", true, 12},                   // 15 brown, blue bow
    {"#8899A6", "#3E4A54", "#CCD6DD", "#5B6770", "#F4ABBA", false, -10},         // 16 grey, pink bow
    {"#D2691E", "#6E2C0A", "#F0B27A", "#A04A14", "#744EAA"},                     // 17 cinnamon, purple bow
    {"#E09F3E", "#7A4A12", "#F7D9A8", "#A8681C", nullptr, true, -6},             // 18 honey, red bow
};

QImage beer(const Beer& b, QSize s)
{
    QList<QPair<const char*, const char*>> kleuren;
    auto nieuw = [&](const char* van, const char* naar) {
        if (naar)
            kleuren.emplaceBack(van, naar);
    };
    nieuw("#C1694F", b.vacht);
    nieuw("#662113", b.oor);
    nieuw("#D99E82", b.licht);
    nieuw("#934035", b.naad);
    nieuw("#A0041E", b.strik);
    QByteArray svg = recolour(emojiSvg("1f9f8"), kleuren);
    if (b.oogwit)
        svg = over(svg, R"(<circle cx="15" cy="8" r="1.6" fill="#FFF"/><circle cx="21" cy="8" r="1.6" fill="#FFF"/>)"
                        R"(<circle cx="15" cy="8" r="1" fill="#292F33"/><circle cx="21" cy="8" r="1" fill="#292F33"/>)");
    if (b.gespiegeld || b.kanteling != 0) {
        // Turned about the middle, and a little smaller so no paw is cut off.
        QByteArray t = "translate(18 18) rotate(" + QByteArray::number(b.kanteling) + ")";
        if (b.kanteling != 0)
            t += " scale(.88)";
        t += " translate(-18 -18)";
        if (b.gespiegeld)
            t += " matrix(-1 0 0 1 36 0)";
        svg = svgDrawing(placed(svg, t.constData()));
    }
    return renderSvg(svg, s);
}

} // namespace

QList<PictureRecipe> subtractionMinpuntPictures()
{
    const QSize klein(32, 32);
    QList<PictureRecipe> all{{"lachebol stip", klein, [](QSize s) { return emoji("1f642", s); }}};
    for (int i = 0; i < int(std::size(beren)); ++i)
        all.append({QStringLiteral("beertje %1").arg(i), klein, [i](QSize s) { return beer(beren[i], s); }});
    return all;
}

} // namespace rekenbord::assets
