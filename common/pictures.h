#pragma once
// The picture catalogue: every picture has one name and was drawn once, when
// the program was built (see assets/). Asking for a name the catalogue does
// not hold stops the program, so a missing picture can never show as a blank.
#include <QByteArrayView>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace rekenbord {

QPixmap picture(const QString& name);
QIcon pictureIcon(const QString& name); // a picture with several sizes (stopbord) keeps them all
QSize pictureSize(const QString& name);
bool hasPicture(const QString& name);
// Reads every picture's pixels once, so that the system has them at hand when
// a window first shows them. For a moment when the program waits anyway.
void bringPicturesIn();
QStringList pictureNames();

// The catalogue as the build writes it: its magic number and the length of
// its index; the index, for each picture its name, its size and its
// renderings (the first at the picture's own size), each as its size and the
// place of its pixels; then, from the next multiple of catalogueAlignment, the
// pixels, ARGB32 premultiplied, row by row, each rendering at a multiple of
// catalogueAlignment from there.
inline constexpr quint32 catalogueMagic = 0x52424b51; // "RBKQ"
inline constexpr qsizetype catalogueAlignment = 64;

// The catalogue the build put into the program, where it lies in memory.
QByteArrayView builtCatalogue();

} // namespace rekenbord
