#pragma once
#include <array>

#include "exercises/balance/weegschaalbeeld.h"

namespace rekenbord {

// frmweegschaalgelijk: the child chooses a bound 3 .. 10 and the balance
// tips under two unequal counts; the child then makes the pans level in one
// move (a pan, "+" or "-", an amount 1 .. 9), which "=" judges.
class FrmWeegschaalgelijk : public BalanceWindow {
    Q_OBJECT
public:
    FrmWeegschaalgelijk();

protected:
    void load() override;
    void activation() override;

private:
    enum Schaal { Links = 1, Rechts = 2 };
    // The four rows of amount buttons: a pan and adding or taking away.
    struct Rij {
        Schaal schaal;
        bool plus;
    };
    static constexpr int rijen = 4;

    void kiesGrens(int n);
    void ongelijkeTrekking(int n);
    void kiesPijl(Schaal s);
    void kiesBijofweg(int rij);
    void zet(int rij, int k);
    void controle();

    void nieuwegelijkmaak();
    void verbergaantalknoppen();
    void verbergkeuze();
    void herstel();

    // The counts before the last move and the pan it was made on; nothing
    // resets them.
    int oudlinks_ = 0;
    int oudrechts_ = 0;
    int gekozenschaal_ = 0;

    std::array<QPushButton*, rijen> tekenknoppen_{}; // cmdLplus, cmdLmin, cmdRplus, cmdRmin
    std::array<std::array<QPushButton*, 9>, rijen> aantalknoppen_{};
    QPushButton* cmdpijlL_ = nullptr;
    QPushButton* cmdpijlR_ = nullptr;
    QPushButton* cmdgelijk_ = nullptr;
    QPushButton* cmdstop2_ = nullptr;
    QLabel* lblles_ = nullptr;
    QLabel* lblles2_ = nullptr;
    QLabel* lblmult1_ = nullptr;
    QLabel* lblmult2_ = nullptr;
    QLabel* lblmult1b_ = nullptr;
    QLabel* lblmult2b_ = nullptr;
    QLabel* lblteken_ = nullptr;
    QLabel* lblnieuw_ = nullptr;
    QLabel* lblnieuw2_ = nullptr;
    QLabel* lblLverschil_ = nullptr;
    QLabel* lblRverschil_ = nullptr;
    QLabel* lblgelijk_ = nullptr;
    Line* lijn1_ = nullptr;
    Line* lijn2_ = nullptr;
    Shape* shpjuist_ = nullptr;
};

} // namespace rekenbord
