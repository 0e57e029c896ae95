#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> allPictures()
{
    QList<PictureRecipe> all;
    all += sharedPictures();
    all += shellPictures();
    return all;
}

QImage blank(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QByteArray emojiSvg(const char* code)
{
    QFile f(QStringLiteral(":/twemoji/%1.svg").arg(QLatin1String(code)));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("The Twemoji drawing %s is not in the program", code);
    return f.readAll();
}

QByteArray recolour(QByteArray svg, const QList<QPair<const char*, const char*>>& fills)
{
    for (const auto& [from, to] : fills)
        svg.replace(QByteArray(from), QByteArray(to));
    return svg;
}

QImage renderSvg(const QByteArray& svg, QSize size, QRectF box)
{
    QSvgRenderer r(svg);
    if (!r.isValid())
        qFatal("A picture's SVG could not be read");
    if (box.isNull())
        box = QRectF(QPointF(0, 0), QSizeF(size));
    QSizeF natural = r.defaultSize();
    QSizeF fitted = natural.scaled(box.size(), Qt::KeepAspectRatio);
    QRectF target(box.x() + (box.width() - fitted.width()) / 2, box.y() + (box.height() - fitted.height()) / 2,
                  fitted.width(), fitted.height());
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, target);
    return img;
}

QImage emoji(const char* code, QSize size) { return renderSvg(emojiSvg(code), size); }

} // namespace rekenbord::assets
