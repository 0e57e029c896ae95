// The twenty hamsters of "Ordenen tot 20": one drawing in twenty poses, so a
// child can follow each animal from the field into its frame.
#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

enum class Snoep { Geen, Zonnebloem, Kastanje, Pinda, Kaas };

struct Pose {
    bool gespiegeld;
    double draai;   // degrees, clockwise
    double breed;   // horizontal and vertical scale of the animal
    double hoog;
    Snoep snoep;    // what it holds, bottom right in front of it
};

// Pose k is hamster k.
constexpr Pose poses[20] = {
    {false, 0, 1, 1, Snoep::Geen},          {true, 0, 1, 1, Snoep::Geen},
    {false, -15, .88, .88, Snoep::Geen},    {false, 15, .88, .88, Snoep::Geen},
    {false, 0, 1, .78, Snoep::Geen},        {false, 0, .8, 1, Snoep::Geen},
    {false, 0, 1, 1, Snoep::Zonnebloem},    {true, 0, 1, 1, Snoep::Kastanje},
    {false, 0, 1, 1, Snoep::Pinda},         {false, 0, 1, 1, Snoep::Kaas},
    {true, 0, 1, 1, Snoep::Zonnebloem},     {false, -15, .88, .88, Snoep::Kaas},
    {true, 15, .88, .88, Snoep::Geen},      {true, 0, 1, 1, Snoep::Pinda},
    {true, 0, 1, .78, Snoep::Geen},         {false, 10, .9, .9, Snoep::Kastanje},
    {true, 0, .8, 1, Snoep::Geen},          {true, -10, .9, .9, Snoep::Pinda},
    {false, 0, 1, .78, Snoep::Kaas},        {true, -25, .82, .82, Snoep::Zonnebloem},
};

QByteArray snoepje(Snoep s)
{
    switch (s) {
    case Snoep::Zonnebloem: return emojiSvg("1f33b");
    case Snoep::Kastanje: return emojiSvg("1f330");
    case Snoep::Pinda: return emojiSvg("1f95c");
    case Snoep::Kaas: return emojiSvg("1f9c0");
    case Snoep::Geen: break;
    }
    return {};
}

QImage hamster(const Pose& p, QSize s)
{
    // Turned and scaled about the middle of the grid, the feet kept on the
    // ground when the animal is squashed.
    const double zakt = 18 * (1 - p.hoog);
    const QByteArray houding = QStringLiteral("translate(18 %1) rotate(%2) scale(%3 %4) translate(-18 -18)")
                                   .arg(18 + zakt).arg(p.draai).arg(p.gespiegeld ? -p.breed : p.breed).arg(p.hoog)
                                   .toLatin1();
    QByteArray tekening = placed(emojiSvg("1f439"), houding.constData());
    if (p.snoep != Snoep::Geen) {
        // Held low on the side it faces, in front of its body.
        const char* plek = p.gespiegeld ? "translate(2 19) scale(.42)" : "translate(19 19) scale(.42)";
        tekening += placed(snoepje(p.snoep), plek);
    }
    return renderSvg(svgDrawing(tekening), s);
}

} // namespace

QList<PictureRecipe> twintigtelPictures()
{
    QList<PictureRecipe> all;
    for (int k = 1; k <= 20; ++k) {
        const Pose pose = poses[k - 1];
        all.append({QStringLiteral("hamster %1").arg(k), {32, 32}, [pose](QSize s) { return hamster(pose, s); }});
    }
    return all;
}

} // namespace rekenbord::assets
