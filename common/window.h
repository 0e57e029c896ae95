#pragma once
// The base of every window of the program. A window declares its controls as
// a table, front to back, straight from its design, and then one handler per
// event:
//
//   cmdstop = button("cmdstop", {240, 6840, 1455, 855}).picture("stopbord").face(0x000080);
//   onClick(cmdstop, [this] { showWindow("frmkiesbasis"); hideWindow(this); });
//
// Load handling (`load`) runs once per run, when the registry first creates
// the window; activation handling (`activation`) runs each time the window
// becomes the program's active window (see activation.h).
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "common/colours.h"
#include "common/twips.h"
#include "common/widgets.h"

class QGroupBox;

namespace rekenbord {

enum class Border {
    Sizable, // caption in a title bar, sizable border, no title-bar buttons
    Fixed,   // no caption and so no title bar; a fixed single-line border
    Dialog,  // no caption and so no title bar; a fixed dialog border
    Child,   // a child window inside the main window; no caption, a fixed dialog border
};

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

// A control being declared: chain its settings, then keep the pointer.
template <class W>
class Declared {
public:
    explicit Declared(W* w) : w_(w) {}
    operator W*() const { return w_; }
    W* operator->() const { return w_; }
    W* get() const { return w_; }

    Declared& background(Bgr c);   // label, frame, text box: its background; button: its face
    Declared& face(Bgr c) { return background(c); }
    Declared& textColour(Bgr c);
    Declared& font(const char* family, double points, int style = Regular);
    Declared& align(Qt::Alignment a);
    Declared& wrap(bool on = true);
    Declared& hidden() { w_->hide(); return *this; }
    Declared& disabled() { w_->setEnabled(false); return *this; }
    Declared& tip(const QString& hoverText) { w_->setToolTip(hoverText); return *this; }
    Declared& picture(const char* name);  // button: its picture; image: the picture shown
    Declared& stretch();                  // image: the picture fills the control
    Declared& readOnly();                 // text box
    Declared& buttonLike();               // option: drawn as a push button, pressed while chosen
    Declared& singleBorder();             // label: a thin line round it

private:
    W* w_;
};

// A window manager may minimise, maximise or make full-screen a window from
// its frame, or from its window menu, even where the window asked for no such
// buttons. Where that would leave a child without the window (there is no task
// bar to bring it back), the window puts itself back into `kept` at once. Call
// it from changeEvent() on QEvent::WindowStateChange. A window manager brings
// a window it restores to the front; `behind` sends it back behind the
// program's other windows.
void keepFrameState(QWidget* window, Qt::WindowStates kept, bool behind = false);

class Window : public QWidget {
    Q_OBJECT
public:
    struct Design {
        const char* name;
        QString caption;   // shown only with Border::Sizable
        Border border;
        int widthTw;       // inner area
        int heightTw;
        Bgr background;
    };

    explicit Window(const Design& design);

    Border border() const { return border_; }
    bool isLoaded() const { return loaded_; }

    // Runs the load handling, once per run. The registry calls it.
    void ensureLoaded();
    // Runs the activation handling. Only the activation tracker calls it.
    void runActivation();

    // centreer: the middle of the screen, by the window's outer size. A child
    // window takes the same numbers as its place inside the main window.
    void centreer();

protected:
    virtual void load() {}
    virtual void activation() {}

    // Controls, declared front to back. `in` is the containing frame; by default the window.
    Declared<QPushButton> button(const QString& name, Twips place, const QString& caption = {}, QWidget* in = nullptr);
    Declared<QLabel> label(const QString& name, Twips place, const QString& text = {}, QWidget* in = nullptr);
    Declared<QLabel> image(const QString& name, Twips place, const char* picture = nullptr, QWidget* in = nullptr);
    Declared<QLineEdit> textBox(const QString& name, Twips place, const QString& text = {}, QWidget* in = nullptr);
    Declared<TextArea> textArea(const QString& name, Twips place, const QString& text = {}, QWidget* in = nullptr);
    Declared<QRadioButton> option(const QString& name, Twips place, const QString& caption = {}, QWidget* in = nullptr);
    Declared<QWidget> frame(const QString& name, Twips place, QWidget* in = nullptr);
    Declared<QGroupBox> captionFrame(const QString& name, Twips place, const QString& caption, QWidget* in = nullptr);
    Shape& shape(const QString& name, Twips place, Shape::Kind kind = Shape::Rectangle, QWidget* in = nullptr);
    Line& line(const QString& name, int x1Tw, int y1Tw, int x2Tw, int y2Tw, QWidget* in = nullptr);
    QTimer* timer(const QString& name, int intervalMs, bool running = false);

    // Keyboard focus order, first to last.
    void focusOrder(const QList<QWidget*>& order);

    // Events.
    void onClick(QWidget* control, std::function<void()> handler);
    void onMouseMove(QWidget* control, std::function<void()> handler); // `this` for the window's own surface

    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void adopt(QWidget* w, const QString& name, Twips place);
    void placeInMiddle();

    Border border_;
    bool loaded_ = false;
    bool shownBefore_ = false;
    bool centreOnShow_ = false;
    bool centreWhenFramed_ = false;
};

// Whether a click on the control runs a handler: a button, or a picture or
// label given one with onClick.
bool answersClick(const QWidget* control);

// The name of element i of a control array: "imgwaarde(3)".
inline QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// A font as the designs give it: family, size in points, style. The design's
// family is asked for first; where it is not installed its stand-in draws.
QFont designFont(const char* family, double points, int style = Regular);
// The stand-ins for the designs' fonts; designFont installs them itself.
void installFontStandIns();

} // namespace rekenbord
