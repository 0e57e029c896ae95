#pragma once
// Making two number images equal. START draws two unequal numbers 1 .. 9 and
// scatters each as loose figures; an arrow orders each quantity into its
// frame of ten; the operation button beside the number to change opens that
// number's row of amounts 0 .. 9; every amount is drawn, written as two
// equations and judged. The taking-away and the adding window are one design
// and differ only in their tables.
#include <QPoint>
#include <QRadioButton>
#include <QString>
#include <array>
#include <cstdint>

#include "common/window.h"

namespace rekenbord {

struct GelijkmaakDesign {
    enum class Bewerking { Min, Plus };

    const char* name;
    int heightTw;                 // the inner area is 11880 twips wide in both
    Bewerking bewerking;          // take away from the larger, or add to the smaller
    const char* teken;            // the caption of both operation buttons
    Bgr labelkleur;               // lblinfo, Label1, Label2, lblles1, lblles2
    QPoint nieuw, start, stop;    // the places of cmdnieuw, cmdstart, cmdstop
    int links8;                   // the left of cmd8topplus and cmd8neermin
    int links9boven;              // the left of cmd9topplus
    int image1Top;
    QString opdracht[2];          // the second and third line of the instruction
    QString vraag;                // the question once the operation is chosen
    bool startWistVakken;         // START empties both frames first
    bool startVerbergtRijenAltijd; // START hides the amount rows after every draw, not only after a redraw
    bool stopZetKleurTerug;       // leaving puts the label colour back
    bool startEnNieuwAchteraan;   // cmdnieuw and cmdstart lie behind the arrows (only the stacking differs)
};

class Gelijkmaken : public Window {
    Q_OBJECT
public:
    explicit Gelijkmaken(const GelijkmaakDesign& design);

    static constexpr int plaatsen = 10;

protected:
    void load() override;
    void activation() override;

private:
    // The upper number and everything that belongs to it, and the lower one.
    enum Helft { boven = 0, onder = 1 };
    struct Rij {
        std::array<QLabel*, plaatsen> vak{};     // its tienvak: imgwaarde(0 .. 9) or (10 .. 19)
        std::array<QLabel*, plaatsen> strooi{};  // its strooibeeld: imgwaarde(20 .. 29) or (30 .. 39)
        std::array<QPushButton*, plaatsen> knop{}; // its aantalrij: cmd0topplus .. or cmd0neermin ..
        QPushButton* pijl = nullptr;
        QRadioButton* optie = nullptr;
        QLabel* les = nullptr;
    };
    static Helft andere(Helft h) { return h == boven ? onder : boven; }
    int getal(Helft h) const { return h == boven ? getalboven_ : getalonder_; }
    bool min() const { return d_.bewerking == GelijkmaakDesign::Bewerking::Min; }

    void herstel();
    void verbergstrooi(Helft h);   // verbergstrooiboven, verbergstrooionder
    void verbergvak(Helft h);      // verbergvakboven, verbergvakonder
    void verbergaantalknoppen();
    void wisOpgave();              // what cmdnieuw clears
    void kleurLabels(Bgr c);       // lblinfo, lblles1, lblles2

    void start();
    void trekPaar();
    void ordenen(Helft h);
    void kiesBewerking(Helft h);
    void aantal(Helft h, int k);
    void gelijkoordeel(int veranderd, int ander);
    void stop();

    const GelijkmaakDesign& d_;

    QPushButton* cmdstart_ = nullptr;
    QPushButton* cmdnieuw_ = nullptr;
    QPushButton* cmdstop_ = nullptr;
    QLabel* lblinfo_ = nullptr;
    std::array<Rij, 2> rij_;

    // The numbers of the exercise, and each after the amount last chosen on
    // its row. Nothing resets them; START writes the first two.
    std::int16_t getalboven_ = 0;
    std::int16_t getalonder_ = 0;
    std::int16_t nieuwboven_ = 0;
    std::int16_t nieuwonder_ = 0;
};

} // namespace rekenbord
