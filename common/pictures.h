#pragma once
// The picture catalogue: every picture has one name and was drawn once, when
// the program was built (see assets/). Asking for a name the catalogue does
// not hold stops the program, so a missing picture can never show as a blank.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace rekenbord {

QPixmap picture(const QString& name);
QIcon pictureIcon(const QString& name); // a picture with several sizes (stopbord) keeps them all
QSize pictureSize(const QString& name);
bool hasPicture(const QString& name);
QStringList pictureNames();

// The catalogue as the build writes it: for each picture its name, its size,
// then its renderings (the first at the picture's own size), each as its size
// and its ARGB32 premultiplied pixels, row by row, compressed with qCompress.
inline constexpr quint32 catalogueMagic = 0x52424b50; // "RBKP"
inline constexpr char catalogueResource[] = ":/pictures/catalogue.bin";

} // namespace rekenbord
