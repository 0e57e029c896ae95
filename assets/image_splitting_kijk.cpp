// The pictures of the "Kijk en splits" window: its smiley balls and button
// faces, and the eight dolls that reward a right split.
#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

// Matched as exact text against the fills in the Twemoji drawings, so a difference in spelling or
// case stops the program in recolour.
constexpr const char* yellow = "#FFCC4D";
constexpr const char* brown = "#664500";
constexpr const char* red = "#DD2E44";

// --- smileys -----------------------------------------------------------------

QImage kus(QSize s)
{
    // Only the pursed mouth turns red; the eyes keep their brown.
    const QByteArray svg = emojiSvg("1f617");
    // Only the picked mouth elements are recoloured, so the brown elsewhere in the face stays.
    const QByteArray lips = recolour(pick(svg, {"M20.871"}), {{brown, red}});
    // Three short strokes over each eye, mirrored about x 18: 10.3 on the left matches 25.7 on the
    // right.
    const QByteArray lashes =
        R"(<path fill="none" stroke="#664500" stroke-width=".8" stroke-linecap="round" )"
        R"(d="M10.3 12.6l-1.6-1.2M11.6 11.9l-.8-1.7M13.2 11.9l.3-1.8M25.7 12.6l1.6-1.2M24.4 11.9l.8-1.7M22.8 11.9l-.3-1.8"/>)";
    // The brown mouth is removed and the red copy and the lashes are added last, so they sit in
    // front.
    return renderSvg(over(without(svg, {"M20.871"}), lips + lashes), s);
}

QImage wangen(QSize s)
{
    // The closed smile becomes an open grin with teeth.
    const QByteArray grin = R"(<path fill="#664500" d="M18 21.2c-3.6 0-6-.4-9-1-.7-.1-2 0-2 2 0 3.4 4.6 6.8 11 6.8s11-3.4 11-6.8c0-2-1.3-2.1-2-2-3 .6-5.4 1-9 1z"/>)"
                            R"(<path fill="#FFF" d="M9 22.2s3 1 9 1 9-1 9-1-2 3.2-9 3.2-9-3.2-9-3.2z"/>)";
    const QByteArray svg = emojiSvg("1f60a");
    // The smile shares its element with the eyes: keep the eyes, drop the smile.
    const QByteArray eyes = R"(<path fill="#664500" d="M7.999 15a1 1 0 0 1-.893-1.448C7.158 13.448 8.424 11 12 11c3.577 0 4.842 2.449 4.894 2.553a1 1 0 0 1-1.783.906C15.068 14.379 14.281 13 12 13c-2.317 0-3.099 1.433-3.106 1.447a.998.998 0 0 1-.895.553zm20.002 0a1 1 0 0 1-.896-.553C27.08 14.401 26.299 13 24 13s-3.08 1.401-3.112 1.46c-.26.481-.859.67-1.345.42a.994.994 0 0 1-.438-1.328C19.157 13.449 20.423 11 24 11s4.843 2.449 4.895 2.553A1 1 0 0 1 28.001 15z"/>)";
    // The element starting "M27.335" must exist or without stops the program; the eyes and grin
    // are then drawn in front of what remains.
    return renderSvg(over(without(svg, {"M27.335"}), eyes + grin), s);
}

QImage duivel(QSize s)
{
    // A yellow face like the other balls, the horns red and behind it.
    const QByteArray svg = emojiSvg("1f608");
    // The horns are picked from the unchanged drawing because the face recolours the same purple
    // to yellow; written first below, they end up behind the face.
    const QByteArray horns = recolour(pick(svg, {"M10 4C7.42"}), {{"#AA8DD8", red}});
    const QByteArray face = recolour(without(svg, {"M10 4C7.42"}), {{"#AA8DD8", yellow}, {"#553986", brown}});
    return renderSvg(svgDrawing(horns + svgBody(face)), s);
}

// --- dolls -------------------------------------------------------------------

