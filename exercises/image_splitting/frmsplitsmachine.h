#pragma once
#include <QtGlobal>
#include <array>

#include "common/window.h"

namespace rekenbord {

// frmsplitsmachine: the child chooses a number N from 3 to 10; N balls fall
// from a funnel through a tube into two bins. The left bin shows the part a,
// the right bin stays covered: the child types the hidden part N - a and checks
// it with the car. A right answer writes both sums, uncovers the right bin and
// opens the eye.
class FrmSplitsmachine : public Window {
    Q_OBJECT
public:
    FrmSplitsmachine();

    static constexpr int kleinste = 3;
    static constexpr int grootste = 10;
    static constexpr int plaatsen = 41; // ball places: funnel 0..9, tube 10..20, left bin 21..30, right bin 31..40

protected:
    void load() override;
    void activation() override;

private:
    // The exercise.
    void kiesGetal(int n);   // a getalknop
    void nieuw(int n);       // START after a right answer
    void trek();             // the draw and the start of the drop
    void gewijzigd();        // the answer box changed
    void controle();         // the car
    void eersteStop();
    void verlaat();

    void toongetalknoppen();
    void blokkeergetalknoppen();
    void vrijgetalknoppen();
    void toongetalbeeld();
    void verberggetalbeelden();
    void toonnieuwknop();
    void verbergnieuwknoppen();
    void focusnieuwknop();
    void nieuweronde();
    void herstel();
    void sluitVak();         // the box after a right answer
    void openVak();          // the box for a new split

    // The machine.
    void wisballen();
    void toonTrechter(int n);
    void vulbaklinks();
    void vulbakrechts();
    void valaf();
    void stoptimers();
    void sluitOog();

    QString openSommen() const;
    QString sommen() const;

    std::array<QPushButton*, grootste + 1> cmd_{};      // by number; 0..2 unused
    std::array<QPushButton*, grootste + 1> cmdnieuw_{}; // by number; 0..2 unused
    std::array<QLabel*, grootste + 1> imgbeeld_{};      // by number; 0..2 unused
    QPushButton* cmdcontrole_ = nullptr;
    QPushButton* cmdstop1_ = nullptr;
    QPushButton* cmdstop_ = nullptr;
    QLabel* lblles2_ = nullptr;
    QLabel* lblcijfer_ = nullptr;
    QLabel* lblmult1_ = nullptr;
    QLineEdit* txtmult2_ = nullptr;
    QLabel* lblles_ = nullptr;

    std::array<QLabel*, plaatsen> imgbol_{};
    Shape* shpbaklinks_ = nullptr;
    Shape* shpbakrechts_ = nullptr;
    QLabel* imgoogopen_ = nullptr;
    QLabel* imgoogtoe_ = nullptr;
    std::array<QTimer*, grootste + 1> tmr_{}; // tmr1..tmr10; 0 unused
    QTimer* tmrbak1_ = nullptr;
    QTimer* tmreinde_ = nullptr;
    QTimer* tmroogopen_ = nullptr;

    qint16 totaan_ = 0;          // N
    qint16 zichtbaaraantal_ = 0; // a
    qint16 verborgenaantal_ = 0; // r = N - a
};

} // namespace rekenbord
