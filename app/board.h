#pragma once
#include <array>

#include "common/window.h"

namespace rekenbord {

// frmkiesbasis, the keuzebord: a grid of drawings, each opening one exercise
// (or the chooser of the timed drills), with a blackboard that tells what the
// drawing under the pointer practises.
class ChoiceBoard : public Window {
    Q_OBJECT
public:
    ChoiceBoard();

protected:
    void load() override { centreer(); }

private:
    QLabel* lblbord_ = nullptr;
    // The child pictures in the order a click steps through them.
    std::array<QLabel*, 6> kinderprenten_{};
};

} // namespace rekenbord