// A shrugging child with its arms spread, a clown nose, its own clothes and
// its own headgear. The drawing grows upwards to make room for the hat.
struct Doll {
    QByteArray base;         // the figure
    // cloth and clothShade must both occur in base; they become newCloth and newShade in that
    // order, and a new colour may be a url(#id) fill for a gradient in defs.
    const char* cloth;       // its clothes' colours in the figure
    const char* clothShade;
    const char* newCloth;    // and the colours they get
    const char* newShade;
    QByteArray pattern;      // over the clothes, under the arms
    QByteArray hat;          // in front of the head
    QByteArray defs = {};    // gradients the others fill with
};

// The end of the clothes path, through its "/>"; doll inserts the pattern right after it, so the
// pattern covers the clothes and what is written later, the arms, covers the pattern.
constexpr const char* clothes = R"(d="M27 21H9a4 4 0 0 0-4 4v11h26V25a4 4 0 0 0-4-4z"/>)";
const QByteArray nose = R"(<circle cx="18" cy="19.2" r="1.9" fill="#E0252F"/><circle cx="17.4" cy="18.6" r=".5" fill="#FFF"/>)";

QImage doll(const Doll& d, QSize s)
{
    QByteArray svg = recolour(d.base, {{d.cloth, d.newCloth}, {d.clothShade, d.newShade}});
    const qsizetype at = svg.indexOf(clothes);
    if (at < 0)
        qFatal("The doll's figure has no clothes to pattern");
    svg.insert(at + qsizetype(qstrlen(clothes)), d.pattern);
    // The viewBox starts at y -9 and is 45 high, room for hats above the head. Example: in 79 x 86
    // the 36 x 45 drawing is limited by height, 68.8 wide, with 5.1 on each side.
    return renderSvg(svgDrawing(d.defs + svgBody(svg) + nose + d.hat, QRectF(0, -9, 36, 45)), s);
}

// Repeated small elements over the clothes: `element` with %1 and %2 for x and y.
QByteArray scatter(const char* element, double left, double top, double step, int columns, int rows)
{
    QByteArray out;
    // Odd rows shift by half a step. Example: pop0's dots (left 7, step 3, 8 columns) sit at x 7
    // to 28 on row 0 and 8.5 to 29.5 on row 1.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            out += QString::fromLatin1(element).arg(left + c * step + (r % 2) * step / 2).arg(top + r * step).toUtf8();
    return out;
}

// Bands across the clothes: `element` with %1 for y.
QByteArray bands(const char* element, double top, double step, int count)
{
    QByteArray out;
    // Example: pop3's top 22.5, step 2.4, count 6 give bands at y 22.5, 24.9, 27.3, 29.7, 32.1 and
    // 34.5.
    for (int i = 0; i < count; ++i)
        out += QString::fromLatin1(element).arg(top + i * step).toUtf8();
    return out;
}

QByteArray checks(const char* colour)
{
    QByteArray out;
    // Seven rows by twelve columns of 2 x 2 cells from (6, 22), only those with r + c even filled:
    // 42 squares over x 6 to 30 and y 22 to 36.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 12; ++c)
            if ((r + c) % 2 == 0)
                out += QString::fromLatin1(R"(<rect x="%1" y="%2" width="2" height="2" fill="%3"/>)")
                           .arg(6 + 2 * c).arg(22 + 2 * r).arg(QLatin1String(colour)).toUtf8();
    return out;
}

QByteArray stripes(const char* id, double y1, double y2)
{
    // Hard colour stops make bands of the rainbow's colours.
    const char* bands[] = {"#DD2E44", "#F4900C", "#FDCB58", "#78B159", "#55ACEE", "#AA8ED6"};
    // userSpaceOnUse makes y1 and y2 drawing coordinates, so the dress gradient from 21 to 36
    // gives bands 2.5 units tall.
    QByteArray g = QString::fromLatin1(R"(<linearGradient id="%1" gradientUnits="userSpaceOnUse" x1="0" y1="%2" x2="0" y2="%3">)")
                       .arg(QLatin1String(id)).arg(y1).arg(y2).toUtf8();
    for (int i = 0; i < 6; ++i) {
        // Two stops of one colour at i/6 and (i+1)/6, with the next colour starting at the same
        // offset, leave hard edges and no blending.
        g += QString::fromLatin1(R"(<stop offset="%1" stop-color="%2"/><stop offset="%3" stop-color="%2"/>)")
                 .arg(i / 6.0).arg(QLatin1String(bands[i])).arg((i + 1) / 6.0).toUtf8();
    }
    return g + "</linearGradient>";
}

