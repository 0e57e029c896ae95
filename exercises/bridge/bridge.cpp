#include "common/registry.h"

namespace rekenbord {

void registerBridge(Registry&) {}

} // namespace rekenbord
