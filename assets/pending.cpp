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

} // namespace

QList<PictureRecipe> pendingPictures()
{
    QList<PictureRecipe> pending;
    for (int k = 1; k <= 10; ++k) {
        pending.append({QStringLiteral("figuurtje %1").arg(k), {32, 32}, [](QSize s) { return placeholder(s); }});
        pending.append({QStringLiteral("getalprent %1").arg(k), {27, 33}, [](QSize s) { return placeholder(s); }});
    }
    pending.append({"pijl breed", {65, 37}, [](QSize s) { return placeholder(s); }});
    return pending;
}

} // namespace rekenbord::assets
