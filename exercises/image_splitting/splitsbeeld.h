#pragma once
// The number-image splitting windows: the child picks a number from 2 to 10,
// gets one button for every splitting of it, and each of those buttons shows
// the number image with a red line drawn after k squares. The windows differ
// in which k a splitting draws, in whether the two parts are also written in
// a split diagram, and in what showing and leaving reset.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "common/window.h"

namespace rekenbord {

struct SplitsbeeldDesign {
    // Which squares a splitting a + b of n leaves before the line.
    enum class Lijn {
        EersteDeel, // always the first a
        EvenDeel,   // for an odd n the even one of a and b, so the line is always straight
    };

    const char* name;
    Lijn lijn;
    // The diagram: the number in a top box, the two parts below it.
    bool splitsschema;
    // Load handling does what every activation does (the window without it
    // only learns its lesson text when it is first activated).
    bool beginBijLaden;
    // The leaving button clears the splitting, so a later visit starts empty;
    // without it the window is found again as it was left.
    bool stopWist;
    int lesHoogte; // lblles
    int stopTop;   // cmdstop2
};

class Splitsbeeld : public Window {
    Q_OBJECT
public:
    static constexpr int kleinste = 2;
    static constexpr int grootste = 10;
    static constexpr int balken = 20;

    explicit Splitsbeeld(const SplitsbeeldDesign& d);

protected:
    void load() override;
    void activation() override;

private:
    // The number of squares before the line for the splitting a + b of n.
    static int naKwadraten(SplitsbeeldDesign::Lijn lijn, int n, int a);

    void begin();
    void kiesGetal(int n);
    void toonSplitsing(int n, int a);
    void verlaat();

    void verbergsplitsknoppen();
    void verbergsplitslijnen();
    void verberggetalbeelden();
    void wisSchema();

    const SplitsbeeldDesign& d_;
    QLabel* lblles_ = nullptr;
    QLabel* lblstartgetal_ = nullptr;
    QLabel* lblsplits1_ = nullptr;
    QLabel* lblsplits2_ = nullptr;
    // By n and a: the button of the splitting a + (n - a).
    std::array<std::array<QPushButton*, grootste + 1>, grootste + 1> splitsknop_{};
    std::array<QLabel*, grootste + 1> imgbeeld_{};
    std::array<Shape*, balken> balk_{};
    std::array<int, balken> balkNa_{}; // the k whose line each bar belongs to
};

} // namespace rekenbord
