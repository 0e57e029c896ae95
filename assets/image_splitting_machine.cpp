// The pictures of the splitting machine: its ball, and the eye that opens
// when the hidden part has been found.
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

// Every picture of the machine stands on white.
QImage witVlak(QSize s)
{
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

// The flat green disc of the set, shaded towards its lower right and lit at
// its upper left, so it reads as a ball.
QImage bolGroen(QSize s)
{
    const QByteArray shading =
        R"(<defs><radialGradient id="schaduw" cx=".38" cy=".34" r=".72">)"
        R"(<stop offset="0" stop-color="#78B159" stop-opacity="0"/>)"
        R"(<stop offset=".6" stop-color="#4E8A2E" stop-opacity=".35"/>)"
        R"(<stop offset="1" stop-color="#2F5F17" stop-opacity=".9"/>)"
        R"(</radialGradient></defs>)"
        R"svg(<circle cx="18" cy="18" r="18" fill="url(#schaduw)"/>)svg"
        R"svg(<ellipse cx="11.5" cy="10.5" rx="5.5" ry="3.6" fill="#FFFFFF" fill-opacity=".75" transform="rotate(-38 11.5 10.5)"/>)svg";
    QImage img = witVlak(s);
    QPainter p(&img);
    p.drawImage(0, 0, renderSvg(over(emojiSvg("1f7e2"), shading), s));
    return img;
}

// Both eyes share the eyebrow and the place of the eye, so that the open eye
// lies exactly over the closed one.
constexpr QPointF hoekLinks(36, 112);
constexpr QPointF hoekRechts(198, 112);
constexpr qreal midden = (hoekLinks.x() + hoekRechts.x()) / 2;

QPen grijzeLijn() { return QPen(colour(0x808080), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void wenkbrauw(QPainter& p)
{
    QPainterPath boog(QPointF(34, 58));
    boog.quadTo(QPointF(midden, 4), QPointF(204, 52));
    p.setPen(grijzeLijn());
    p.setBrush(Qt::NoBrush);
    p.drawPath(boog);
}

// Seven lashes along the first `deel` of the lid, turning from `vanHoek`
// degrees by `draai` from the first to the last.
void wimpers(QPainter& p, const QPainterPath& lid, qreal deel, qreal vanHoek, qreal draai, qreal lengte)
{
    for (int i = 1; i <= 7; ++i) {
        const qreal t = i / 8.0;
        const QPointF op = lid.pointAtPercent(t * deel);
        const qreal hoek = qDegreesToRadians(vanHoek + draai * t);
        p.drawLine(op, op + QPointF(qCos(hoek), qSin(hoek)) * lengte);
    }
}

// An eye: white ground, the eyebrow, and what lies under it.
QImage oog(QSize s, const std::function<void(QPainter&)>& onderWenkbrauw)
{
    QImage img = witVlak(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    wenkbrauw(p);
    onderWenkbrauw(p);
    return img;
}

QImage oogOpen(QSize s)
{
    return oog(s, [](QPainter& p) {
        // The almond: the upper lid arches high, the lower lid less.
        QPainterPath amandel(hoekLinks);
        amandel.quadTo(QPointF(midden, 38), hoekRechts);
        amandel.quadTo(QPointF(midden, 180), hoekLinks);

        p.save();
        p.setClipPath(amandel);
        const QPointF iris(midden, 114);
        p.setPen(QPen(colour(0x808080), 3));
        p.setBrush(colour(0xC0C0C0));
        p.drawEllipse(iris, 34, 34);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(iris, 14, 14);
        p.setBrush(Qt::white);
        p.drawEllipse(iris + QPointF(9, -10), 6, 6);
        p.restore();

        p.setPen(grijzeLijn());
        p.setBrush(Qt::NoBrush);
        p.drawPath(amandel);

        // Short lashes standing out from the upper lid.
        wimpers(p, amandel, 0.5, 200, 140, 14);
    });
}

QImage oogDicht(QSize s)
{
    return oog(s, [](QPainter& p) {
        // The closed lid hangs where the eye was, with its lashes below it.
        QPainterPath lid(hoekLinks);
        lid.quadTo(QPointF(midden, 170), hoekRechts);
        p.setPen(grijzeLijn());
        p.drawPath(lid);
        wimpers(p, lid, 1, 150, -120, 16);
    });
}

} // namespace

QList<PictureRecipe> splittingMachinePictures()
{
    return {
        {"bol groen", {23, 22}, bolGroen},
        {"oog open", {232, 192}, oogOpen},
        {"oog dicht", {235, 192}, oogDicht},
    };
}

} // namespace rekenbord::assets
