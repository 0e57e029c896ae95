#include <QPainter>

#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

QImage placeholder(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(0xDD, 0xDD, 0xDD));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}

} // namespace

QList<PictureRecipe> pendingPictures()
{
    return {
        {"getalkaart 1", {100, 43}, [](QSize s) { return placeholder(s); }},
        {"getalkaart 2", {100, 43}, [](QSize s) { return placeholder(s); }},
        {"getalkaart 3", {100, 43}, [](QSize s) { return placeholder(s); }},
        {"getalkaart 4", {100, 43}, [](QSize s) { return placeholder(s); }},
        {"getalkaart 5", {100, 43}, [](QSize s) { return placeholder(s); }},
        {"getalkaart 6", {100, 43}, [](QSize s) { return placeholder(s); }},
        {"getalkaart 7", {100, 43}, [](QSize s) { return placeholder(s); }},
        {"getalkaart 8", {100, 43}, [](QSize s) { return placeholder(s); }},
        {"getalkaart 9", {100, 43}, [](QSize s) { return placeholder(s); }},
        {"getalkaart 10", {100, 43}, [](QSize s) { return placeholder(s); }},
        {"getalbeeld 1", {400, 200}, [](QSize s) { return placeholder(s); }},
        {"getalbeeld 2", {400, 200}, [](QSize s) { return placeholder(s); }},
        {"getalbeeld 3", {400, 200}, [](QSize s) { return placeholder(s); }},
        {"getalbeeld 4", {400, 200}, [](QSize s) { return placeholder(s); }},
        {"getalbeeld 5", {400, 200}, [](QSize s) { return placeholder(s); }},
        {"getalbeeld 6", {400, 200}, [](QSize s) { return placeholder(s); }},
        {"getalbeeld 7", {400, 200}, [](QSize s) { return placeholder(s); }},
        {"getalbeeld 8", {400, 200}, [](QSize s) { return placeholder(s); }},
        {"getalbeeld 9", {400, 200}, [](QSize s) { return placeholder(s); }},
        {"getalbeeld 10", {400, 200}, [](QSize s) { return placeholder(s); }},
        {"pijl breed", {65, 37}, [](QSize s) { return placeholder(s); }},
        {"pijl klein", {23, 15}, [](QSize s) { return placeholder(s); }},
    };
}

} // namespace rekenbord::assets
