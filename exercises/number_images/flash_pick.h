#pragma once
// The flash-and-pick engine behind three number-image windows: the child
// chooses how far to count (a level N from 5 to 10), a number from 1 to N-1
// is flashed for a moment, and the child picks its match from the answer
// buttons 1 to N. The windows differ only in the tables below: what the flash
// shows, what the answer buttons show, and a few small points of behaviour.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "common/window.h"

class QGroupBox;

namespace rekenbord {

struct FlashDesign {
    const char* name;
    QString caption;

    // The flash spot: the large number image of n (a stack of ten pictures),
    // or the digit n written in one large label, lblcif.
    enum class Spot { NumberImage, Digit } spot;
    // Answer button K: the small number image of K, or K as its caption.
    enum class Answers { NumberCards, Digits } answers;

    // A level button puts its own car on screen at once (else only level 10 does).
    bool carWithEveryLevel;
    // A level button takes a verdict that is still on screen away.
    bool levelHidesVerdict;
    // Centred once more by the load handling (the activation handling centres anyway).
    bool centreOnLoad;

    int logoLeft; // Image6, the web logo
    // The six level cars on their spot, front to back, and whether an idle car
    // without an action lies behind them.
    std::array<int, 6> carsFrontToBack;
    bool idleCar;

    QStringList focus; // the buttons in keyboard order
};

// The keyboard order of the buttons in the windows whose cars lie in plain
// order on their spot.
inline QStringList plainFocusOrder()
{
    return {"cmdstart10", "cmdstart9", "cmdstart8", "cmdstart7", "cmdstart6", "cmdstart5", "cmdstop2",
            "cmdnieuw5",  "cmdbeeld9", "cmdbeeld8", "cmdbeeld7", "cmdbeeld6", "cmdbeeld5", "cmdbeeld4",
            "cmdbeeld3",  "cmdbeeld2", "cmdbeeld1", "cmdbeeld10", "cmdnieuw6", "cmdnieuw7", "cmdnieuw8",
            "cmdnieuw9",  "cmdnieuw10", "cmdstop1"};
}

class FlashPick : public Window {
    Q_OBJECT
public:
    explicit FlashPick(const FlashDesign& design);

protected:
    void load() override;
    void activation() override { centreer(); }

private:
    static constexpr int lowest = 5;
    static constexpr int highest = 10;

    QPushButton* levelButton(int n) const { return cmdstart_[std::size_t(n - lowest)]; }
    QPushButton* car(int n) const { return cmdnieuw_[std::size_t(n - lowest)]; }
    QTimer* pause(int n) const { return tmraan_[std::size_t(n - lowest)]; }
    bool levelOpen(int n) const;

    // The handlers.
    void levelClicked(int n);
    void flash(int n);
    void flashOver();
    void answered(int k);
    void carClicked(int n);
    void firstStop();

    // The flash spot.
    void showOnSpot(int k);
    void clearSpot();

    // The private procedures every window of the family shares.
    void toonknoppentot(int n);
    void verbergantwoordknoppen();
    void blokkeergetalknoppen();
    void vrijgetalknoppen();
    void verbergautos();
    void naantwoord();
    void wisoefening();

    const FlashDesign& d_;

    std::array<QPushButton*, 10> cmdbeeld_{};
    std::array<QLabel*, 10> imgbeeld_{}; // NumberImage spot only
    QLabel* lblcif_ = nullptr;           // Digit spot only
    std::array<QLabel*, 4> lblcijfer_{};
    QLabel* lblmemocijfer_ = nullptr;
    std::array<QPushButton*, 6> cmdstart_{};
    std::array<QPushButton*, 6> cmdnieuw_{};
    QPushButton* cmdstop1_ = nullptr;
    std::array<QTimer*, 6> tmraan_{};
    QTimer* tmruit_ = nullptr;

    qint16 flitsgetal_ = 0; // the number flashed last
    qint16 oplossing_ = 0;  // that number as read back from the key label; answers are judged against it
};

} // namespace rekenbord
