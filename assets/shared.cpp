// Pictures that recur in several families of windows.
#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> sharedPictures()
{
    return {
        {"stopbord", {32, 32}, [](QSize s) { return emoji("1f6d1", s); }, {QSize(16, 16)}},
        {"raket", {32, 32}, [](QSize s) { return emoji("1f680", s); }},
        {"groeneauto", {32, 32}, [](QSize s) { return emoji("1f699", s); }},
        {"weblogo", {32, 28}, [](QSize s) { return emoji("1f310", s); }},
        {"tovenaar", {32, 32}, [](QSize s) { return emoji("1f9d9-200d-2642-fe0f", s); }, {QSize(16, 16)}},
        {"vraagteken", {32, 32}, [](QSize s) { return emoji("2753", s); }},
    };
}

} // namespace rekenbord::assets
