#pragma once
#include <array>

#include "common/window.h"

namespace rekenbord {

// frmsplits1, "Kijk en splits": the child picks a number from 3 to 10, sees it
// split at random into two groups of balls and names both parts, one click on
// each row of part buttons. The window writes the split as a split diagram and
// as the two sums N = a + b and a + b = N; the drawn split earns a doll.
class Splits1 : public Window {
    Q_OBJECT
public:
    static constexpr int kleinste = 3;
    static constexpr int grootste = 10;
    static constexpr int poppen = 8;

    Splits1();

protected:
    void load() override;

private:
    // What the child clicks.
    void kiesPrent(int n);      // a digit card
    void kiesGetal(int n);      // a number button: the draw of a split
    void kiesLinks(int k);      // a left part button
    void kiesRechts(int k);     // a right part button
    void nieuwCijfer();         // cmdkies
    void zelfdeCijfer();        // cmdallesweg
    void stop();                // cmdstop

    void controleerlinks();
    void controleerrechts();
    void toonpop();

    // The show and hide procedures.
    void wisOefening();         // what cmdkies and cmdallesweg both clear first
    void toondeelknoppen(int n);
    void verbergdeelknoppen();
    void verberglinkerknoppen();
    void verbergrechterknoppen();
    void vrijrechterknoppen();
    void verberggetalknoppen();
    void toongetalknop();
    void verberggetalprenten();
    void toongetalprenten();
    void toonlijnen();
    void verberglijnen();
    void toonsommen();
    void toonplustekens();
    void verbergplustekens();
    void wisschema();
    void herstelkleuren();
    void verbergpoppen();

    QPushButton* getalknop(int n) const { return getalknop_[size_t(n - kleinste)]; }

    QPushButton* cmdstop_ = nullptr;
    QPushButton* cmdkies_ = nullptr;
    QPushButton* cmdallesweg_ = nullptr;
    std::array<QLabel*, grootste - kleinste + 1> getalprent_{};
    std::array<QPushButton*, grootste - kleinste + 1> getalknop_{};
    std::array<QPushButton*, 11> cmdlinks_{};
    std::array<QPushButton*, 11> cmdrechts_{};
    std::array<QLabel*, 10> imgboltotaal_{};
    std::array<QLabel*, 10> imgbol_{};
    std::array<QLabel*, 10> imgbolrest_{};
    std::array<QLabel*, poppen> imgpop_{};

    Line* line1_ = nullptr;
    Line* line2_ = nullptr;
    Line* line3_ = nullptr;
    Line* line4_ = nullptr;
    Line* lineongelijk1_ = nullptr;
    Line* lineongelijk2_ = nullptr;
    Shape* shprand_ = nullptr;

    QLabel* lblgetal1_ = nullptr;
    QLabel* lblgetal2_ = nullptr;
    QLabel* lblplus2_ = nullptr;
    QLabel* lblstartgetal_ = nullptr;
    QLabel* lblsplits1_ = nullptr;
    QLabel* lblsplits2_ = nullptr;
    QLabel* lblsom1_ = nullptr;
    QLabel* lblgelijk1_ = nullptr;
    QLabel* lbleen_ = nullptr;
    QLabel* lblplus_ = nullptr;
    QLabel* lbltwee_ = nullptr;
    QLabel* lbleenb_ = nullptr;
    QLabel* lblplusb_ = nullptr;
    QLabel* lbltweeb_ = nullptr;
    QLabel* lblgelijk2_ = nullptr;
    QLabel* lblsom2_ = nullptr;
    QLabel* lblmult1_ = nullptr;
    QLabel* lblmult2_ = nullptr;
    QLabel* lblhint_ = nullptr;
};

} // namespace rekenbord
