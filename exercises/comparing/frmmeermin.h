#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>

#include "common/window.h"

namespace rekenbord {

// frmmeermin: two loose groups of figures below a chosen level; the child
// says which has more, orders each group into its number image, counts it
// with the digit buttons and lets the car write how many more and fewer.
class FrmMeermin : public Window {
    Q_OBJECT
public:
    FrmMeermin();

protected:
    void load() override;
    void activation() override;

private:
    // Load and activation alike put the window back to the level choice.
    void naarGetalkeuze();

    void herstel();
    void wisronde();
    void verbergstrooiboven();
    void verbergstrooionder();
    void verbergantwoordknoppen();
    void toonknoppenboven();
    void toonknoppenonder();
    void verberggetalknoppen();
    void toongetalknoppen();
    void verbergopties();
    void toonopties();

    void kiesNiveau(int n);
    void beweerBovenMeer();
    void beweerOnderMeer();
    void beweerGelijk();
    void ordenBoven();
    void ordenOnder();
    void telBoven(int n);
    void telOnder(int n);
    void controle();
    void nieuw();

    static constexpr int laagsteNiveau = 5;
    static constexpr int hoogsteNiveau = 10;

    // 0..9 the upper frame, 10..19 the lower frame, 20..29 the upper loose
    // group, 30..39 the lower loose group.
    std::array<QLabel*, 40> imgwaarde_{};
    // Indexed by level (5..10) and by caption (1..10); the rest stays empty.
    std::array<QPushButton*, 11> cmdstart_{};
    std::array<QPushButton*, 11> cmdtop_{};
    std::array<QPushButton*, 11> cmdneer_{};
    std::array<QRadioButton*, 3> opties_{};
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QLineEdit* txtmult1_ = nullptr;
    QLineEdit* txtmult2_ = nullptr;
    QLabel* lblgelijk_ = nullptr;
    QLabel* lblgroter_ = nullptr;
    QLabel* lblkleiner_ = nullptr;
    QLabel* lblles1_ = nullptr;
    QLabel* lblles2_ = nullptr;
    QPushButton* cmdpijltop_ = nullptr;
    QPushButton* cmdpijlneer_ = nullptr;
    QPushButton* cmdcontrole_ = nullptr;
    QPushButton* cmdnieuw_ = nullptr;
    QPushButton* cmdstop_ = nullptr;

    // The two drawn counts; they outlive the exercise and the visit.
    std::int16_t aantalboven_ = 0;
    std::int16_t aantalonder_ = 0;
};

} // namespace rekenbord
