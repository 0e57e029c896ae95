#include "common/registry.h"

namespace rekenbord {

void registerCredits(Registry&) {}

} // namespace rekenbord
