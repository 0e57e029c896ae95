// Every table of pictures.
#include <QSet>

#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> allPictures()
{
    QList<PictureRecipe> all;
    all += sharedPictures();
    all += shellPictures();
    all += numberImagePictures();
    all += splittingPictures();
    all += bridgePictures();
    all += drillPictures();
    QSet<QString> drawn;
    for (const PictureRecipe& r : all)
        drawn.insert(r.name);
    for (const PictureRecipe& r : pendingPictures())
        if (!drawn.contains(r.name))
            all.append(r);
    return all;
}

} // namespace rekenbord::assets
