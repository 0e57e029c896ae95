#pragma once
#include <array>

#include "common/window.h"

namespace rekenbord {

// frmsplitsrijenA, "klik en splits": the child picks a number N and clicks
// the step buttons one after another; each step shows one splitting of N in
// the splitsschema and adds its line to the splitsingenrij on the right, so
// the splittings of N come in a fixed order, from 0 + N to N + 0.
class SplitsrijenA : public Window {
    Q_OBJECT
public:
    SplitsrijenA();

protected:
    void load() override;
    void activation() override;

private:
    static constexpr int stappen = 11; // numbers and steps run from 0 to 10

    void kiesGetal(int n);
    void stap(int k);
    void herstel();
    void kleurBallen(int n);
    void terugnaarbord();

    std::array<QPushButton*, stappen> cmdstart_{};
    std::array<Shape*, stappen> shpbol_{};
    QLabel* lblstartgetal_ = nullptr;
    QLabel* lblsplits1_ = nullptr;
    QLabel* lblsplits2_ = nullptr;
    QLabel* lblmemo_ = nullptr;

    int getal_ = 0;
    int stap_ = 0;
    // The two parts each step wrote, kept until that step runs again.
    std::array<int, stappen> links_{};
    std::array<int, stappen> rechts_{};
};

} // namespace rekenbord
