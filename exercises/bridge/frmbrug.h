#pragma once
#include "exercises/bridge/bridge_window.h"

namespace rekenbord {

// frmbrug: a + b across ten. The child chooses a, sees a counters in the first
// ten, chooses b, and moves counters from the heap in two steps: first what
// fills the first ten (cmdvulaan10), then the rest into the second ten
// (cmdvulaanrest), after which the sum and its explanation are written.
class FrmBrug : public BridgeWindow {
    Q_OBJECT
public:
    FrmBrug();

private:
    void kiesEerste(int a);
    void kiesTweede(int b);
    void vulaan10();    // the first step
    void vulaanrest();  // the second step
    bool isBrugpaar(int a, int b) const { return a >= 2 && a <= 9 && b >= 2 && b <= 9 && a + b >= 11; }

    int brugsom_ = 0;
};

} // namespace rekenbord
