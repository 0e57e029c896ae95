#pragma once
#include <array>
#include <cstdint>

#include "common/window.h"

namespace rekenbord {

// frmlosse: the child chooses how far to count (5 to 10), counts the loose
// figures the window scatters on the play area and clicks their number image.
class LosseFiguurtjes : public Window {
    Q_OBJECT
public:
    LosseFiguurtjes();

protected:
    void load() override { centreer(); }
    void activation() override;

private:
    void herstel();
    void toonknoppentot(int n);
    void verbergantwoordknoppen();
    void verberggetalknoppen();
    void toongetalknoppen();
    void enableGetalknoppen();

    void kiesGetal(int n);
    void antwoord(int k);

    static constexpr int eersteGetalknop = 5;
    static constexpr int laatsteGetalknop = 10;

    // Indexed by the number they stand for; index 0 (and 0..4 of the
    // getalknop buttons) stays empty.
    std::array<QPushButton*, 11> cmdstart_{};
    std::array<QPushButton*, 11> cmdbeeld_{};
    std::array<QLabel*, 10> imgcijfer_{};
    std::array<QLabel*, 10> imgwaarde_{};
    QPushButton* cmdnieuw_ = nullptr;
    QPushButton* cmdstop1_ = nullptr;
    QPushButton* cmdstop2_ = nullptr;
    QLabel* lblcijfer_ = nullptr;

    // The count of the current exercise; the answer buttons are judged against it.
    std::int16_t oplossing_ = 0;
};

} // namespace rekenbord
