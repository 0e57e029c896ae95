#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> numberImagePictures() { return {}; }

} // namespace rekenbord::assets
