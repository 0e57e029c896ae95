#include "app/chooser.h"

#include "common/registry.h"

namespace rekenbord {

namespace {

// A menu button: the menu comes up (a subtraction drill may have disabled the
// addition menu) and the main window is locked.
void openMenu(const char* menu)
{
    showWindow(menu);
    setWindowEnabled(menu, true);
    setWindowEnabled("MDIForm2", false);
}

} // namespace

Chooser::Chooser()
    : Window({"frmSplash", {}, Border::Dialog, 8085, 4695, 0xC00000})
{
    QWidget* frame = this->frame("Frame1", {360, 240, 7320, 4170}).background(0xFFFFFF);

    QPushButton* stop = button("Command1", {3240, 1440, 1215, 1215}, {}, frame).picture("stopbord").face(0x000080);
    QPushButton* min = button("cmdmin", {1920, 1440, 1215, 1215}, QStringLiteral("min"), frame)
                           .picture("min (groen)")
                           .face(0x0080FF)
                           .font("MS Sans Serif", 24, Bold);
    QPushButton* plus = button("cmdplus", {600, 1440, 1215, 1215}, QStringLiteral("plus"), frame)
                            .picture("plus (groen)")
                            .face(0x80C0FF)
                            .font("MS Sans Serif", 24, Bold);
    QLabel* title = label("lblProductName", {360, 480, 4095, 765}, QStringLiteral("kies hier"), frame)
                        .textColour(0xFFFFFF)
                        .background(0x0000FF)
                        .align(Qt::AlignCenter)
                        .font("Arial", 32.25, Bold);
    // The label fits its text; where the stand-in font is wider it grows.
    title->resize(title->size().expandedTo(title->sizeHint()));
    image("imgLogo", {120, 120, 6975, 3825}, "wijzerprent", frame).stretch();

    focusOrder({plus, min, stop});

    onClick(plus, [] { openMenu("frmbasis"); });
    onClick(min, [] { openMenu("frmbasis2"); });
    onClick(stop, [this] {
        showWindow("frmkiesbasis");
        setWindowEnabled("MDIForm2", false);
        hideWindow(this);
    });
}

} // namespace rekenbord
