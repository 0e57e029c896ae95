/*
 * Helpers the recipes share. Twemoji drawings are read from the program's resources and edited as
 * SVG text by plain byte searches. They are rendered with QSvgRenderer onto transparent
 * premultiplied images, whose pixels can then be cropped, fitted or turned grey. The text tools
 * treat an element as the bytes from one '<' to the next '>', so they suit single self-closing
 * tags such as <path .../>. Unreadable input stops the program through qFatal instead of yielding
 * an empty picture.
 */
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "assets/catalogue.h"

namespace rekenbord::assets {

QImage blank(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QByteArray emojiSvg(const char* code)
{
    // Looked up as :/twemoji/<code>.svg, so the code must be the exact file name, hyphens
    // included.
    QFile f(QStringLiteral(":/twemoji/%1.svg").arg(QLatin1String(code)));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("The Twemoji drawing %s is not in the program", code);
    return f.readAll();
}

QByteArray recolour(QByteArray svg, const QList<QPair<const char*, const char*>>& fills)
{
    // Each pair replaces every occurrence before the next pair runs, so {{A, B}, {B, C}} leaves C
    // where A was; matching is byte for byte, so the case of the hex digits counts.
    for (const auto& [from, to] : fills) {
        if (!svg.contains(from))
            qFatal("A Twemoji drawing has no colour %s to recolour", from);
        svg.replace(QByteArray(from), QByteArray(to));
    }
    return svg;
}

QImage renderSvg(const QByteArray& svg, QSize size, QRectF box)
{
    QSvgRenderer r(svg);
    if (!r.isValid())
        qFatal("A picture's SVG could not be read");
    // A default QRectF is null, so box {} means the whole image.
    if (box.isNull())
        box = QRectF(QPointF(0, 0), QSizeF(size));
    QSizeF natural = r.defaultSize();
    // Example: a 36 x 36 drawing in an 80 x 85 box scales to 80 x 80 and is placed at y 2.5, the
    // spare height split evenly.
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

QByteArray svgBody(const QByteArray& svg)
{
    // Example: for <svg viewBox="0 0 36 36"><path/></svg> the result is <path/>; searching for
    // "<svg" skips any XML declaration before it.
    const qsizetype open = svg.indexOf("<svg");
    const qsizetype start = svg.indexOf('>', open) + 1;
    const qsizetype end = svg.lastIndexOf("</svg>");
    if (open < 0 || start <= 0 || end < start)
        qFatal("A picture's SVG has no <svg> element");
    return svg.mid(start, end - start);
}

QByteArray svgDrawing(const QByteArray& elements, QRectF viewBox)
{
    // The default gives viewBox="0 0 36 36", the Twemoji grid; a box such as (0, -9, 36, 45) lets
    // elements above y 0 show.
    return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="%1 %2 %3 %4">)")
               .arg(viewBox.x())
               .arg(viewBox.y())
               .arg(viewBox.width())
               .arg(viewBox.height())
               .toUtf8()
        + elements + "</svg>";
}

QByteArray placed(const QByteArray& svg, const char* transform)
{
    // The result is bare elements, not a drawing: it still has to go through svgDrawing or into
    // another body.
    return QByteArray("<g transform=\"") + transform + "\">" + svgBody(svg) + "</g>";
}

QByteArray over(const QByteArray& svg, const QByteArray& elements)
{
    QByteArray result = svg;
    // Put just before the last </svg>, the elements are drawn after all others and so cover them.
    return result.insert(svg.lastIndexOf("</svg>"), elements);
}

namespace {

// Where the element around position `at` begins and ends.
QPair<qsizetype, qsizetype> elementAt(const QByteArray& svg, qsizetype at)
{
    // For a fragment found inside an attribute, this spans the whole tag holding it.
    const qsizetype start = svg.lastIndexOf('<', at);
    return {start, svg.indexOf('>', at) + 1};
}

} // namespace

QByteArray without(QByteArray svg, const QList<const char*>& fragments)
{
    for (const char* fragment : fragments) {
        if (!svg.contains(fragment))
            qFatal("A Twemoji drawing has no element with %s", fragment);
        // Every element holding the fragment is removed, searching again from the start after each
        // removal.
        while (svg.contains(fragment)) {
            const auto [start, end] = elementAt(svg, svg.indexOf(fragment));
            svg.remove(start, end - start);
        }
    }
    return svg;
}

QByteArray pick(const QByteArray& svg, const QList<const char*>& fragments)
{
    const QByteArray body = svgBody(svg);
    QByteArray picked;
    // Closing tags such as </g> are visited too; a fragment that matches nothing is not fatal
    // here, so the result can be empty.
    for (qsizetype start = body.indexOf('<'); start >= 0; start = body.indexOf('<', start + 1)) {
        const QByteArray element = body.mid(start, body.indexOf('>', start) + 1 - start);
        for (const char* fragment : fragments) {
            if (element.contains(fragment)) {
                picked += element;
                break;
            }
        }
    }
    return picked;
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect opaqueBounds(const QImage& img)
{
    // Unpremultiplied ARGB32 lets qAlpha read each pixel directly; any alpha above zero counts.
    // Example: opaque pixels only at x 3 to 5 on row 2 give QRect(3, 2, 3, 1).
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // right stays -1 when no pixel is drawn, an empty image included, giving a null rectangle that
    // cropToFigure answers with the image unchanged.
    return right < 0 ? QRect() : QRect(left, top, right - left + 1, bottom - top + 1);
}

QImage cropToFigure(const QImage& img)
{
    const QRect b = opaqueBounds(img);
    return b.isNull() ? img : img.copy(b);
}

QImage fitted(const QImage& img, QSize size, QRectF box)
{
    // isEmpty also holds when only the width or only the height is zero; such a box means the
    // whole image.
    if (box.isEmpty())
        box = QRectF(QPointF(0, 0), QSizeF(size));
    // Example: a 40 x 20 image in a 32 x 32 box becomes 32 x 16, drawn from y 8.
    const QSizeF s = QSizeF(img.size()).scaled(box.size(), Qt::KeepAspectRatio);
    QImage out = blank(size);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(QRectF(box.x() + (box.width() - s.width()) / 2, box.y() + (box.height() - s.height()) / 2,
                       s.width(), s.height()),
                img);
    return out;
}

QImage figure(const QByteArray& svg, QSize size)
{
    // A small rendering shows where the figure lies; the figure is then drawn
    // once, straight at its size, with the view cut to it. (Drawing large and
    // scaling down cost more than the rest of the start-up.)
    QSvgRenderer r(svg);
    if (!r.isValid())
        qFatal("A picture's SVG could not be read");
    constexpr int probe = 320;
    const QRectF view = r.viewBoxF();
    const QSizeF shown = QSizeF(r.defaultSize()).scaled(QSizeF(probe, probe), Qt::KeepAspectRatio);
    const QRectF placedAt((probe - shown.width()) / 2, (probe - shown.height()) / 2, shown.width(), shown.height());
    // Partly covered pixels count, so the bounds already hold the whole figure.
    const QRect b = opaqueBounds(renderSvg(svg, QSize(probe, probe)));
    // Nothing drawn: the plain rendering of the whole drawing is returned.
    if (b.isEmpty())
        return renderSvg(svg, size);
    // Example: a 36 x 36 viewBox drawn at 320 x 320 gives sx = 36 / 320 = .1125; a figure found at
    // x 32, 256 wide, cuts the view to x 3.6, width 28.8.
    const double sx = view.width() / placedAt.width();
    const double sy = view.height() / placedAt.height();
    const QRectF cut(view.x() + (b.x() - placedAt.x()) * sx, view.y() + (b.y() - placedAt.y()) * sy, b.width() * sx,
                     b.height() * sy);
    r.setViewBox(cut);
    const QSizeF s = cut.size().scaled(QSizeF(size), Qt::KeepAspectRatio);
    QImage out = blank(size);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF((size.width() - s.width()) / 2, (size.height() - s.height()) / 2, s.width(), s.height()));
    return out;
}

QImage greyscale(QImage img)
{
    // Unpremultiplied pixels let qGray weigh the true colour; the alpha is written back unchanged.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return img;
}

} // namespace rekenbord::assets
