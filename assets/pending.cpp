#include <QPainter>

#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

QImage placeholder(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(0xE0, 0xE0, 0xE0));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}

QList<PictureRecipe> numbered(const char* stem, QSize size)
{
    QList<PictureRecipe> list;
    for (int k = 1; k <= 10; ++k)
        list.append({QStringLiteral("%1 %2").arg(QLatin1String(stem)).arg(k), size, placeholder});
    return list;
}

} // namespace

QList<PictureRecipe> pendingPictures()
{
    QList<PictureRecipe> list = {
        {"gong", {145, 200}, placeholder},
        {"blauweauto", {32, 32}, placeholder},
        {"pijl klein", {23, 15}, placeholder},
    };
    list << numbered("getalkaart", {100, 43}) << numbered("getalprent", {27, 33}) << numbered("figuurtje", {32, 32});
    return list;
}

} // namespace rekenbord::assets
