// Pictures of the bead-string windows: the bird that hops along the string,
// perched and in flight, facing the way it goes.
#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

// A grey hummingbird on a twig, facing left. Its feet stand on the twig 40 px
// down the picture, so on the string the beads and on the posts the posts
// cover what lies below.
QImage vogelZittend(QSize s)
{
    QByteArray bird = emojiSvg("1f426");
    // The short beak goes; the feet, drawn in the same path, stay where they were.
    const QByteArray beak = "M8.916 12.88c-.111 1.652 1.768 3.126-.712 2.959-2.48-.167-7.836-2.533-7.768-3.53s3.708-2.757 "
                            "6.188-2.59c2.48.166 2.404 1.508 2.292 3.161zm20.122 16.049";
    if (!bird.contains(beak))
        qFatal("The bird's beak has moved: the recipe has gone stale");
    bird.replace(beak, "M29.038 28.929");
    bird = recolour(bird, {{"#DD2E44", "#8899A6"}, {"#A0041E", "#66757F"}, {"#FFAC33", "#3E4A52"}});
    const QByteArray longBeak = R"(<path fill="#292F33" d="M6.8 10.2L-5.6 12.7 6.8 12.7z"/>)";
    const QByteArray twig = R"(<path fill="none" stroke="#7A4B2A" stroke-width="1.6" stroke-linecap="round" )"
                            R"(d="M3 33.2L35 32.6M27 32.8l4.2-2.6"/>)"
                            R"svg(<ellipse fill="#77B255" cx="32.6" cy="29.2" rx="2" ry="1" transform="rotate(-30 32.6 29.2)"/>)svg";
    const QByteArray drawing = svgDrawing(longBeak + twig + svgBody(bird), QRectF(-7, 2, 43, 34));
    // The twig (y 32.9 of the drawing) comes 40 px down.
    const double scale = s.width() / 43.0;
    return renderSvg(drawing, s, QRectF(0, 40 - (32.9 - 2) * scale, s.width(), 34 * scale));
}

// The bird in flight, in grey outline, facing left; the dove's olive branch
// is left out.
QImage vogelVliegend(QSize s)
{
    QByteArray dove = without(emojiSvg("1f54a"), {"#5C913B"});
    const QByteArray outline = R"(stroke="#292F33" stroke-width=".7" stroke-linejoin="round" )";
    dove.replace(R"(<path fill="#99AAB5")", QByteArray("<path ") + outline + R"(fill="#CCD6DD")");
    dove.replace(R"(<path fill="#CCD6DD" d="M10)", QByteArray("<path ") + outline + R"(fill="#FFFFFF" d="M10)");
    return greyscale(figure(dove, s));
}

QImage rechts(const QImage& links) { return links.mirrored(true, false); }

} // namespace

QList<PictureRecipe> beadStringPictures()
{
    return {
        {"vogel zittend links", {40, 64}, vogelZittend},
        {"vogel zittend rechts", {40, 64}, [](QSize s) { return rechts(vogelZittend(s)); }},
        {"vogel vliegend links", {63, 48}, vogelVliegend},
        {"vogel vliegend rechts", {63, 48}, [](QSize s) { return rechts(vogelVliegend(s)); }},
    };
}

} // namespace rekenbord::assets
