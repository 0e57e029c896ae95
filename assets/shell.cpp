// Pictures of the start screen, the choice board, the chooser, the drill
// menus and the credits.
#include <QPainter>

#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

PictureRecipe plain(const char* name, QSize size, QImage (*paint)(QSize))
{
    return {QString::fromUtf8(name), size, paint};
}

QImage schoolbord(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour(0x2A5A8B));
    p.drawRoundedRect(QRectF(0, 0, s.width(), s.height()), 18, 18);
    p.setBrush(colour(0x008000));
    p.drawRect(QRectF(14, 14, s.width() - 28, s.height() - 28));
    return img;
}

QImage ijslolly(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(14, 24, 4, 8), colour(0x64A0D2));
    const QRect bar(9, 2, 14, 22);
    p.fillRect(QRect(bar.x(), bar.y(), bar.width(), 8), colour(0x0000FF));
    p.fillRect(QRect(bar.x(), bar.y() + 8, bar.width(), 7), Qt::white);
    p.fillRect(QRect(bar.x(), bar.y() + 15, bar.width(), 7), colour(0xFF0000));
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bar, 5, 5);
    return img;
}

} // namespace

QList<PictureRecipe> shellPictures()
{
    const QSize icon(32, 32);
    return {
        plain("wapenschild", {150, 180}, [](QSize s) { return emoji("1f6e1", s); }),
        plain("schoolembleem", {109, 114}, [](QSize s) { return emoji("1f3eb", s); }),
        plain("tekening ark", icon, [](QSize s) { return emoji("1f6f6", s); }),
        plain("tekening hond", icon, [](QSize s) { return emoji("1f415", s); }),
        plain("tekening vis", icon, [](QSize s) { return emoji("1f420", s); }),
        plain("tekening ballonnen", icon, [](QSize s) { return emoji("1f388", s); }),
        plain("tekening bij", icon, [](QSize s) { return emoji("1f41d", s); }),
        plain("tekening huis", icon, [](QSize s) { return emoji("1f3e0", s); }),
        plain("tekening maan", icon, [](QSize s) { return emoji("1f319", s); }),
        plain("tekening viskom", icon, [](QSize s) { return emoji("1f41f", s); }),
        plain("tekening kat", icon, [](QSize s) { return emoji("1f431", s); }),
        plain("tekening bloem", icon, [](QSize s) { return emoji("1f33c", s); }),
        plain("tekening hart", icon, [](QSize s) { return emoji("1fa77", s); }),
        plain("tekening computer", icon, [](QSize s) { return emoji("1f5a5", s); }),
        plain("tekening appel", icon, [](QSize s) { return emoji("1f34f", s); }),
        plain("tekening ijslolly", icon, ijslolly),
        plain("tekening verkeerslicht", icon, [](QSize s) { return emoji("1f6a6", s); }),
        plain("tekening spaarvarken", icon, [](QSize s) { return emoji("1f416", s); }),
        plain("tekening ijshoorntje", icon, [](QSize s) { return emoji("1f366", s); }),
        plain("tekening sneeuwman", icon, [](QSize s) { return emoji("26c4", s); }),
        plain("tekening schotel", icon, [](QSize s) { return emoji("1f6f8", s); }),
        plain("tekening boom", icon, [](QSize s) { return emoji("1f333", s); }),
        plain("tekening muis", icon, [](QSize s) { return emoji("1f401", s); }),
        plain("tekening kasteel", icon, [](QSize s) { return emoji("1f3f0", s); }),
        plain("tekening pakje", icon, [](QSize s) { return emoji("1f381", s); }),
        plain("tekening lieveheersbeestje", icon, [](QSize s) { return emoji("1f41e", s); }),
        plain("tekening pot", icon, [](QSize s) { return emoji("1f36f", s); }),
        plain("tekening robot", icon, [](QSize s) { return emoji("1f916", s); }),
        plain("tekening kiepwagen", icon, [](QSize s) { return emoji("1f69a", s); }),
        plain("tekening berenkop", icon, [](QSize s) { return emoji("1f43b", s); }),
        plain("tekening ster", icon, [](QSize s) { return emoji("2b50", s); }),
        plain("tekening muzieknoot", icon, [](QSize s) { return emoji("1f3b5", s); }),
        plain("tekening eend", icon, [](QSize s) { return emoji("1f424", s); }),
        plain("tekening uil", icon, [](QSize s) { return emoji("1f989", s); }),
        plain("tekening vliegtuig", icon, [](QSize s) { return emoji("1f6e9", s); }),
        plain("schoolbord", {354, 250}, schoolbord),
        plain("kinderprent 1", {200, 431}, [](QSize s) { return emoji("1f9cd-200d-2640-fe0f", s); }),
        plain("kinderprent 2", {212, 275}, [](QSize s) { return emoji("1f6b6-200d-2642-fe0f", s); }),
        plain("kinderprent 3", {150, 388}, [](QSize s) { return emoji("1f9cd", s); }),
        plain("kinderprent 4", {250, 277}, [](QSize s) { return emoji("1f64b-1f3fe-200d-2642-fe0f", s); }),
        plain("kinderprent 5", {100, 319}, [](QSize s) { return emoji("1f9cd-1f3fd-200d-2642-fe0f", s); }),
        plain("kinderprent 6", {227, 400}, [](QSize s) { return emoji("1f9d9", s); }),
        plain("wijzerprent", {365, 234}, [](QSize s) { return emoji("1f468-200d-1f3eb", s); }),
        plain("plus (groen)", {16, 16}, [](QSize s) { return emoji("2795", s); }),
        plain("min (groen)", {16, 16}, [](QSize s) { return emoji("2796", s); }),
        plain("pootafdruk", {27, 27}, [](QSize s) { return emoji("1f43e", s); }),
        plain("mascotte", {41, 50}, [](QSize s) { return emoji("1f429", s); }),
        plain("herder", icon, [](QSize s) { return emoji("1f9d9-200d-2642-fe0f", s); }),
        plain("zon", {168, 174}, [](QSize s) { return emoji("1f31e", s); }),
    };
}

} // namespace rekenbord::assets
