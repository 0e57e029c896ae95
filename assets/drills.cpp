// Pictures of the timed drills.
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

// The play area's cover for the addition drills: a boy among four animal
// friends, on black.
QImage afdekprentPlus(QSize s)
{
    const qreal w = s.width(), h = s.height();
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    const qreal animal = h * .46;
    p.drawImage(0, 0, renderSvg(emojiSvg("1f436"), s, QRectF(w * .02, h * .03, animal, animal)));
    p.drawImage(0, 0, renderSvg(emojiSvg("1f431"), s, QRectF(w * .98 - animal, h * .03, animal, animal)));
    p.drawImage(0, 0, renderSvg(emojiSvg("1f430"), s, QRectF(w * .02, h * .97 - animal, animal, animal)));
    p.drawImage(0, 0, renderSvg(emojiSvg("1f438"), s, QRectF(w * .98 - animal, h * .97 - animal, animal, animal)));
    const qreal boy = h * .62;
    p.drawImage(0, 0, renderSvg(emojiSvg("1f466"), s, QRectF((w - boy) / 2, (h - boy) / 2, boy, boy)));
    return img;
}

// The cover for the subtraction drills: a boy and a tiger on a comic burst.
QImage afdekprentMin(QSize s)
{
    const qreal w = s.width(), h = s.height();
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(colour(0x0080FF));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(w / 2, h / 2);
    QPolygonF burst;
    constexpr int points = 18;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal a = M_PI * i / points;
        const qreal r = i % 2 ? .62 : .98;
        burst << centre + QPointF(std::cos(a) * w / 2 * r, std::sin(a) * h / 2 * r);
    }
    p.setPen(QPen(colour(0x0060D0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(colour(0x00FFFF));
    p.drawPolygon(burst);
    p.drawImage(0, 0, renderSvg(emojiSvg("1f466"), s, QRectF(w * .08, h * .2, h * .6, h * .6)));
    p.drawImage(0, 0, renderSvg(emojiSvg("1f405"), s, QRectF(w * .42, h * .18, w * .52, h * .64)));
    return img;
}

// The owl perched on a branch that runs across the picture.
QImage uil(QSize s)
{
    const qreal w = s.width(), h = s.height();
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bark = colour(0x13458B);
    QPainterPath branch;
    branch.moveTo(0, h - 11);
    branch.cubicTo(w * .3, h - 13, w * .7, h - 9, w, h - 12);
    branch.lineTo(w, h - 5);
    branch.cubicTo(w * .7, h - 2, w * .3, h - 6, 0, h - 4);
    branch.closeSubpath();
    p.fillPath(branch, bark);
    QPainterPath twig;
    twig.moveTo(w * .78, h - 10);
    twig.quadTo(w * .86, h - 18, w * .97, h - 22);
    p.setPen(QPen(bark, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(twig);
    p.setPen(QPen(bark.lighter(140), 1));
    p.drawLine(QPointF(w * .1, h - 8), QPointF(w * .35, h - 8.5));
    // The owl's toes grip the top of the branch.
    p.drawImage(0, 0, figure(emojiSvg("1f989"), QSize(w, h - 7)));
    return img;
}

// A pencil lying flat, its point to the left. One outline for every colour:
// the tint gives the tip and the three lengthwise bands.
QImage potlood(QSize s, Bgr tint)
{
    const qreal w = s.width(), h = s.height();
    const qreal thick = 33, top = (h - thick) / 2;
    const qreal cone = 30, ferrule = 14, eraser = 12;
    const qreal bodyEnd = w - ferrule - eraser;
    const QColor colour_ = colour(tint);
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The body, lighter at the top, darker at the bottom.
    const qreal band = thick / 3;
    p.fillRect(QRectF(cone, top, bodyEnd - cone, band), colour_.lighter(150));
    p.fillRect(QRectF(cone, top + band, bodyEnd - cone, band), colour_);
    p.fillRect(QRectF(cone, top + 2 * band, bodyEnd - cone, band), colour_.darker(150));

    // The sharpened wood, scalloped where the paint was cut away.
    QPainterPath wood;
    wood.moveTo(0, h / 2);
    wood.lineTo(cone, top);
    wood.quadTo(cone + 5, top + band / 2, cone, top + band);
    wood.quadTo(cone + 5, top + band * 1.5, cone, top + 2 * band);
    wood.quadTo(cone + 5, top + band * 2.5, cone, top + thick);
    wood.closeSubpath();
    p.fillPath(wood, colour(0x8CB4D2));
    const qreal lead = cone * .32;
    QPainterPath tip;
    tip.moveTo(0, h / 2);
    tip.lineTo(lead, h / 2 - thick / 2 * lead / cone);
    tip.lineTo(lead, h / 2 + thick / 2 * lead / cone);
    tip.closeSubpath();
    p.fillPath(tip, colour_);

    // The eraser, held in the ferrule with its grooves.
    p.setPen(Qt::NoPen);
    p.setBrush(colour(0xC1B6FF));
    p.drawRoundedRect(QRectF(w - eraser - 3, top, eraser + 3, thick), 4, 4);
    const QRectF metal(bodyEnd, top - 1, ferrule, thick + 2);
    QLinearGradient silver(metal.topLeft(), metal.bottomLeft());
    silver.setColorAt(0, colour(0xF0F0F0));
    silver.setColorAt(.4, colour(0xC0C0C0));
    silver.setColorAt(1, colour(0x808080));
    p.fillRect(metal, silver);
    p.setPen(QPen(colour(0x909090), 1));
    for (qreal x : {bodyEnd + 4.5, bodyEnd + 9.5})
        p.drawLine(QPointF(x, metal.top()), QPointF(x, metal.bottom()));
    return img;
}

// The traffic light with only one lamp lit; the other two are dark.
QImage verkeerslicht(QSize s, const char* lit)
{
    constexpr const char* lamps[] = {"#DD2E44", "#FFCC4D", "#77B255"};
    QList<QPair<const char*, const char*>> dark;
    for (const char* lamp : lamps)
        if (qstrcmp(lamp, lit) != 0)
            dark.append(qMakePair(lamp, "#66757F"));
    return renderSvg(recolour(emojiSvg("1f6a6"), dark), s);
}

} // namespace

QList<PictureRecipe> drillPictures()
{
    const QSize icon(32, 32);
    const QSize pencil(220, 41);
    return {
        {"afdekprent plus", {380, 290}, afdekprentPlus},
        {"afdekprent min", {380, 277}, afdekprentMin},
        {"uil", {80, 85}, uil},
        {"potlood rood", pencil, [](QSize s) { return potlood(s, 0x0000FF); }},
        {"potlood groen", pencil, [](QSize s) { return potlood(s, 0x00C000); }},
        {"potlood geel", pencil, [](QSize s) { return potlood(s, 0x00FFFF); }},
        {"potlood blauw", pencil, [](QSize s) { return potlood(s, 0xFF0000); }},
        {"verkeerslicht rood", icon, [](QSize s) { return verkeerslicht(s, "#DD2E44"); }},
        {"verkeerslicht groen", icon, [](QSize s) { return verkeerslicht(s, "#77B255"); }},
        {"plusteken", icon, [](QSize s) { return emoji("2795", s); }},
        {"minteken", icon, [](QSize s) { return emoji("2796", s); }},
    };
}

} // namespace rekenbord::assets
