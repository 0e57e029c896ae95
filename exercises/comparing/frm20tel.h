#pragma once
#include <QtGlobal>
#include <array>

#include "common/window.h"

class QGroupBox;

namespace rekenbord {

// frm20tel: a number from 11 to 20 built as one ten and units. The start
// scatters 10 + units hamsters over the field; "eerst 10" moves the first ten
// into the frame "10", the next button the others into the frame "naar 20" as
// a number image, and writes 10 + units = with a box for the total. The check
// turns the whole window green, or red with a stroke through the "=".
class Frm20tel : public Window {
    Q_OBJECT
public:
    Frm20tel();

    static constexpr int dieren = 20;    // imgbeest(1..20), imgtel(1..20)
    static constexpr int vierkantjes = 10; // shp1(1..10)

protected:
    void load() override;

private:
    void start();
    void eerst10();
    void rest();
    void controle();
    void stop();
    void herstel();

    QPushButton* cmdstop_ = nullptr;
    QPushButton* cmdper10_ = nullptr;
    QPushButton* cmdrest_ = nullptr;
    QPushButton* cmdstart_ = nullptr;
    QPushButton* cmdcontrol_ = nullptr;
    QPushButton* cmd10_ = nullptr;
    QLineEdit* txtuitkomst_ = nullptr;
    std::array<QGroupBox*, 2> frame1_{};
    std::array<QLabel*, dieren + 1> imgtel_{};   // 0 unused
    std::array<QLabel*, dieren + 1> imgbeest_{}; // 0 unused
    std::array<Shape*, vierkantjes + 1> shp1_{}; // 0 unused
    Shape* shape2_ = nullptr;
    Line* line1_ = nullptr;
    QLabel* lbl10_ = nullptr;
    QLabel* lblplus_ = nullptr;
    QLabel* lblE_ = nullptr;
    QLabel* lblgelijk_ = nullptr;
    QLabel* lbluitkomst_ = nullptr;

    qint16 eenheden_ = 0;
    qint16 tiental_ = 0;
    qint16 totaal_ = 0;
};

} // namespace rekenbord
