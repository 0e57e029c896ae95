#include "common/registry.h"

namespace rekenbord {

void registerSplitsrij(Registry&) {}

} // namespace rekenbord
