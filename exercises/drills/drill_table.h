#pragma once
// The nineteen one-minute drills. They are one window (DrillWindow) that
// differs only in the row of this table: its problems, colours, thresholds of
// the rating, where it centres itself and a few places of its layout.
//
// Addition (frmbasis): train20, frmde, teleen, frmtene, frmhe, frmsom10,
// teltien, train40, train100.
// Subtraction (frmbasis2): mintrain20, mintrain30, frmminsom10, frmsom100,
// frmmindt, mintrain40, mintrain60, mintrain70, mintrain50, frmminde.
#include <QPoint>
#include <QStringView>
#include <array>
#include <optional>

#include "common/colours.h"
#include "exercises/drills/hundred_field.h"
#include "exercises/drills/problems.h"

namespace rekenbord {

struct DrillDesign {
    enum class Centre { Load, Activation, LoadAndActivation, FirstShowing };

    const char* name;
    const char* menu;       // frmbasis or frmbasis2: the way back, and the colours
    int heightTw;           // client height; every drill is 10185 wide
    Centre centre;
    // The activation handling (drills that centre at activation) also shows
    // the start button again.
    bool hidesBeforeEnablingMenu;

    ProblemGenerator problem;
    bool reseeds;           // reseeds the generator from the clock at every problem
    int fallStepTw;
    std::array<int, 7> grenzen; // of the rating, high to low
    bool lowercaseSuper;    // "dat is SUPER" for exactly the top mark

    // Layout
    QPoint columnShiftTw;   // the right-hand column with the score and the rating
    bool wideClock;
    bool wideTime;          // Lblnu too, in the wide clock panel
    int problemWidthTw;     // lblvalprobleem
    QPoint logoTw;
    const char* logoName;
    int answerTopTw;
    int answerHeightTw;
    int coverWidthTw;       // Picpaddestoel
    int vandaagTopTw;       // LblVandaag
    std::optional<QPoint> instructionTw; // Label2, where it stands apart from the column
    Bgr startFace;

    bool tipOnWipe;         // the pointer over cmdoeifout rewrites the start tip
    std::optional<FieldDesign> field; // the hundred field as help

    bool subtraction() const;
    bool activates() const { return centre == Centre::Activation || centre == Centre::LoadAndActivation; }
};

const std::array<DrillDesign, 19>& drillDesigns();

} // namespace rekenbord
