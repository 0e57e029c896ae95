#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> drillPictures() { return {}; }

} // namespace rekenbord::assets
