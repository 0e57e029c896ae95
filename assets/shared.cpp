// Pictures that recur in several families of windows.
#include <QPainter>

#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

QImage groeneauto(QSize s)
{
    return renderSvg(recolour(emojiSvg("1f699"), {{"#3B88C3", "#00C000"}, {"#55ACEE", "#5ED35E"}}), s);
}

QImage tovenaar(QSize s)
{
    // The hand that does not hold the staff goes up beside the hat.
    const QByteArray arm = R"(<path fill="#2A6797" d="M24.5 29.5 29.6 15l4 1.3-3.6 15.2z"/>)"
                           R"(<circle cx="31.8" cy="13.6" r="2.4" fill="#FFDC5D"/>)";
    return renderSvg(over(emojiSvg("1f9d9-200d-2642-fe0f"), arm), s);
}

QImage vraagteken(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour(0x808080), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1));
    p.drawImage(0, 0, renderSvg(emojiSvg("2753"), s, QRectF(s.width() * .2, s.height() * .17, s.width() * .6, s.height() * .66)));
    return img;
}

} // namespace

QList<PictureRecipe> sharedPictures()
{
    return {
        {"stopbord", {32, 32}, [](QSize s) { return emoji("1f6d1", s); }, {QSize(16, 16)}},
        {"raket", {32, 32}, [](QSize s) { return emoji("1f680", s); }},
        {"groeneauto", {32, 32}, groeneauto},
        // The globe is square: scaled to the height and centred in the width.
        {"weblogo", {32, 28}, [](QSize s) { return emoji("1f310", s); }},
        {"tovenaar", {32, 32}, tovenaar, {QSize(16, 16)}},
        {"vraagteken", {32, 32}, vraagteken},
    };
}

} // namespace rekenbord::assets
