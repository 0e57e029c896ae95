// Pictures of the balance windows: the orange ball of the left pans. (The
// green ball of the right pans is the splitting machine's `bol groen`.)
#include <QPainter>
#include <QRadialGradient>

#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

// The flat orange disc of the set on white, darkened towards its lower right
// and lit at its upper left, as the green ball is, so both pans hold balls.
QImage bolOranje(QSize s)
{
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawImage(0, 0, renderSvg(emojiSvg("1f7e0"), s));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    const qreal d = qMin(s.width(), s.height());
    const QRectF schijf((s.width() - d) / 2, (s.height() - d) / 2, d, d);
    QRadialGradient schaduw(schijf.left() + d * .38, schijf.top() + d * .34, d * .72);
    schaduw.setColorAt(0, QColor(0xF4, 0x90, 0x0C, 0));
    schaduw.setColorAt(.6, QColor(0xC8, 0x6A, 0x00, 90));
    schaduw.setColorAt(1, QColor(0x8A, 0x44, 0x00, 230));
    p.setBrush(schaduw);
    p.drawEllipse(schijf);

    p.setBrush(QColor(255, 255, 255, 190));
    p.translate(schijf.left() + d * .32, schijf.top() + d * .29);
    p.rotate(-38);
    p.drawEllipse(QPointF(0, 0), d * .15, d * .1);
    return img;
}

} // namespace

QList<PictureRecipe> balancePictures()
{
    return {
        {"bol oranje", {23, 21}, bolOranje},
    };
}

} // namespace rekenbord::assets
