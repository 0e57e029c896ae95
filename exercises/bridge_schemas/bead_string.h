#pragma once
// The bead string 0..20 on which a bird shows a sum or a difference across
// ten: from the start number it hops to ten, then on to the result, while the
// row above writes the problem out and a split diagram under the second
// number shows how it breaks into the part up to ten and the rest. The plus
// and the minus window are one class and differ in their tables.
#include <QLine>
#include <array>

#include "common/window.h"

namespace rekenbord {

class Registry;

// Which way the bird goes along the string.
enum class Richting {
    Rechts, // plus: start at the first number, up to 10, then up to the sum
    Links,  // minus: start at the sum, down to 10, then down to the first number
};

struct Stip {
    int index;  // shpstip(index)
    int left, top;
};

struct BeadStringDesign {
    const char* name;
    QString caption;
    Richting richting;
    const char* teken;          // the sign in lblplus, lblplus2, lblplus3
    Twips lblmult1;
    int cmdstartLeft, cmdnaar10Left, cmdverderLeft;
    QLine lnetot10, lneverder10; // the legs of the split diagram
    int lbltot10bLeft, lblverder10bLeft;
    Stip stipVerder10b;         // on lblverder10b
    Stip stipGetal2c;           // on lblgetal2c
    const char* zittend;        // the perched bird
    const char* vliegend;       // the flying bird on the hop buttons
    std::array<int, 21> vogelLeft; // imghum(0..20)
};

// A problem as drawn: getal1 + getal2 = grootgetal.
struct Brugsom {
    int getal1 = 0;
    int getal2 = 0;
    int grootgetal = 0;
};

// The draw both windows make at START: two numbers 1..9, a small first
// number raised, the second number fitted to the sum twice over.
Brugsom trekBrugsom();
// Sets getal2 from grootgetal, the closer the sum lies to ten the larger;
// from 13 up getal2 stays.
void beperkgetal2(int grootgetal, int& getal2);

class BeadString : public Window {
    Q_OBJECT
public:
    static constexpr int kralen = 21; // beads 0..20

    explicit BeadString(const BeadStringDesign& design);

protected:
    void load() override;

private:
    void start();       // cmdstart
    void naar10();      // the first hop
    void verder();      // the second hop
    void stop();        // cmdstop2

    void herstel();
    void toonsom();
    void verbergsplitsing();

    int startgetal() const;
    int uitkomst() const;
    void toonVogel(int i); // only the bird over bead i
    void kleurKraal(int i, Bgr c);

    const BeadStringDesign& d_;

    // Kept between visits; nothing shows them until the next START.
    int getal1_ = 0;
    int getal2_ = 0;
    int grootgetal_ = 0;
    int aanvuldeel_ = 0;

    QPushButton* cmdstop2_ = nullptr;
    QPushButton* cmdstart_ = nullptr;
    QPushButton* cmdnaar10_ = nullptr;
    QPushButton* cmdverder_ = nullptr;
    std::array<Shape*, 2> shpstip_{}; // the dot on lblverder10b, the dot on lblgetal2c
    Line* lnetot10_ = nullptr;
    Line* lneverder10_ = nullptr;
    QLabel* lblmult1_ = nullptr;
    QLabel* lblplus_ = nullptr;
    QLabel* lblmult2_ = nullptr;
    QLabel* lblgelijk_ = nullptr;
    QLabel* lblgetal1b_ = nullptr;
    QLabel* lblplus2_ = nullptr;
    QLabel* lblgetal2b_ = nullptr;
    QLabel* lblplus3_ = nullptr;
    QLabel* lblgetal2c_ = nullptr;
    QLabel* lblgelijk2_ = nullptr;
    QLabel* lbluitkomst_ = nullptr;
    QLabel* lbltot10b_ = nullptr;
    QLabel* lblverder10b_ = nullptr;
    std::array<Shape*, kralen> shpdraad_{};
    std::array<QLabel*, kralen> imghum_{};
};

void registerBeadStrings(Registry& r);

} // namespace rekenbord
