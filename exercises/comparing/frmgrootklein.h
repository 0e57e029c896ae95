#pragma once
#include <array>
#include <cstdint>

#include "common/window.h"

namespace rekenbord {

class Line;

// frmgrootklein: the child chooses how far to count (3 to 10), sees two loose
// groups of figures and tells how they compare by clicking a big, a middle or
// a small sack; a right choice draws the relation sign large between the
// sacks, a wrong one takes the figures away and writes the true comparison
// on red.
class Grootklein : public Window {
    Q_OBJECT
public:
    Grootklein();

protected:
    void load() override;
    void activation() override { wisuitslag(); }

private:
    // What a sack claims of the left count against the right one.
    enum class Verhouding { Groter, Kleiner, Gelijk };

    void toonfiguren();
    void wisfiguren();
    void toongetalknoppen();
    void verberggetalknoppen();
    void toonzakken();
    void verbergzakken();
    void wisuitslag();

    void trek(int n);
    void oordeel(Verhouding bewering);

    static constexpr int eersteGetalknop = 3;
    static constexpr int laatsteGetalknop = 10;

    std::array<QPushButton*, laatsteGetalknop - eersteGetalknop + 1> getalknoppen_{};
    std::array<QLabel*, 20> imgwaarde_{};
    // The six clickable sacks, left to right.
    std::array<QLabel*, 6> klikzakken_{};
    // What a right choice draws, one set per relation: two sacks and two strokes.
    struct Teken {
        QWidget* zak1;
        QWidget* zak2;
        Line* lijn1;
        Line* lijn2;
    };
    std::array<Teken, 3> tekens_{};
    QWidget* shpmidden_ = nullptr;
    QLabel* lblles_ = nullptr;

    std::int16_t aantallinks_ = 0;
    std::int16_t aantalrechts_ = 0;
};

} // namespace rekenbord
