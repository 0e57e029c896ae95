#include "common/pictures.h"

#include <QHash>
#include <QImage>

#include "assets/catalogue.h"

namespace rekenbord {
namespace {

struct Entry {
    PictureRecipe recipe;
    QPixmap pixmap;
    QIcon icon;
    bool drawn = false;
};

QHash<QString, Entry>& table()
{
    static QHash<QString, Entry> t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        addPictures(assets::allPictures());
    }
    return t;
}

Entry& entry(const QString& name)
{
    auto& t = table();
    auto it = t.find(name);
    if (it == t.end())
        qFatal("The picture catalogue has no picture called %s", qPrintable(name));
    Entry& e = *it;
    if (!e.drawn) {
        e.drawn = true;
        QImage img = e.recipe.paint(e.recipe.size);
        if (img.isNull() || img.size() != e.recipe.size)
            qFatal("The picture %s could not be drawn at its size", qPrintable(name));
        e.pixmap = QPixmap::fromImage(img);
        e.icon.addPixmap(e.pixmap);
        for (const QSize& s : e.recipe.extraSizes)
            e.icon.addPixmap(QPixmap::fromImage(e.recipe.paint(s)));
    }
    return e;
}

} // namespace

void addPictures(const QList<PictureRecipe>& recipes)
{
    auto& t = table();
    for (const PictureRecipe& r : recipes) {
        if (t.contains(r.name))
            qFatal("The picture %s is in the catalogue twice", qPrintable(r.name));
        t.insert(r.name, Entry{r, {}, {}, false});
    }
}

QPixmap picture(const QString& name) { return entry(name).pixmap; }
QIcon pictureIcon(const QString& name) { return entry(name).icon; }
QSize pictureSize(const QString& name) { return entry(name).recipe.size; }
bool hasPicture(const QString& name) { return table().contains(name); }
QStringList pictureNames() { return table().keys(); }

} // namespace rekenbord
