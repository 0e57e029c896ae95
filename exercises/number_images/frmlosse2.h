#pragma once
#include <array>

#include "common/window.h"

namespace rekenbord {

// frmlosse2: the child picks a number image, strikes the gong once for every
// unit it holds and checks the count with the blue car. Each stroke adds a
// figure to the loose picture and a card to the number row.
class Losse2 : public Window {
    Q_OBJECT
public:
    Losse2();

protected:
    void load() override { centreer(); }
    void activation() override;

private:
    void kies(int k);     // a number image is picked
    void gongslag(int k); // the k-th stroke of the gong
    void controle();
    void nieuw();
    void stop1();
    void stop2();

    void herstel();
    void toonknoppentot();
    void nagong1();
    void toongong1();
    void verberggongs();
    void verberggetallenrij();
    void verbergprenten(); // the pictures of the picked number images

    std::array<QPushButton*, 10> cmdbeeld_{};  // cmdbeeld1..cmdbeeld10
    std::array<QLabel*, 10> imggong_{};        // imggong1..imggong10
    std::array<QLabel*, 10> imgwaarde_{};
    std::array<QLabel*, 10> imgcijfer_{};      // the picture of number image i + 1
    std::array<QLabel*, 10> imgblok_{};        // the card of digit i + 1
    QLabel* lblklik_ = nullptr;
    QLabel* lblcijfer_ = nullptr;
    QLabel* lblles_ = nullptr;
    QPushButton* cmdnieuw_ = nullptr;
    QPushButton* cmdcontrole_ = nullptr;
    QPushButton* cmdstop1_ = nullptr;
    QPushButton* cmdstop2_ = nullptr;

    int gekozengetal_ = 0; // the number image picked last
    int aantalslagen_ = 0; // strokes of the gong in this exercise
};

} // namespace rekenbord
