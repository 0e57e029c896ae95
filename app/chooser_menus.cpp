#include "common/registry.h"

namespace rekenbord {

void registerChooserAndMenus(Registry&) {}

} // namespace rekenbord
