/*
 * Registers factories for the chooser and for the two drill menus, which share DrillMenu and
 * differ only by design.
 */
#include "app/chooser.h"
#include "app/drill_menus.h"
#include "common/registry.h"

namespace rekenbord {

void registerChooserAndMenus(Registry& r)
{
    r.add("frmSplash", [] { return new Chooser; });
    r.add("frmbasis", [] { return new DrillMenu(additionMenu()); });
    r.add("frmbasis2", [] { return new DrillMenu(subtractionMenu()); });
}

} // namespace rekenbord
