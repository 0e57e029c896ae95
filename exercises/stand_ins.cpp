// Exercise windows that are not in the program yet. Each one already has its
// name, caption, size, border and place on the screen, and its leaving button
// takes the child back exactly as the finished window will, so every road
// through the board and the drill menus works. In place of the exercise it
// tells the teacher that the exercise comes later.
#include <QLabel>
#include <QPushButton>
#include <string_view>

#include "common/registry.h"
#include "common/window.h"

namespace rekenbord {

namespace {

enum class Centre { Load, Activation, LoadAndActivation };

struct StandInDesign {
    const char* name;
    const char* caption;   // board exercises only; a drill has no title bar
    int widthTw;
    int heightTw;
    Bgr background;
    Centre centre;
    const char* stopName;  // the leaving button
    Twips stopPlace;
    const char* stopTip;   // nullptr: the button has no hover text
    const char* backTo;    // frmkiesbasis, or the drill's menu
    // The window hides itself before its last step towards the shell: before
    // showing the board, or (a drill) before enabling its menu.
    bool hidesFirst = false;
    // Drills only: where the right-hand column (with the score) is moved to,
    // and the face of the start button.
    int columnShiftX = 0;
    int columnShiftY = 0;
    Bgr startFace = 0xC000C0;
};

constexpr const char* board = "frmkiesbasis";
constexpr const char* additionMenu = "frmbasis";
constexpr const char* subtractionMenu = "frmbasis2";

constexpr Bgr additionBackground = 0x80C0FF;
constexpr Bgr subtractionBackground = 0xC0FFC0;
constexpr int drillWidth = 10185;
constexpr Twips drillStop{3720, 4920, 975, 855};

// The windows whose background is the system's button face.
constexpr Bgr systemFace = 0xFFFFFFFF;

const StandInDesign boardExercises[] = {
    // Tens-and-units worksheets
    {"frmtelop", "TE - T = E  (17 - 10 = 7 )", 12000, 7680, 0xD6D6D6,
     Centre::Load, "cmdstop", {10800, 5880, 1095, 735}, nullptr, board},
    {"frmtelafE", "E - E = E ( 8 - 3 = 5 )", 12000, 7680, 0xD6D6D6,
     Centre::Load, "cmdstop", {10800, 5880, 1095, 735}, nullptr, board},
    {"frmtrekafTE", "TE - E = TE   (16 - 4 = 12 )", 12000, 7680, 0xD6D6D6,
     Centre::Load, "cmdstop", {10800, 5880, 1095, 735}, nullptr, board},
    {"frmtelopEgemengd", "tel eenheden bij", 12000, 7680, 0xD6D6D6,
     Centre::Load, "cmdstop", {10800, 5880, 1095, 735}, nullptr, board},
    {"frmtelopTE", "tel bij", 12000, 7680, 0xD6D6D6,
     Centre::LoadAndActivation, "cmdstop", {10800, 5880, 1095, 735}, nullptr, board},
    // Number-image splitting and the splitting machine
    {"frmsplitsbeeldB", "SPLITSEN VAN GETALBEELDEN", 11880, 7920, 0xD6D6D6,
     Centre::LoadAndActivation, "cmdstop2", {9840, 5040, 1095, 855}, "stop !", board},
    {"frmsplitsmachine", "SPLITSMACHINE", 12000, 7920, 0xD6D6D6,
     Centre::Load, "cmdstop", {10560, 6960, 1215, 855}, nullptr, board},
    {"frmsplits1", "Kijk en splits", 11880, 7935, 0x68E3EA,
     Centre::Load, "cmdstop", {960, 6960, 1215, 735}, "stop", board},
    // Bridge schemas and bead string
    {"frmbrugplus", "Brug : schema met plus ", 11985, 7905, 0x808000,
     Centre::Load, "cmdstop", {10080, 6600, 1695, 975}, nullptr, board},
    {"frmbrugminx", "Brug :  schema met min", 11985, 7935, 0x808000,
     Centre::Load, "cmdstop", {10080, 6600, 1695, 975}, nullptr, board},
    {"frmbrugdraad", "Over het tiental met plus", 11880, 7935, 0xFFFFFF,
     Centre::Load, "cmdstop2", {600, 6360, 1815, 855}, "stop !", board},
    {"frmbrugdraadmin", "Over het tiental met min", 11880, 7935, 0xFFFFFF,
     Centre::Load, "cmdstop2", {600, 6360, 1815, 855}, "stop !", board},
    // Subtraction with pictures
    {"frmmin22", "Aftrekken tot 10", 11880, 7935, 0xFFC184,
     Centre::LoadAndActivation, "cmdstop", {3120, 6960, 1935, 735}, nullptr, board},
    {"frmminpunt", "Puntje min ... zichtbaar gemaakt", 11880, 7935, 0xFFEAFF,
     Centre::LoadAndActivation, "cmdstop", {1200, 6600, 1935, 735}, nullptr, board},
    // Comparing and ordering
    {"frmmeermin", "Getalbeelden maken:   van ongeordend naar geordend", 11880, 7935, 0x9F9F9F,
     Centre::Load, "cmdstop", {6360, 3840, 1575, 615}, nullptr, board},
    {"frmgrootklein", "GETALLEN VERGELIJKEN : groter, kleiner, gelijk", 11880, 7920, 0xC9C9C9,
     Centre::Load, "cmdstop", {10560, 6720, 1095, 735}, "nieuw", board, true},
    {"frm20tel", "Ordenen tot 20", 11880, 7935, 0x95CAFF,
     Centre::Load, "cmdstop", {960, 7080, 1815, 735}, "stop !", board},
    {"frmgetalrij", "juist voor, net na , tussen", 11880, 7935, 0xB77B00,
     Centre::LoadAndActivation, "cmdstop", {4560, 6960, 1335, 735}, "STOP", board},
    // Balance
    {"frmweegschaal", "Weegschaal: meer, min, gelijk", 11880, 8535, 0xD6D6D6,
     Centre::Load, "cmdstop2", {10200, 7080, 1215, 855}, "stop !", board},
    {"frmweegschaalgelijk", "Weegschaal: gelijk maken", 11880, 8535, 0xD6D6D6,
     Centre::Load, "cmdstop2", {10200, 6960, 1455, 855}, "stop !", board},
    // Equalizing number images
    {"frmmingelijk", "Getalbeelden ", 11880, 8040, 0xC3C3C3,
     Centre::Load, "cmdstop", {10080, 3360, 1575, 975}, "STOP", board},
    {"frmplusgelijk", "Getalbeelden ", 11880, 7935, 0xC3C3C3,
     Centre::Load, "cmdstop", {10200, 3240, 1575, 975}, "STOP", board},
};

constexpr StandInDesign drill(const char* name, int heightTw, Centre centre, const char* menu, int columnShiftX = 0,
                              int columnShiftY = 0, bool hidesFirst = false, Bgr startFace = 0xC000C0)
{
    const Bgr background = std::string_view(menu) == additionMenu ? additionBackground : subtractionBackground;
    return {name, nullptr, drillWidth, heightTw, background, centre, "Cmdstop", drillStop, "stop", menu,
            hidesFirst, columnShiftX, columnShiftY, startFace};
}

// frmsom100 and frmmindt do not centre themselves: they start in the middle
// of the screen. A drill is created at its first showing, so centring it at
// load puts it there at the same moment.
const StandInDesign drills[] = {
    drill("frmde", 6270, Centre::Load, additionMenu),
    drill("frmhe", 6285, Centre::Load, additionMenu),
    drill("frmtene", 6270, Centre::Activation, additionMenu),
    drill("teleen", 6270, Centre::Activation, additionMenu),
    drill("teltien", 6270, Centre::Activation, additionMenu),
    drill("frmsom10", 6180, Centre::Load, additionMenu),
    drill("train20", 6285, Centre::LoadAndActivation, additionMenu, 360, 0, true),
    drill("train40", 6255, Centre::Activation, additionMenu, 360, 0, true),
    drill("train100", 6270, Centre::Load, additionMenu, 360, 120),
    drill("frmminsom10", 6270, Centre::Load, subtractionMenu, 480),
    drill("frmsom100", 6285, Centre::Load, subtractionMenu, 480),
    drill("frmmindt", 6225, Centre::Load, subtractionMenu, 480),
    drill("frmminde", 6270, Centre::Load, subtractionMenu, 480),
    drill("mintrain20", 6285, Centre::Load, subtractionMenu, 360),
    drill("mintrain30", 6270, Centre::Load, subtractionMenu, 480),
    drill("mintrain40", 6255, Centre::Load, subtractionMenu, 480),
    drill("mintrain50", 6285, Centre::Load, subtractionMenu, 480),
    drill("mintrain60", 6285, Centre::Load, subtractionMenu, 480, 0, false, 0xFF00FF),
    drill("mintrain70", 6270, Centre::Load, subtractionMenu, 480),
};

class StandIn : public Window {
public:
    explicit StandIn(const StandInDesign& d)
        : Window({d.name, QString::fromLatin1(d.caption), isDrill(d) ? Border::Fixed : Border::Sizable, d.widthTw,
                  d.heightTw, d.background == systemFace ? bgrOf(buttonFace()) : d.background}),
          d_(d)
    {
        auto stop = button(QString::fromLatin1(d.stopName), d.stopPlace).picture("stopbord").face(0x000080);
        if (d.stopTip)
            stop.tip(QString::fromLatin1(d.stopTip));
        QPushButton* start = nullptr;
        if (isDrill(d)) {
            start = button("cmdStart", {4800, 4920, 975, 855}).picture("raket").face(d.startFace).tip("start");
            score_ = label("Lbltotaal", {6240 + d.columnShiftX, 1920 + d.columnShiftY, 735, 495}, "0")
                         .font("MS Sans Serif", 13.5, Bold)
                         .align(Qt::AlignCenter)
                         .background(0xFFFFFF);
        }
        // In a drill the line stands where the sums will fall.
        const Twips place = isDrill(d) ? Twips{120, 480 + (4335 - 735) / 2, 5775, 735}
                                       : Twips{0, (d.heightTw - 735) / 3, d.widthTw, 735};
        label("lblkomtlater", place, QStringLiteral("Deze oefening komt later."))
            .font("MS Sans Serif", 13.5, Bold)
            .align(Qt::AlignCenter);

        if (start)
            focusOrder({start, stop.get()});
        onClick(stop, [this] { leave(); });
    }

protected:
    void load() override
    {
        // Opening a subtraction drill closes the addition menu to the child
        // until "plus" or an addition drill's stop opens it again.
        if (QLatin1String(d_.backTo) == QLatin1String(subtractionMenu))
            setWindowEnabled(additionMenu, false);
        if (d_.centre != Centre::Activation)
            centreer();
    }

    void activation() override
    {
        if (d_.centre != Centre::Load)
            centreer();
    }

private:
    static bool isDrill(const StandInDesign& d) { return !d.caption; }

    // The leaving button never hides itself: with no exercise to finish,
    // nothing would bring it back.
    void leave()
    {
        const QString back = QString::fromLatin1(d_.backTo);
        if (!isDrill(d_)) {
            if (d_.hidesFirst)
                hideWindow(this);
            showWindow(back);
            if (!d_.hidesFirst)
                hideWindow(this);
            return;
        }
        score_->setText(QStringLiteral("0"));
        showWindow(back);
        if (d_.hidesFirst)
            hideWindow(this);
        setWindowEnabled(back, true);
        if (!d_.hidesFirst)
            hideWindow(this);
    }

    const StandInDesign& d_;
    QLabel* score_ = nullptr;
};

void add(Registry& r, const StandInDesign& d)
{
    r.add(QString::fromLatin1(d.name), [&d] { return new StandIn(d); });
}

} // namespace

void registerStandIns(Registry& r)
{
    for (const StandInDesign& d : boardExercises)
        add(r, d);
    for (const StandInDesign& d : drills)
        add(r, d);
}

} // namespace rekenbord
