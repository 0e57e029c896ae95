#pragma once
// The bridge grids: a 9 x 9 grid of sums (or differences) around ten. Each
// row button fills its row, red where the sum crosses ten, green where it
// does not; the pointer over a cell makes the side panel explain it, with the
// bridge schema (what reaches ten, then the rest) for a cell that crosses.
// The adding and the taking-away window differ only in their tables.
#include <QString>
#include <array>

#include "common/window.h"

namespace rekenbord {

struct BridgeGridDesign {
    enum class Bewerking { Plus, Min };

    const char* name;
    QString caption;
    int heightTw;           // the inner area is 11985 twips wide in both
    Bewerking bewerking;
    int eersteKop;          // the header value of column 1; the others follow on
    QString uitleg[2];      // the two lines of the instruction
};

class BridgeGrid : public Window {
    Q_OBJECT
public:
    explicit BridgeGrid(const BridgeGridDesign& design);

    static constexpr int rijen = 9;
    static constexpr int kolommen = 9;

protected:
    void load() override;

private:
    // The cell of row r and column k (both 1 .. 9): lblgetal(9 (r - 1) + k).
    QLabel* cel(int r, int k) const { return lblgetal_[std::size_t(kolommen * (r - 1) + k - 1)]; }
    // The value of column k, read from its header label.
    int kopwaarde(int k) const;
    int uitkomstVan(int h, int r) const;
    // Whether a sum or difference crosses ten: over it when adding, under it
    // when taking away. Exactly ten is no bridge.
    bool isBrug(int v) const;

    void vulRij(int r);
    void wisRooster();
    void celOnderMuis(int index);
    void toonschema();

    const BridgeGridDesign& d_;

    QLabel* lbluitleg_ = nullptr;
    QLabel* lblles_ = nullptr;
    std::array<QLabel*, kolommen> lblkop_{};                // lbl1 .. lbl9
    std::array<QLabel*, rijen * kolommen> lblgetal_{};       // lblgetal(1 .. 81)
    std::array<QPushButton*, rijen> cmdplus_{};             // cmdplus1 .. cmdplus9

    // The numbers of the last row filled and of the last bridge schema shown.
    int rijgetal_ = 0;
    int kopgetal_ = 0;
    int aanvuldeel_ = 0;
    int restdeel_ = 0;
    int uitkomst_ = 0;
};

} // namespace rekenbord
