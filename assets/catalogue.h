#pragma once
// The tables of pictures, one per family of windows, and the drawing tools
// their recipes share.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

#include "common/colours.h"

namespace rekenbord::assets {

// How a picture is made. Each recipe paints the picture at `size` onto a
// transparent image; `extraSizes` are further renderings kept in its icon.
// The build runs every recipe once and puts the results into the program.
struct PictureRecipe {
    QString name;
    QSize size;
    std::function<QImage(QSize)> paint;
    QList<QSize> extraSizes = {};
};

QList<PictureRecipe> allPictures();

QList<PictureRecipe> sharedPictures();
QList<PictureRecipe> shellPictures();
QList<PictureRecipe> numberImagePictures();
QList<PictureRecipe> splittingPictures();
QList<PictureRecipe> bridgePictures();
QList<PictureRecipe> drillPictures();
QList<PictureRecipe> beadStringPictures();
QList<PictureRecipe> worksheetPictures();
QList<PictureRecipe> imageSplittingKijkPictures();
QList<PictureRecipe> splittingMachinePictures();
QList<PictureRecipe> subtractionMin22Pictures();
QList<PictureRecipe> subtractionMinpuntPictures();
QList<PictureRecipe> comparingGrootkleinPictures();
QList<PictureRecipe> balancePictures();
QList<PictureRecipe> comparingMeerminPictures();


// A transparent image of the given size.
QImage blank(QSize size);

// The Twemoji drawing `code` (its file name without .svg). The build copies
// every drawing named in a call of the form emoji("...") or emojiSvg("...")
// in assets/ into the program, so the code must be written out literally.
QByteArray emojiSvg(const char* code);
// Recolours fills: each pair in turn replaces one "#rrggbb" colour of the
// drawing (so a later pair also sees what an earlier one made). A colour the
// drawing does not have stops the program: the recipe has gone stale.
QByteArray recolour(QByteArray svg, const QList<QPair<const char*, const char*>>& fills);
// Renders SVG scaled to fit `box` within an image of `size`, centred there.
QImage renderSvg(const QByteArray& svg, QSize size, QRectF box = {});
QImage emoji(const char* code, QSize size);

// Tools for combining drawings while they are still SVG, so every addition
// keeps the flat look and scales with the drawing. Coordinates are those of
// the Twemoji grid (a 36 x 36 viewBox).
// The elements of a drawing without its <svg> wrapper.
QByteArray svgBody(const QByteArray& svg);
// A drawing of its own made of the given elements.
QByteArray svgDrawing(const QByteArray& elements, QRectF viewBox = QRectF(0, 0, 36, 36));
// The elements of `svg` in a group with an SVG transform ("translate(2 3) scale(.5)").
QByteArray placed(const QByteArray& svg, const char* transform);
// The drawing with elements added in front of it.
QByteArray over(const QByteArray& svg, const QByteArray& elements);

// The drawing without the elements that contain any of the fragments (a
// colour, the start of a path); each fragment must be found.
QByteArray without(QByteArray svg, const QList<const char*>& fragments);
// Only the elements that contain any of the fragments, in drawing order.
QByteArray pick(const QByteArray& svg, const QList<const char*>& fragments);

// The drawn part of an image: the smallest rectangle holding its opaque pixels.
QImage cropToFigure(const QImage& img);
// The image scaled (keeping its shape) to fit `box` within a transparent image
// of `size`, centred there; the whole image when box is empty.
QImage fitted(const QImage& img, QSize size, QRectF box = {});
// A tall or wide drawing cut to its figure and scaled to fit the picture, so
// the figure and not the square grid fills it.
QImage figure(const QByteArray& svg, QSize size);
// The image in shades of grey, transparency kept.
QImage greyscale(QImage img);

} // namespace rekenbord::assets
