// Pictures of the bridge-over-ten windows.
#include <QPainter>
#include <QPainterPath>

#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

// The rabbit with its head tilted and the tip of its right ear folded over,
// so it differs from the upright rabbit (which is symmetric, so a mirror
// would not).
QImage konijnGeknikt(QSize s)
{
    constexpr int scale = 8; // drawn large, so the cut edges stay clean
    const QByteArray svg = emojiSvg("1f430");
    const QImage rabbit = renderSvg(svg, QSize(36, 36) * scale);
    const QImage earBack = renderSvg(recolour(svg, {{"#F4ABBA", "#8899A6"}}), QSize(36, 36) * scale);
    // The ear above the fold, in Twemoji grid units.
    const QPointF hinge(28.6, 7.8);
    QPainterPath tip;
    tip.addRect(QRectF(QPointF(22.5, -1), QPointF(37, hinge.y())));
    const QTransform toImage = QTransform::fromScale(scale, scale);

    // Room round the drawing for the tilt.
    QImage folded = blank(QSize(48, 48) * scale);
    QPainter p(&folded);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(6 * scale, 6 * scale);
    // Tilted as a whole, about the middle of the face.
    p.translate(18 * scale, 22 * scale);
    p.rotate(-15);
    p.translate(-18 * scale, -22 * scale);
    p.save();
    QPainterPath all;
    all.addRect(QRectF(0, 0, 36, 36));
    p.setClipPath(toImage.map(all.subtracted(tip)));
    p.drawImage(0, 0, rabbit);
    p.restore();
    // The tip hangs down outwards from the fold, its back (the grey of the
    // fur) towards us.
    p.save();
    p.translate(hinge * scale);
    p.rotate(185);
    p.scale(-1, 1);
    p.translate(-hinge * scale);
    p.setClipPath(toImage.map(tip));
    p.drawImage(0, 0, earBack);
    p.restore();
    p.end();
    // Shrunk in one smooth step, so the small eyes keep their shape.
    return fitted(cropToFigure(folded).scaled(s, Qt::KeepAspectRatio, Qt::SmoothTransformation), s);
}

QImage appels(QSize s)
{
    const qreal h = s.height();
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor("#292F33"), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(h * .8, h * .6), QPointF(s.width() - h * .8, h * .6));
    p.drawImage(0, 0, renderSvg(emojiSvg("1f34e"), s, QRectF(0, 0, h, h)));
    const QByteArray yellowApple = recolour(emojiSvg("1f34f"), {{"#77B255", "#FFCC4D"}});
    p.drawImage(0, 0, renderSvg(yellowApple, s, QRectF(s.width() - h, 0, h, h)));
    return img;
}

} // namespace

QList<PictureRecipe> bridgePictures()
{
    return {
        {"figuurtje 1b", {32, 32}, konijnGeknikt},
        {"appels", {64, 30}, appels},
    };
}

} // namespace rekenbord::assets
