// The pictures of "Aftrekken tot 10": the smiley on each number's minus
// button, and the twenty hamster poses that reward a series.
#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

// --- the faces of the minus buttons ------------------------------------------

QImage hoektanden(QSize s)
{
    // Two small fangs hang from the frown.
    const QByteArray fangs = R"(<path fill="#FFF" stroke="#664500" stroke-width=".4" stroke-linejoin="round" )"
                             R"(d="M13.3 26.9l1.1 2.9 1.1-3.3zM20.5 26.5l1.1 3.3 1.1-2.9z"/>)";
    return renderSvg(over(emojiSvg("1f620"), fangs), s);
}

QImage knipoog(QSize s)
{
    // The small closed smile gives way to a broad grin with teeth; it is the
    // last part of the element that also holds the wink and the brows.
    QByteArray svg = emojiSvg("1f609");
    const qsizetype smile = svg.indexOf("m-5.747 8.994");
    if (smile < 0)
        qFatal("The winking face has no smile to widen");
    svg.remove(smile, svg.indexOf('"', smile) - smile);
    const QByteArray grin = R"(<path fill="#664500" d="M18 22.2c-3.6 0-6-.4-9-1-.7-.1-2 0-2 2 0 3.4 4.6 6.8 11 6.8s11-3.4 11-6.8c0-2-1.3-2.1-2-2-3 .6-5.4 1-9 1z"/>)"
                            R"(<path fill="#FFF" d="M9 23.2s3 1 9 1 9-1 9-1-2 3.2-9 3.2-9-3.2-9-3.2z"/>)";
    return renderSvg(over(svg, grin), s);
}

QImage golvend(QSize s)
{
    const QByteArray wave = R"(<path fill="none" stroke="#664500" stroke-width="2" stroke-linecap="round" )"
                            R"(d="M8 23.5c1.4 2.4 3.1 2.4 4.5.4s3.1-2 4.5 0 3.1 2 4.5 0 3.1-2 4.5-.4"/>)";
    return renderSvg(over(without(emojiSvg("1f635"), {R"(cy="27")"}), wave), s);
}

QImage voortanden(QSize s)
{
    // Only the two big front teeth stand in the open mouth.
    const QByteArray teeth = R"(<rect x="14.5" y="22.3" width="3.3" height="4.6" rx=".6" fill="#FFF"/>)"
                             R"(<rect x="18.2" y="22.3" width="3.3" height="4.6" rx=".6" fill="#FFF"/>)";
    return renderSvg(over(without(emojiSvg("1f601"), {"M9 23s3 1", "M18 27.594"}), teeth), s);
}

// --- hamsters ------------------------------------------------------------------

enum class Prop { Geen, Eikel, Pinda, Kaas, Zonnebloem };

QByteArray propSvg(Prop p)
{
    switch (p) {
    case Prop::Eikel: return emojiSvg("1f330");
    case Prop::Pinda: return emojiSvg("1f95c");
    case Prop::Kaas: return emojiSvg("1f9c0");
    case Prop::Zonnebloem: return emojiSvg("1f33b");
    case Prop::Geen: break;
    }
    return {};
}

struct Pose {
    bool mirrored;
    int tilt;       // degrees, clockwise
    bool squashed;  // lower and broader, still standing on the ground
    Prop prop;      // held in front, low on the side the hamster faces
};

QImage hamster(const Pose& p, QSize s)
{
    const double sx = (p.mirrored ? -1.0 : 1.0) * (p.squashed ? 1.05 : p.tilt ? 0.86 : 1.0);
    const double sy = p.squashed ? 0.78 : p.tilt ? 0.86 : 1.0;
    const double dy = p.squashed ? 18 * (1 - sy) : 0;
    const QByteArray figure = placed(emojiSvg("1f439"), QStringLiteral("translate(18 %1) rotate(%2) scale(%3 %4) translate(-18 -18)")
                                                            .arg(18 + dy).arg(p.tilt).arg(sx).arg(sy).toUtf8().constData());
    QByteArray held;
    if (p.prop != Prop::Geen)
        held = placed(propSvg(p.prop), p.mirrored ? "translate(0 21) scale(.42)" : "translate(21 21) scale(.42)");
    return renderSvg(svgDrawing(figure + held), s);
}

// Pose k is hamster k.
constexpr Pose poses[20] = {
    {false, 0, false, Prop::Geen},        {true, 0, false, Prop::Geen},
    {false, -15, false, Prop::Geen},      {false, 15, false, Prop::Geen},
    {false, 0, true, Prop::Geen},         {false, 0, false, Prop::Eikel},
    {false, 0, false, Prop::Pinda},       {false, 0, false, Prop::Kaas},
    {false, 0, false, Prop::Zonnebloem},  {true, 0, false, Prop::Eikel},
    {true, 0, false, Prop::Pinda},        {true, 0, false, Prop::Kaas},
    {true, 0, false, Prop::Zonnebloem},   {false, -15, false, Prop::Eikel},
    {false, 15, false, Prop::Kaas},       {false, 0, true, Prop::Pinda},
    {false, 0, true, Prop::Zonnebloem},   {true, -15, false, Prop::Geen},
    {true, 0, true, Prop::Geen},          {true, 15, false, Prop::Eikel},
};

} // namespace

QList<PictureRecipe> subtractionMin22Pictures()
{
    const QSize ball(32, 32);
    QList<PictureRecipe> all = {
        {"lachebol min 2", ball, [](QSize s) { return emoji("1f603", s); }},
        {"lachebol min 3", ball, hoektanden},
        {"lachebol min 4", ball, [](QSize s) { return emoji("1f62f", s); }},
        {"lachebol min 5", ball, knipoog},
        {"lachebol min 6", ball, golvend},
        {"lachebol min 7", ball, [](QSize s) { return emoji("1f60e", s); }},
        {"lachebol min 8", ball, [](QSize s) { return emoji("1f913", s); }},
        {"lachebol min 9", ball, voortanden},
        {"lachebol min 10", ball, [](QSize s) { return emoji("1f60f", s); }},
    };
    for (int k = 1; k <= 20; ++k) {
        const Pose pose = poses[k - 1];
        all.append({"hamster " + QString::number(k), ball, [pose](QSize s) { return hamster(pose, s); }});
    }
    return all;
}

} // namespace rekenbord::assets
