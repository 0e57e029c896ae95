/*
 * Builds frmmecenaat1, the start screen that startProgram shows inside the main window. All its
 * controls sit on one coloured frame: a big picture button, two school emblems, two web logos,
 * three dark-red banner labels, a heading and a pale rectangle. Its only action is the button's
 * click, which moves the child on to the choice board and locks the main window.
 */
#include "app/start_screen.h"

#include "common/registry.h"

namespace rekenbord {

StartScreen::StartScreen()
    : Window({"frmmecenaat1", {}, Border::Child, 11160, 6720, 0x6D6570})
{
    QWidget* frame = this->frame(indexed("Frame1", 1), {0, 0, 11520, 19530}).background(0xC0FFFF);

    QPushButton* start = button("cmdkombinnen", {3600, 1080, 3855, 3495}, QStringLiteral("Klik hier en start !"), frame)
                             .picture("wapenschild")
                             .face(0xFFFFFF)
                             .font("MS Sans Serif", 18, Bold);
    // Image1 is an indexed family: 0 and 1 are the emblems at the left and right edges, 3 and 2
    // the web logos in the lower left and lower right corners.
    image(indexed("Image1", 1), {9480, 3960, 1635, 1710}, "schoolembleem", frame);
    image(indexed("Image1", 0), {120, 3960, 1635, 1710}, "schoolembleem", frame);
    image(indexed("Image1", 3), {0, 5640, 480, 420}, "weblogo", frame);
    image(indexed("Image1", 2), {10560, 5640, 480, 420}, "weblogo", frame);
    label("lblpartner2", {1920, 4920, 7455, 615}, QStringLiteral("Wiebelwerk "), frame)
        .textColour(0xFFFFFF).background(0x800000).align(Qt::AlignHCenter | Qt::AlignTop).font("MS Sans Serif", 24);
    label("Label5", {0, 6120, 11415, 375},
          QStringLiteral("Ontwikkeld in basisschool De Klimop, Bergdorp, 1998 - 2005"), frame)
        .textColour(0xFFFFFF).background(0x800000).align(Qt::AlignHCenter | Qt::AlignTop).font("MS Sans Serif", 13.5);
    label("Label11", {1320, 360, 8415, 255}, QStringLiteral("Educatieve software voor de  basisschool."), frame)
        .textColour(bgrOf(windowText())).background(0xC0FFFF).align(Qt::AlignHCenter | Qt::AlignTop).font("Arial", 11.25, Bold);
    label("Label4", {1920, 5520, 7455, 495}, QStringLiteral("Gratis te verspreiden software"), frame)
        .textColour(0xFFFFFF).background(0x800000).align(Qt::AlignHCenter | Qt::AlignTop).font("MS Sans Serif", 13.5);
    shape("Shape3", {1920, 720, 7455, 4215}, Shape::Rectangle, frame).fill(0x80FFFF).border(0x000000);

    // The start button is the focus order's only stop, so the keyboard reaches it at once.
    focusOrder({start});

    // These are the same steps as the main window's Basis menu item, which also hides the start
    // screen and shows frmkiesbasis. The main window is disabled last, after the chooser is up;
    // the main window then lowers itself behind the other windows.
    onClick(start, [] {
        hideWindow("frmmecenaat1");
        showWindow("frmkiesbasis");
        setWindowEnabled("MDIForm2", false);
    });
}

} // namespace rekenbord
