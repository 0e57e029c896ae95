#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> pendingPictures() { return {}; }

} // namespace rekenbord::assets
