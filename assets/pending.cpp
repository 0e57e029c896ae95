// Grey boxes for pictures whose recipes are still being drawn. A name that a
// real table already holds is left out (see catalogue.cpp), so a recipe
// replaces its box as soon as it is merged.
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
    QList<PictureRecipe> list;
    const auto box = [&list](const QString& name, QSize size) { list.append({name, size, placeholder}); };
    for (int k = 1; k <= 10; ++k) {
        box(QStringLiteral("getalkaart %1").arg(k), {100, 43});
        box(QStringLiteral("getalbeeld %1").arg(k), {400, 200});
        box(QStringLiteral("getalbeeld klein %1").arg(k), {100, 50});
        box(QStringLiteral("getalprent %1").arg(k), {27, 33});
        box(QStringLiteral("figuurtje %1").arg(k), {32, 32});
    }
    for (const char* name : {"figuurtje 1b", "blauweauto", "pijl 3D links", "pijl 3D rechts", "pijl 3D omhoog",
                             "pijl 3D omlaag", "verkeerslicht rood", "verkeerslicht groen", "plusteken", "minteken"})
        box(QString::fromLatin1(name), {32, 32});
    box("pijl breed", {65, 37});
    box("pijl klein", {23, 15});
    box("pijl klein omhoog", {23, 15});
    box("gong", {145, 200});
    box("appels", {64, 30});
    box("brugbord", {60, 52});
    box("afdekprent plus", {380, 290});
    box("afdekprent min", {380, 277});
    box("uil", {80, 85});
    for (const char* colour : {"rood", "groen", "geel", "blauw"})
        box(QStringLiteral("potlood %1").arg(QLatin1String(colour)), {220, 41});
    return list;
}

} // namespace rekenbord::assets
