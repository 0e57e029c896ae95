#pragma once
#include <array>
#include <cstdint>

#include "common/window.h"

namespace rekenbord {

// frmgetalrij: the number row. Task 1 (up to 10) asks the number between two
// given ones, task 2 (up to 20) the number just before two given ones; the
// child clicks a number button and reads, when it is right, what lies just
// before, just after and between.
class Getalrij : public Window {
    Q_OBJECT
public:
    Getalrij();

protected:
    void load() override { begin(); }
    void activation() override { begin(); }

private:
    void begin();
    void startTaak1();
    void startTaak2();
    // Shows task k alone: its row with "?" in the place `vraag` and the two
    // given numbers in the other two, and an empty result box.
    void toonTaak(int k, int vraag, int eerste, int tweede);
    void tel(int i);

    // The result box of a task: the sentences when the number is right,
    // else "fout".
    void oordeel(QLabel* memo, bool juist, const QString& zinnen);
    static void schrijf(QLabel* memo, const QString& text, Bgr tekstkleur, double punten, Bgr achtergrond);

    std::array<QWidget*, 2> frame1_{};
    std::array<QLabel*, 6> lbltel_{};
    std::array<QLabel*, 2> lblmemo1_{};

    std::int16_t voor1_ = 0;
    std::int16_t midden1_ = 0;
    std::int16_t na1_ = 0;
    std::int16_t voor2_ = 0;
    std::int16_t midden2_ = 0;
    std::int16_t na2_ = 0;
};

} // namespace rekenbord
