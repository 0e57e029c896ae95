#pragma once
// The tables of pictures, one per family of windows, and the drawing tools
// their recipes share.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>

#include "common/colours.h"
#include "common/pictures.h"

namespace rekenbord::assets {

QList<PictureRecipe> allPictures();

QList<PictureRecipe> sharedPictures();
QList<PictureRecipe> shellPictures();

// A transparent image of the given size.
QImage blank(QSize size);

// The Twemoji drawing `code` (its file name without .svg). The build copies
// every drawing named in a call of the form emoji("...") or emojiSvg("...")
// in assets/ into the program, so the code must be written out literally.
QByteArray emojiSvg(const char* code);
// Recolours fills: each pair replaces one "#rrggbb" colour of the drawing.
QByteArray recolour(QByteArray svg, const QList<QPair<const char*, const char*>>& fills);
// Renders SVG scaled to fit `box` within an image of `size`, centred there.
QImage renderSvg(const QByteArray& svg, QSize size, QRectF box = {});
QImage emoji(const char* code, QSize size);

} // namespace rekenbord::assets
