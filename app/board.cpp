#include "common/registry.h"

namespace rekenbord {

void registerBoard(Registry&) {}

} // namespace rekenbord
