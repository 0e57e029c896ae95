#pragma once
#include <array>

#include "common/window.h"

namespace rekenbord {

// frmmin22, "Aftrekken tot 10": the child picks a number N from 2 to 10 on a
// digit card and sees N smiley balls as a number image; the minus button
// strikes a drawn number S of the last balls out. The child then names how
// many are gone and how many are left, one click on each row of number
// buttons. Five exercises make a series, rewarded with hamsters.
class Min22 : public Window {
    Q_OBJECT
public:
    static constexpr int kleinste = 2;
    static constexpr int grootste = 10;
    static constexpr int reeks = 5;        // exercises in a series
    static constexpr int beloningen = 20;  // reward pictures

    Min22();

protected:
    void load() override;
    void activation() override;

private:
    // What the child clicks.
    void kiesPrent(int n);   // a digit card
    void wegstrepen(int n);  // the minus button of n
    void kiesLinks(int k);   // how many are gone
    void kiesRechts(int k);  // how many are left
    void nieuw();            // cmdnieuw: the next exercise
    void nieuweReeks();      // cmdnieuw2: a new series
    void stop();             // cmdstop

    void controleeraftrekking();

    // The show and hide procedures.
    void tellersOpNul();
    void wisOefening(); // the clearing the three bottom buttons share
    void toonknoppen(int n);
    void vrijisknoppen();
    void verbergminknoppen();
    void verbergisknoppen();
    void verberggetalprenten();
    void toongetalprenten();
    void verbergbeloning();
    void herstelscorepaneel();

    QPushButton* minknop(int n) const { return cmdmin_[size_t(n - kleinste)]; }

    int startgetal_ = 0;
    int weggetal_ = 0;
    int aantaljuist_ = 0;
    int aantalgemaakt_ = 0;

    QPushButton* cmdstop_ = nullptr;
    QPushButton* cmdnieuw_ = nullptr;
    QPushButton* cmdnieuw2_ = nullptr;
    std::array<QPushButton*, grootste - kleinste + 1> cmdmin_{};
    std::array<QLabel*, grootste - kleinste + 1> getalprent_{};
    std::array<QPushButton*, 11> cmdlinks_{};
    std::array<QPushButton*, 11> cmdrechts_{};
    std::array<QLabel*, 10> imgboltotaal_{};
    std::array<Line*, 10> lineweg_{};
    std::array<QLabel*, beloningen> imgbeloon_{};

    QLabel* lblstartgetal_ = nullptr;
    QLabel* lblmin_ = nullptr;
    QLabel* lblaftrekker_ = nullptr;
    QLabel* lblgelijk_ = nullptr;
    QLabel* lblsom_ = nullptr;
    QLabel* lblmin2_ = nullptr;
    QLabel* lblgelijk2_ = nullptr;
    QLabel* lblcontrole_ = nullptr;
    QLabel* lblteller_ = nullptr;
    QLabel* lbltotaal_ = nullptr;
    QLabel* lblmemo2_ = nullptr;

    Shape* shape1_ = nullptr;
    Shape* shape2_ = nullptr;
    Shape* shape3_ = nullptr;
};

} // namespace rekenbord
