/*
 * Registers the two balance exercise windows with the registry by name, each with a function that
 * creates it.
 */
#include "common/registry.h"
#include "exercises/balance/frmweegschaal.h"
#include "exercises/balance/frmweegschaalgelijk.h"

namespace rekenbord {

void registerBalance(Registry& r)
{
    r.add("frmweegschaal", [] { return new FrmWeegschaal; });
    r.add("frmweegschaalgelijk", [] { return new FrmWeegschaalgelijk; });
}

} // namespace rekenbord
