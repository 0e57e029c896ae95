#pragma once
#include <array>

#include "exercises/balance/weegschaalbeeld.h"

namespace rekenbord {

// frmweegschaal: the child chooses a bound 3 .. 10, two counts below it lie
// as balls in the pans, the balance tips to the heavier side, and the child
// says which of "<", "=" and ">" is true of the two counts.
class FrmWeegschaal : public BalanceWindow {
    Q_OBJECT
public:
    FrmWeegschaal();

protected:
    void load() override { centreer(); }

private:
    enum Teken { Klein, Gelijk, Groot };
    void kiesGrens(int n);
    void oordeel(Teken t);
    void nieuweweging();

    std::array<QPushButton*, 3> tekenknoppen_{};  // cmdklein, cmdgelijk, cmdgroot
    // Per row (smaller, equal, greater) its left and right count label.
    std::array<QLabel*, 3> linksRij_{};
    std::array<QLabel*, 3> rechtsRij_{};
    QPushButton* cmdstop2_ = nullptr;
    QLabel* lblles_ = nullptr;
    Shape* shpjuist_ = nullptr;
};

} // namespace rekenbord
