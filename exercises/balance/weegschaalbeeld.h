#pragma once
// The balance both balance windows stand on (the weegschaalbeeld): a ground
// line and two legs, three ready-drawn stands of beam, pointer and pans
// (level, left heavy, right heavy) of which one shows, sixty ball places
// (ten for each pan in each stand) and two spots of number pictures under the
// pans. Everything is placed at design; drawing the counts only shows and
// hides. The windows own the two counts and decide when to draw them.
#include <QLabel>
#include <QList>
#include <array>

#include "common/window.h"

namespace rekenbord {

// The colours both balance windows are painted in.
namespace balans {
constexpr Bgr lichtgeel = 0xC0FFFF;
constexpr Bgr oranje = 0x0080FF;
constexpr Bgr donkeroranje = 0x0040C0;
constexpr Bgr donkergroen = 0x008000;
} // namespace balans

class BalanceWindow : public Window {
    Q_OBJECT
public:
    static constexpr int bolgroep = 10;   // ball places in one pan of one stand
    static constexpr int bollen = 60;

protected:
    using Window::Window;

    // Declares the drawing at this point of the window's front-to-back order:
    // the number pictures, the balls, then the balance itself. `dy` moves the
    // balance down, `beeldTop` is the top of both spots of number pictures.
    void declareWeegschaalbeeld(int dy, int beeldTop);
    // The labels tekenweegschaal writes the counts into, and the one it
    // writes the relation into (none in a window that has no such label).
    void countLabels(QList<QLabel*> links, QList<QLabel*> rechts, QLabel* teken = nullptr);

    // The getalknoppen "3" to "10", one under the other, of the given width.
    void declareGetalknoppen(int width);
    QPushButton* getalknop(int n) const { return getalknoppen_[n - 3]; }
    // All getalknoppen blocked, and the front stop shows.
    void blokkeergetalknoppen();
    void vrijgetalknoppen();

    // Draws aantallinks_ and aantalrechts_: the count labels, the stand that
    // fits them and that many balls in each pan.
    void tekenweegschaal();
    void verbergschaal();
    void toongelijkschaal();
    void toonlinkszwaar();
    void toonrechtszwaar();
    void verbergbollen();
    // The number picture of each value on its spot; a value without a
    // picture (outside 1..10) shows nothing on its side.
    void toongetalbeelden(int links, int rechts);
    void verberggetalbeelden();

    int aantallinks_ = 0;
    int aantalrechts_ = 0;
    QPushButton* cmdstop1_ = nullptr;

private:
    enum Stand { Gelijk, Linkszwaar, Rechtszwaar, stands };
    void toonStand(Stand s);
    // Shows the first n places of the bolgroep that starts at `first` and
    // hides the rest of it; only its own ten places are ever touched.
    void vulBolgroep(int first, int n);

    std::array<QPushButton*, 8> getalknoppen_{};
    std::array<std::array<QWidget*, 10>, stands> delen_{};
    std::array<QLabel*, bollen> imgbol_{};
    std::array<QLabel*, 10> imgbeeld_{};   // imgbeeld1 .. imgbeeld10
    std::array<QLabel*, 10> imgbeeldb_{};  // imgbeeld1b .. imgbeeld10b
    QList<QLabel*> links_, rechts_;
    QLabel* teken_ = nullptr;
};

} // namespace rekenbord
