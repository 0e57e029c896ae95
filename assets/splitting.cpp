#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> splittingPictures() { return {}; }

} // namespace rekenbord::assets
