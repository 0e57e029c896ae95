/*
 * Paints each listed picture as the same flat light-grey rectangle with a one-pixel mid-grey
 * border, at the size its recipe asks for. pendingPictures pairs that one painter with ten number
 * cards, ten figures and two arrows, under the very names and sizes that sharedPictures also
 * lists.
 */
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
    // A one-pixel pen on a QRect reaches one pixel past right() and bottom(), so the rectangle is
    // shrunk by one. For 100×43 the border then covers columns 0 to 99 and rows 0 to 42, all
    // inside the image.
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}

} // namespace

QList<PictureRecipe> pendingPictures()
{
    return {
        {"getalkaart 1", {100, 43}, placeholder},
        {"getalkaart 2", {100, 43}, placeholder},
        {"getalkaart 3", {100, 43}, placeholder},
        {"getalkaart 4", {100, 43}, placeholder},
        {"getalkaart 5", {100, 43}, placeholder},
        {"getalkaart 6", {100, 43}, placeholder},
        {"getalkaart 7", {100, 43}, placeholder},
        {"getalkaart 8", {100, 43}, placeholder},
        {"getalkaart 9", {100, 43}, placeholder},
        {"getalkaart 10", {100, 43}, placeholder},
        {"figuurtje 1", {32, 32}, placeholder},
        {"figuurtje 2", {32, 32}, placeholder},
        {"figuurtje 3", {32, 32}, placeholder},
        {"figuurtje 4", {32, 32}, placeholder},
        {"figuurtje 5", {32, 32}, placeholder},
        {"figuurtje 6", {32, 32}, placeholder},
        {"figuurtje 7", {32, 32}, placeholder},
        {"figuurtje 8", {32, 32}, placeholder},
        {"figuurtje 9", {32, 32}, placeholder},
        {"figuurtje 10", {32, 32}, placeholder},
        {"pijl breed", {65, 37}, placeholder},
        {"pijl klein", {23, 15}, placeholder},
    };
}

} // namespace rekenbord::assets
