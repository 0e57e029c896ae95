// Pictures of the number-image windows.
#include <QPainter>
#include <QRadialGradient>

#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

// A gong on a stand: two posts with feet and a crossbar, from which the ring
// hangs on two short cords.
QImage gong(QSize s)
{
    const qreal w = s.width(), h = s.height();
    const QColor grey = colour(0x808080);
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    const qreal post = 7, bar = 8;
    p.drawRect(QRectF(4, 4, post, h - 8));
    p.drawRect(QRectF(w - 4 - post, 4, post, h - 8));
    p.drawRoundedRect(QRectF(0, 2, w, bar), 3, 3);
    p.drawRoundedRect(QRectF(0, h - 6, 4 + post + 8, 6), 2, 2);
    p.drawRoundedRect(QRectF(w - 4 - post - 8, h - 6, 4 + post + 8, 6), 2, 2);

    const qreal ring = 6, radius = 60;
    const QPointF centre(w / 2, 2 + bar + 24 + radius);
    p.setPen(QPen(grey.darker(120), 2));
    for (qreal dx : {-22.0, 22.0})
        p.drawLine(QPointF(centre.x() + dx, 2 + bar), QPointF(centre.x() + dx * .9, centre.y() - radius + 6));

    QRadialGradient gold(centre, radius);
    gold.setColorAt(0, colour(0x00C0FF));
    gold.setColorAt(1, colour(0x0080FF));
    p.setPen(QPen(grey, ring));
    p.setBrush(gold);
    p.drawEllipse(centre, radius - ring / 2, radius - ring / 2);

    QRadialGradient boss(centre - QPointF(4, 4), 18);
    boss.setColorAt(0, colour(0x0080FF));
    boss.setColorAt(1, colour(0x0050C0));
    p.setPen(Qt::NoPen);
    p.setBrush(boss);
    p.drawEllipse(centre, 16, 16);
    return img;
}

} // namespace

QList<PictureRecipe> numberImagePictures()
{
    return {
        {"gong", {145, 200}, gong},
        // Twemoji's car is already blue.
        {"blauweauto", {32, 32}, [](QSize s) { return emoji("1f699", s); }},
    };
}

} // namespace rekenbord::assets
