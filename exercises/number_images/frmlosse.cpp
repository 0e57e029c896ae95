#include "common/registry.h"

namespace rekenbord {

void registerLosse(Registry&) {}

} // namespace rekenbord
