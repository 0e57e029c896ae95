// Every table of pictures.
#include "assets/catalogue.h"

namespace rekenbord::assets {

QList<PictureRecipe> allPictures()
{
    // Each family's list is appended whole, in this order, keeping its own order; nothing is
    // merged, so a name given by two families appears twice.
    QList<PictureRecipe> all;
    all += sharedPictures();
    all += shellPictures();
    all += numberImagePictures();
    all += splittingPictures();
    all += bridgePictures();
    all += drillPictures();
    all += beadStringPictures();
    all += worksheetPictures();
    all += imageSplittingKijkPictures();
    all += splittingMachinePictures();
    all += subtractionMin22Pictures();
    all += subtractionMinpuntPictures();
    all += comparingGrootkleinPictures();
    all += balancePictures();
    all += comparingMeerminPictures();
    return all;
}

} // namespace rekenbord::assets