// The tail of a path that callers open with their own fill: from (10.5, 4.5) up to (18, -8.5) and
// down to (25.5, 4.5); the pompom's centre sits just below that point.
const QByteArray pointedHat = R"(d="M10.5 4.5 18-8.5l7.5 13c-2.2 1-4.8 1.5-7.5 1.5s-5.3-.5-7.5-1.5z"/>)";
const QByteArray pompom = R"(<circle cx="18" cy="-8.3" r="1.8" fill="#FFF"/>)";

QByteArray woman() { return emojiSvg("1f937-200d-2640-fe0f"); }
QByteArray man() { return emojiSvg("1f937-200d-2642-fe0f"); }
QByteArray child() { return emojiSvg("1f937"); }

QImage pop0(QSize s)
{
    return doll({woman(), "#9268CA", "#7450A8", "#F4900C", "#D9730D",
                 scatter(R"(<circle cx="%1" cy="%2" r=".9" fill="#FFE033"/>)", 7, 23, 3, 8, 5),
                 "<path fill=\"#DD2E44\" " + pointedHat
                     + R"(<path fill="#EA596E" d="M14.2-2 18-8.5 21.8-2c-1.2.4-2.5.6-3.8.6s-2.6-.2-3.8-.6z"/>)" + pompom},
                s);
}

QImage pop1(QSize s)
{
    // The cloth's fill becomes url(#dress) and the hat uses url(#hat); both gradients come in
    // through defs, and there is no pattern.
    return doll({woman(), "#9268CA", "#7450A8", "url(#dress)", "#AA8ED6",
                 {},
                 "<path fill=\"url(#hat)\" " + pointedHat + pompom,
                 stripes("dress", 21, 36) + stripes("hat", -8.5, 6)},
                s);
}

QImage pop2(QSize s)
{
    const QByteArray cap = R"(<path fill="#77B255" d="M8.6 6.5C8.6 1.6 12.8-1 18-1s9.4 2.6 9.4 7.5z"/>)"
                           R"(<rect x="17.4" y="-4" width="1.2" height="3.2" fill="#66757F"/>)"
                           R"(<ellipse cx="14.5" cy="-4.2" rx="3.6" ry=".9" fill="#DD2E44"/>)"
                           R"(<ellipse cx="21.5" cy="-4.2" rx="3.6" ry=".9" fill="#55ACEE"/>)"
                           R"(<circle cx="18" cy="-4.2" r=".9" fill="#FFCC4D"/>)";
    return doll({child(), "#FA743E", "#DD551F", "#A6D388", "#5C913B", checks("#3E721D"), cap}, s);
}

QImage pop3(QSize s)
{
    // The cap's peak points to the side.
    return doll({man(), "#4289C1", "#2A6797", "#FFF", "#CCD6DD",
                 bands(R"(<rect x="5" y="%1" width="26" height="1.2" fill="#DD2E44"/>)", 22.5, 2.4, 6),
                 placed(emojiSvg("1f9e2"), "translate(7.5 -6.5) scale(.56)")},
                s);
}

QImage pop4(QSize s)
{
    // %1 and %2 give the top point of a diamond 2.6 wide and 3.6 tall; the hat places rows of one,
    // two and three by hand, the clothes use scatter.
    const char* diamond = R"(<path fill="#FFF" d="M%1 %2l1.3 1.8-1.3 1.8-1.3-1.8z"/>)";
    QByteArray hat = "<path fill=\"#DD2E44\" " + pointedHat;
    hat += QString::fromLatin1(diamond).arg(18).arg(-5).toUtf8();
    hat += QString::fromLatin1(diamond).arg(16).arg(-1).toUtf8() + QString::fromLatin1(diamond).arg(20).arg(-1).toUtf8();
    hat += QString::fromLatin1(diamond).arg(13.5).arg(2.2).toUtf8() + QString::fromLatin1(diamond).arg(18).arg(2.2).toUtf8()
         + QString::fromLatin1(diamond).arg(22.5).arg(2.2).toUtf8();
    return doll({child(), "#FA743E", "#DD551F", "#DD2E44", "#BE1931", scatter(diamond, 7.5, 21.5, 3.6, 7, 4), hat + pompom}, s);
}

QImage pop5(QSize s)
{
    // Ten 2.6-unit strokes from x 5 reach x 31, the width of the clothes path.
    const char* zigzag = R"(<path fill="none" stroke="#77B255" stroke-width="1.1" d="M5 %1l2.6-2 2.6 2 2.6-2 2.6 2 2.6-2 2.6 2 2.6-2 2.6 2 2.6-2 2.6 2"/>)";
    const QByteArray hat = "<path fill=\"#744EAA\" " + pointedHat
                         + R"(<path fill="none" stroke="#77B255" stroke-width="1.1" d="M12.6 1l1.8-1.6 1.8 1.6 1.8-1.6 1.8 1.6 1.8-1.6 1.8 1.6M15.3-3.6l1.35-1.3 1.35 1.3 1.35-1.3 1.35 1.3"/>)";
    return doll({child(), "#FA743E", "#DD551F", "#744EAA", "#553788", bands(zigzag, 24.5, 3.6, 4), hat + pompom}, s);
}

QImage pop6(QSize s)
{
    const QByteArray santa = emojiSvg("1f385");
    // Only the picked parts of the drawing are recoloured red to blue; if they had no red, the
    // program would stop.
    const QByteArray cap = recolour(pick(santa, {"M20 0c", "M29 12a2", R"(cx="32")"}), {{red, "#55ACEE"}});
    const char* heart = R"(<path fill="#77B255" d="M%1 %2c-.7-1-2.2-.6-2.2.6 0 1 1.4 1.8 2.2 2.6.8-.8 2.2-1.6 2.2-2.6 0-1.2-1.5-1.6-2.2-.6z"/>)";
    return doll({woman(), "#9268CA", "#7450A8", "#FFF", "#E1E8ED", scatter(heart, 8.5, 24, 5, 5, 3),
                 placed(svgDrawing(cap), "translate(5.5 -5.5) scale(.78)")},
                s);
}

QImage pop7(QSize s)
{
    // Scaled .75, the hat's grid spans 27 units, x 4.5 to 31.5, centred on the figure's x 18.
    return doll({man(), "#4289C1", "#2A6797", "#E5DAF5", "#AA8ED6", checks("#744EAA"),
                 placed(emojiSvg("1f452"), "translate(4.5 -10.5) scale(.75)")},
                s);
}

} // namespace

QList<PictureRecipe> imageSplittingKijkPictures()
{
    // The doll sizes differ, but renderSvg keeps the 36 x 45 shape within each, so no doll is
    // stretched.
    const QSize ball(32, 32);
    return {
        {"lachebol ogen dicht", ball, [](QSize s) { return emoji("1f606", s); }},
        {"lachebol kus", ball, kus},
        {"lachebol wangen", ball, wangen},
        {"lachebol lachend", ball, [](QSize s) { return emoji("1f604", s); }},
        {"lachebol duivel", ball, duivel},
        {"pop 0", {79, 86}, pop0},
        {"pop 1", {82, 88}, pop1},
        {"pop 2", {79, 66}, pop2},
        {"pop 3", {81, 69}, pop3},
        {"pop 4", {91, 78}, pop4},
        {"pop 5", {76, 85}, pop5},
        {"pop 6", {79, 83}, pop6},
        {"pop 7", {84, 69}, pop7},
    };
}

} // namespace rekenbord::assets
