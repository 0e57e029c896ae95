#include "common/registry.h"
#include "exercises/balance/frmweegschaal.h"

namespace rekenbord {

void registerBalance(Registry& r)
{
    r.add("frmweegschaal", [] { return new FrmWeegschaal; });
}

} // namespace rekenbord
