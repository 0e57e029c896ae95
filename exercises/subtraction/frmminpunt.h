#pragma once
#include <array>

#include "common/window.h"

namespace rekenbord {

// frmminpunt, "Puntje min ... zichtbaar gemaakt": a subtraction with its start
// missing, shown as the number image of the start with dots for what is left
// and empty circles for what was taken. The child clicks the start number in
// a row of buttons 0 to 10; the check row writes start = left + taken. Ten
// answers make a series, rewarded with teddy bears.
class Minpunt : public Window {
    Q_OBJECT
public:
    static constexpr int reeks = 10;  // answers in a series
    static constexpr int beren = 19;

    Minpunt();

protected:
    void load() override;
    void activation() override;

private:
    // What the child clicks.
    void start();          // cmdstart
    void antwoord(int k);  // cmdlinks k
    void nieuweReeks();    // cmdnieuw
    void stop();           // cmdstop

    void maakopgave();
    void toonantwoordknoppen();
    void verbergantwoordknoppen();
    void toonproef();
    void verbergproef();
    void reekseinde();

    void nulTellers();
    void herstelReeks();
    void paneel(bool juist);

    int opgavenummer_ = 0;
    int oplossing_ = 0;
    int aantaljuist_ = 0;
    int aantalgemaakt_ = 0;

    QPushButton* cmdstop_ = nullptr;
    QPushButton* cmdnieuw_ = nullptr;
    QPushButton* cmdstart_ = nullptr;
    std::array<QPushButton*, 11> cmdlinks_{};
    std::array<QLabel*, 10> imgbol_{};
    std::array<Shape*, 10> shpkring_{};
    std::array<QLabel*, beren> imgbeer_{};

    Line* line1_ = nullptr;
    Line* line2_ = nullptr;
    Shape* shape1_ = nullptr;
    Shape* shape3_ = nullptr;
    Shape* shape4_ = nullptr;

    QLabel* lblstartgetal_ = nullptr;
    QLabel* lblaf_ = nullptr;
    QLabel* lblsom_ = nullptr;
    QLabel* lblsom2_ = nullptr;
    QLabel* lblgelijk2_ = nullptr;
    QLabel* lblgetal1_ = nullptr;
    QLabel* lblplus3_ = nullptr;
    QLabel* lblgetal2_ = nullptr;
    QLabel* lblteller_ = nullptr;
    QLabel* lbltotaal_ = nullptr;
    QLabel* lblmemo2_ = nullptr;
    QLabel* lblstartinfo_ = nullptr;
};

} // namespace rekenbord
