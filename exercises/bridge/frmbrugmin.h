#pragma once
#include "exercises/bridge/bridge_window.h"

namespace rekenbord {

// frmbrugmin: m - b across ten. The child chooses m (11 .. 18), which stands
// in the two frames with the first ten full, then b, and takes b away in two
// steps: first the units of m, down to ten (cmdvulaanrest), then the rest of
// b from that ten (cmdvulaan10), after which the difference and its
// explanation are written.
class FrmBrugmin : public BridgeWindow {
    Q_OBJECT
public:
    FrmBrugmin();

private:
    void kiesEerste(int m);
    void kiesTweede(int b);
    void vulaanrest();  // the first step
    void vulaan10();    // the second step
    void vulvakken();
    bool isBrugpaar(int m, int b) const { return m >= 11 && m <= 18 && b >= m - 9 && b <= 9; }

    int verschil_ = 0;
};

} // namespace rekenbord
