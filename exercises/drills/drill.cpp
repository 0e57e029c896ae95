#include "common/registry.h"

namespace rekenbord {

void registerDrills(Registry&) {}

} // namespace rekenbord
