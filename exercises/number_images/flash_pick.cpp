#include "common/registry.h"

namespace rekenbord {

void registerFlashAndPick(Registry&) {}

} // namespace rekenbord
