#include "common/registry.h"

namespace rekenbord {

void registerStandIns(Registry&) {}

} // namespace rekenbord
