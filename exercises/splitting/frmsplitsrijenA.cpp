#include "common/registry.h"

namespace rekenbord {

void registerSplitsrijenA(Registry&) {}

} // namespace rekenbord
