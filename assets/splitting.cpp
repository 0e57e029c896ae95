// The splitting windows show only shared pictures (the heads, the digit
// cards, the arrows); this table stays for pictures of their own.
#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> splittingPictures() { return {}; }

} // namespace rekenbord::assets
