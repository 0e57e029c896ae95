#pragma once
// What the two bridge windows share: the same board of two frames of ten, a
// heap of twenty counters, a row of number buttons, two step buttons and an
// equation band, and the procedures that reset and fill them. The windows
// differ in their tables (captions, signs, the heap's places, pictures) and
// in their handlers.
#include <QGroupBox>
#include <QPoint>
#include <QString>
#include <array>

#include "common/numbers.h"
#include "common/window.h"

namespace rekenbord {

struct BridgeDesign {
    const char* name;
    const char* caption;
    int lblkiesWidth;
    const char* pijl;             // the picture of both step buttons
    const char* vulaan10Tip;      // nullptr: no hover text
    bool vraagteken;              // imgvraag beside the heap
    const char* teken;            // "+" or "-" in the equation band
    int getal1Caption[8];         // the caption of cmd2 .. cmd9
    QPoint heap[20];              // the places of imgtel(0 .. 19)
    const char* place[20];        // the picture of imgwaarde(i)
    const char* counter[20];      // the picture of imgtel(i)
    const char* band[13];         // the equation band's labels, front to back
};

class BridgeWindow : public Window {
    Q_OBJECT
public:
    static constexpr int places = 20;
    static constexpr int knoppen = 8; // number buttons in each row, for the numbers 2 .. 9

protected:
    explicit BridgeWindow(const BridgeDesign& d);

    void load() override { begin(); }
    void activation() override { begin(); }

    // The step that comes first (it fills or empties up to ten) and the one
    // that waits for it. The windows name their two step buttons alike but
    // take them in opposite order.
    void setSteps(QPushButton* first, QPushButton* second);

    void herstel();
    void toongetal1knoppen();
    void verberggetal1knoppen();
    void verberggetal2knoppen();
    void verbergtelhoop();
    void toonbrug();
    // The split of the second number: the heap goes, the bridge comes, and
    // the split stands under both steps (the aanvuldeel under the first) and
    // under the second number.
    void zetsplitsing();

    // The number in a band label, if it holds one.
    static int getal(const QLabel* l);
    static void zet(QLabel* l, int n);
    void kleurEersteTien(Bgr c);
    void toonPlaatsen(int from, int to, bool shown);   // imgwaarde(from .. to)
    void toonTelhoop(int from, int to, bool shown);    // imgtel(from .. to)

    // The button of the number n (2 .. 9) in the row of first or second numbers.
    QPushButton* getal1knop(int i) const { return cmdgetal1_[i]; }  // cmd(i + 2)
    QPushButton* getal2knop(int b) const { return cmdgetal2_[b - 2]; }

    // Numbers of the exercise; nothing resets them, each choice overwrites them.
    int eerstegetal_ = 0;
    int tweedegetal_ = 0;
    int aanvuldeel_ = 0;
    int restdeel_ = 0;

    QPushButton* cmdstop_ = nullptr;
    QPushButton* cmdnieuw_ = nullptr;
    QPushButton* cmdvulaanrest_ = nullptr;
    QPushButton* cmdvulaan10_ = nullptr;
    std::array<QPushButton*, knoppen> cmdgetal1_{}; // cmd2 .. cmd9
    std::array<QPushButton*, knoppen> cmdgetal2_{}; // cmd2b .. cmd9b
    QGroupBox* frame1_ = nullptr;
    QLabel* lbltien_ = nullptr;
    QLabel* imgvraag_ = nullptr;
    QLabel* lblkies_ = nullptr;
    QLabel* imgkies_ = nullptr;
    Shape* shpkies_ = nullptr;
    QLabel* lblbruga_ = nullptr;
    QLabel* imgappel_ = nullptr;
    QLabel* lblles_ = nullptr;
    QLabel* lblgetal1_ = nullptr;
    QLabel* lblgetal2_ = nullptr;
    QLabel* lblgetal1b_ = nullptr;
    QLabel* lblbijtel1_ = nullptr;
    QLabel* lblbijtel2_ = nullptr;
    QLabel* lbltotaal_ = nullptr;
    QLabel* lbltienb_ = nullptr;
    QLabel* lblbij1_ = nullptr;
    QLabel* lblbij2_ = nullptr;
    QLabel* lblbij1b_ = nullptr;
    QLabel* lblbij2b_ = nullptr;
    QLabel* imgbrug_ = nullptr;
    std::array<QLabel*, places> imgwaarde_{};
    std::array<QLabel*, places> imgtel_{};

private:
    void begin();

    QPushButton* firstStep_ = nullptr;
    QPushButton* secondStep_ = nullptr;
};

} // namespace rekenbord
