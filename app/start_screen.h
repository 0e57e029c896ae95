#pragma once
#include "common/window.h"

namespace rekenbord {

// frmmecenaat1: the start screen inside the main window, with one big button
// that leads to the choice board.
class StartScreen : public Window {
    Q_OBJECT
public:
    StartScreen();

protected:
    void load() override { centreer(); }
    void activation() override { centreer(); }
};

} // namespace rekenbord
