#pragma once
// The hundred field (honderdveld): the help of nine drills. In the middle of
// a minute the child opens it to count the falling problem out on a grid of
// 0 to 100; the minute waits until the child says "ik weet het !".
#include <QString>
#include <array>

#include "common/colours.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace rekenbord {

// What sets the field of one drill apart from the others.
struct FieldDesign {
    bool addition;        // the memo's colour and where the dividing line starts
    int memoWidthTw;      // txtmemohulp
    Bgr resumeFace;       // cmdweethet
    int hintLeftTw;       // lblhint1; its right end is the same in every drill
    bool higherInFront;   // which of two overlapping cells is seen and takes the pointer
    int frameWidthTw = 5775;
    int frameHeightTw = 4335;
};

// The controls of the help, made by the drill window in its own stacking
// order (see DrillWindow); the field works on them.
struct HundredField {
    QPushButton* cmdhelp = nullptr;
    QPushButton* cmdweethet = nullptr;
    QLineEdit* txtmemohulp = nullptr;
    QLabel* lblhint = nullptr;
    QWidget* frame100veld = nullptr;
    std::array<QLabel*, 101> cells{}; // Label3(0..100)

    bool isOpen() const;
    // Covers the play area with the field, copies the problem above it and
    // marks the cell where counting starts.
    void open(const QString& problem, int startvak);
    // How far the cell lies from where counting starts.
    void hover(int cell, int startvak);
    // Takes the field away and makes every cell yellow again.
    void close();
};

// Where cell n of the field stands, in twips within the field.
struct CellPlace {
    int left, top, width, height;
};
CellPlace cellPlace(int n);

} // namespace rekenbord
