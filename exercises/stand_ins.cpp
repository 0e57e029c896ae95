// Exercise windows that are not in the program yet. Each one already has its
// name, caption, size, border and place on the screen, and its leaving button
// takes the child back exactly as the finished window will, so every road
// through the board works. In place of the exercise it tells the teacher that
// the exercise comes later.
#include <QLabel>
#include <QPushButton>

#include "common/registry.h"
#include "common/window.h"

namespace rekenbord {

namespace {

enum class Centre { Load, Activation, LoadAndActivation };

struct StandInDesign {
    const char* name;
    const char* caption;
    int widthTw;
    int heightTw;
    Bgr background;
    Centre centre;
    const char* stopName;  // the leaving button
    Twips stopPlace;
    const char* stopTip;   // nullptr: the button has no hover text
    const char* backTo;
    // The window hides itself before it shows the board.
    bool hidesFirst = false;
};

constexpr const char* board = "frmkiesbasis";
// The windows whose background is the system's button face.
constexpr Bgr systemFace = 0xFFFFFFFF;

const StandInDesign boardExercises[] = {
    // Comparing and ordering
};

class StandIn : public Window {
public:
    explicit StandIn(const StandInDesign& d)
        : Window({d.name, QString::fromLatin1(d.caption), Border::Sizable, d.widthTw, d.heightTw,
                  d.background == systemFace ? bgrOf(buttonFace()) : d.background}),
          d_(d)
    {
        auto stop = button(QString::fromLatin1(d.stopName), d.stopPlace).picture("stopbord").face(0x000080);
        if (d.stopTip)
            stop.tip(QString::fromLatin1(d.stopTip));
        label("lblkomtlater", {0, (d.heightTw - 735) / 3, d.widthTw, 735}, QStringLiteral("Deze oefening komt later."))
            .font("MS Sans Serif", 13.5, Bold)
            .align(Qt::AlignCenter);

        onClick(stop, [this] { leave(); });
    }

protected:
    void load() override
    {
        if (d_.centre != Centre::Activation)
            centreer();
    }

    void activation() override
    {
        if (d_.centre != Centre::Load)
            centreer();
    }

private:
    // The leaving button never hides itself: with no exercise to finish,
    // nothing would bring it back.
    void leave()
    {
        const QString back = QString::fromLatin1(d_.backTo);
        if (d_.hidesFirst)
            hideWindow(this);
        showWindow(back);
        if (!d_.hidesFirst)
            hideWindow(this);
    }

    const StandInDesign& d_;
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
}

} // namespace rekenbord
