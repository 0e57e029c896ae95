// Pictures of the window that compares two groups with sacks: one line
// drawing of a sack full of books, in three sizes.
#include <QPainter>
#include <QPainterPath>

#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

// The sack is drawn on a grid of the big sack's pixels and scaled to the
// others, so the three read as one sack in three sizes.
constexpr QSizeF grid(129, 152);

QImage zak(QSize s)
{
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s.width() / grid.width(), s.height() / grid.height());
    QPen outline(Qt::black, 2);
    outline.setCosmetic(true); // two pixels at every size
    outline.setJoinStyle(Qt::RoundJoin);
    outline.setCapStyle(Qt::RoundCap);
    p.setPen(outline);
    p.setBrush(Qt::white);

    // Three books stand out of the opening, the middle one tallest; each
    // spine has two bands across it.
    const QRectF books[] = {{36, 18, 19, 42}, {55, 6, 19, 54}, {74, 14, 19, 46}};
    const qreal tilt[] = {-8, 0, 7};
    for (int i = 0; i < 3; ++i) {
        const QRectF b = books[i];
        p.save();
        p.translate(b.center().x(), b.bottom());
        p.rotate(tilt[i]);
        p.translate(-b.center().x(), -b.bottom());
        p.drawRect(b);
        p.drawLine(QPointF(b.left(), b.top() + 6), QPointF(b.right(), b.top() + 6));
        p.drawLine(QPointF(b.left(), b.top() + 11), QPointF(b.right(), b.top() + 11));
        p.restore();
    }

    // The cloth above the tie fans out round the books.
    QPainterPath lip;
    lip.moveTo(46, 62);
    lip.cubicTo(38, 56, 30, 50, 28, 42);
    lip.cubicTo(40, 50, 52, 48, 64, 52);
    lip.cubicTo(76, 48, 90, 50, 101, 42);
    lip.cubicTo(99, 50, 91, 56, 83, 62);
    lip.closeSubpath();
    p.drawPath(lip);

    // The round body under the tied neck.
    QPainterPath body;
    body.moveTo(46, 64);
    body.cubicTo(20, 76, 4, 96, 6, 118);
    body.cubicTo(8, 142, 34, 150, 64.5, 150);
    body.cubicTo(95, 150, 121, 142, 123, 118);
    body.cubicTo(125, 96, 109, 76, 83, 64);
    body.closeSubpath();
    p.drawPath(body);

    // The cord round the neck, its ends hanging loose.
    p.drawRoundedRect(QRectF(42, 58, 45, 8), 4, 4);
    QPainterPath ends;
    ends.moveTo(80, 66);
    ends.cubicTo(84, 74, 80, 80, 86, 86);
    ends.moveTo(84, 66);
    ends.cubicTo(92, 72, 92, 78, 98, 82);
    p.setBrush(Qt::NoBrush);
    p.drawPath(ends);

    // A few folds run down from the neck.
    QPainterPath folds;
    folds.moveTo(50, 70);
    folds.cubicTo(40, 82, 34, 94, 32, 108);
    folds.moveTo(62, 72);
    folds.cubicTo(60, 84, 60, 92, 62, 100);
    folds.moveTo(40, 136);
    folds.cubicTo(52, 142, 70, 143, 86, 138);
    p.drawPath(folds);
    return img;
}

} // namespace

QList<PictureRecipe> comparingGrootkleinPictures()
{
    return {
        {"grotezak", {129, 152}, zak},
        {"middelstezak", {86, 102}, zak},
        {"kleinezak", {43, 51}, zak},
    };
}

} // namespace rekenbord::assets
