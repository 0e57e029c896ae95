#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> bridgePictures() { return {}; }

} // namespace rekenbord::assets
