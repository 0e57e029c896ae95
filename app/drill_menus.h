#pragma once
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "common/window.h"

class QGroupBox;

namespace rekenbord {

class TextArea;

// One drill button of a menu: where it stands, which drill it opens, the
// colour its click gives the frame and the help text the pointer writes.
struct DrillButton {
    const char* name;
    QString caption;
    QString hoverText;
    int left, top;
    const char* drill;
    std::optional<Bgr> frameColour; // none: the frame keeps its colour
    std::optional<QString> help;    // none: the help box keeps its text
    bool inFrame = false;           // placed in frameTE rather than on the window
};

// What sets the addition menu and the subtraction menu apart.
struct MenuDesign {
    const char* name;
    QString caption;
    int widthTw, heightTw;
    Bgr background;
    Bgr accent;        // title band and goal line
    Bgr panel;         // the four panels and what stands on them
    Bgr frameStart;    // frameTE until a drill is chosen
    Twips outline;     // shptel
    Bgr outlineColour;
    int titleStyle, goalStyle;
    Twips title, goal, frameTE, einde, info, wieb, orvo, idee, sponsorPaw, mecenaat, weblogo;
    Twips shpwieb, shpinfo, shporvo, shpmecenaat;
    bool orvoBorderInWindowText;  // else the panels' navy
    QString titleText, goalText, eindeTip, frameHelp;
    int buttonWidth, buttonHeight;
    QList<DrillButton> buttons;
    std::array<QPoint, 14> paws; // imgvoet(0..13), in frameTE
    QStringList focus;           // after Cmdeinde, which comes first
};

const MenuDesign& additionMenu();    // frmbasis
const MenuDesign& subtractionMenu(); // frmbasis2

// A drill menu: a drill button opens its drill and puts the menu away until
// the drill brings it back; the end button goes back to the chooser and
// releases the main window. What the menu remembers is shown in two
// controls, frameTE's colour and txtinfo's text.
class DrillMenu : public Window {
    Q_OBJECT
public:
    explicit DrillMenu(const MenuDesign& design);

protected:
    void load() override;

private:
    void help(const QString& text);

    QGroupBox* frameTE_;
    TextArea* txtinfo_;
};

} // namespace rekenbord
