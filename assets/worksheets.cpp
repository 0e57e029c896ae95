// Pictures of the worksheets: the two reward heads that are theirs alone (the
// other eight rows reward with the figuurtjes).
#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> worksheetPictures()
{
    const QSize icon(32, 32);
    return {
        {"stripkop 2", icon, [](QSize s) { return emoji("1f42d", s); }},
        {"stripkop 4", icon, [](QSize s) { return emoji("1f438", s); }},
    };
}

} // namespace rekenbord::assets
