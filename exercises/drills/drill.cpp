/*
 * Registers every drill design under its name; each factory keeps a reference into the static
 * design table and builds a DrillWindow from that row.
 */
#include "common/registry.h"
#include "exercises/drills/drill_table.h"
#include "exercises/drills/drill_window.h"

namespace rekenbord {

void registerDrills(Registry& r)
{
    for (const DrillDesign& d : drillDesigns())
        r.add(QString::fromLatin1(d.name), [&d] { return new DrillWindow(d); });
}

} // namespace rekenbord
