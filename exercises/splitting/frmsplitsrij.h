#pragma once
#include <array>

#include "common/window.h"

namespace rekenbord {

// frmsplitsrij: a number N from 1 to 9 is drawn; beside each of its given
// parts the child types the vriendje that makes N with it and checks the row.
// A right answer writes the fact family of that splitting; both outcomes show
// the splitting as green and grey balls.
class FrmSplitsrij : public Window {
    Q_OBJECT
public:
    FrmSplitsrij();

    static constexpr int rijen = 10;

protected:
    void load() override { centreer(); }

private:
    void start();
    void controleer(int rij);
    void tekstGewijzigd(int rij);
    void klikInVak(int rij);
    void herstel();
    void begrensdelen();
    void zetdelen();
    void verbergBallen(int tot);

    QPushButton* cmdstop_ = nullptr;
    QPushButton* cmdstart_ = nullptr;
    QLabel* lblgetal_ = nullptr;
    QLabel* lblmemo_ = nullptr;
    std::array<QPushButton*, rijen> cmdeen_{};
    std::array<QLineEdit*, rijen> txtsplis_{};
    std::array<QLabel*, rijen> lblsplits_{};
    std::array<Shape*, 11> shpbol_{};
    std::array<Line*, 6> pijlen_{};

    int getal_ = 0;
    std::array<int, rijen> deel_{}; // deel1 .. deel10
    int vriendje_ = 0;
};

} // namespace rekenbord
