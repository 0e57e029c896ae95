#include "common/registry.h"
#include "exercises/bridge/frmbrug.h"
#include "exercises/bridge/frmbrugmin.h"

namespace rekenbord {

// Lets the registry build each bridge window on demand under its window name.
void registerBridge(Registry& r)
{
    r.add("frmbrug", [] { return new FrmBrug; });
    r.add("frmbrugmin", [] { return new FrmBrugmin; });
}

} // namespace rekenbord
