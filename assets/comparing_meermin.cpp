// The picture of its own that the window with the loose groups to compare
// shows: the parrot that clears it for a new level.
#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> comparingMeerminPictures()
{
    return {
        {"papegaai", {32, 32}, [](QSize s) { return emoji("1f99c", s); }},
    };
}

} // namespace rekenbord::assets
