#pragma once
#include <array>

#include "common/window.h"

namespace rekenbord {

// frmsplits2: every splitting of a number from 2 to 10. On the right the child
// picks the number and reads the column of its splittings; on the left the
// figures of that number stand in their frames, and an option button starts a
// clock that marks the splittings one by one, ever more slowly.
class Splits2 : public Window {
    Q_OBJECT
public:
    Splits2();

protected:
    void load() override;

private:
    void kiesGetal(int n);  // a digit card
    void kiesOptie(int n);  // an option: starts the clock
    void toonGetal(int n);  // what both show of n
    void stap(int k);       // a tick of the clock: step k
    void verlaat();

    void stopklok();
    void verbergkaders();
    void toonkaders(int n);
    void toonsplitsingen();
    void wiskeuze();

    QLabel* lblsplits_ = nullptr;
    QLabel* lblsplits2_ = nullptr;
    QLabel* lblbord_ = nullptr;
    QLabel* lblinfor_ = nullptr;
    std::array<QLineEdit*, 11> txtcijfersplits_{};
    std::array<QRadioButton*, 11> opt_{}; // by number; 0 and 1 unused
    std::array<Shape*, 10> shpwaarde_{};
    std::array<QLabel*, 10> imgwaarde_{};
    std::array<QTimer*, 11> tmr_{};
};

} // namespace rekenbord
