#pragma once
#include "common/window.h"

namespace rekenbord {

// frmSplash: "kies hier", between the choice board and the two drill menus.
// It stays on screen behind the menu it opens, so its buttons keep working.
class Chooser : public Window {
    Q_OBJECT
public:
    Chooser();

protected:
    // Centred once: without a title bar it cannot be moved anyway.
    void load() override { centreer(); }
};

} // namespace rekenbord
