#include "common/registry.h"

namespace rekenbord {

void registerSplits2(Registry&) {}

} // namespace rekenbord
