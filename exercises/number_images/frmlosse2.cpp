#include "common/registry.h"

namespace rekenbord {

void registerLosse2(Registry&) {}

} // namespace rekenbord
