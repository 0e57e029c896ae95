#pragma once
// The picture catalogue: every picture has one name and is drawn once, at its
// own size, the first time a window asks for it. Asking for a name the
// catalogue does not hold stops the program, so a missing picture can never
// show as a blank.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

namespace rekenbord {

QPixmap picture(const QString& name);
QIcon pictureIcon(const QString& name); // a picture with several sizes (stopbord) keeps them all
QSize pictureSize(const QString& name);
bool hasPicture(const QString& name);
QStringList pictureNames();

// How a picture is made. Each recipe paints the picture at `size` onto a
// transparent image; `extraSizes` are further renderings kept in its icon.
struct PictureRecipe {
    QString name;
    QSize size;
    std::function<QImage(QSize)> paint;
    QList<QSize> extraSizes = {};
};

// Pictures register themselves in tables; see assets/.
void addPictures(const QList<PictureRecipe>& recipes);

} // namespace rekenbord
