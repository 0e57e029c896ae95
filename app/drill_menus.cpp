/*
 * Builds the two drill menus from one DrillMenu class driven by a MenuDesign. additionMenu and
 * subtractionMenu are static designs that hold the window size, colours, twips rectangles, texts,
 * drill buttons, paw positions and a Tab order by object name. The constructor declares every
 * control from the design, chains the Tab order after the end button, and wires clicks and mouse
 * moves. A drill button opens its exercise window, hides and disables the menu, and may recolour
 * the frame; the end button returns to frmSplash. Mouse moves over each part of the menu write
 * matching text into the txtinfo help box through help.
 */
#include "app/drill_menus.h"

#include <QGroupBox>
#include <QStringList>

#include "common/maker.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

// The credits the panels under the help box stand for.
QString sponsors()
{
    // Shown for every paw image, the frame paws and the sponsor paw alike. It is joined by regels
    // on each call, because the move handlers call it each time.
    return regels({QStringLiteral(" Bakkerij Van den Broeck "),
                  QStringLiteral(" Boekhandel Het Leesvogeltje "),
                  QStringLiteral(" Drukkerij De Letterzetter "),
                  QStringLiteral(" Speelgoedwinkel De Tol "),
                  QStringLiteral(" Garage Peeters en Zonen "),
                  QStringLiteral(" Apotheek De Linde ")});
}

QString mascot()
{
    // Help text for imgwieb; its last line is the same web address the weblogo tooltips use.
    return regels({QStringLiteral(" Wiebelwerk maakt software"), QStringLiteral("om de praktijk van klas en A-klas "),
                  QStringLiteral(" te ondersteunen. "), makerWebAddress()});
}

QString author()
{
    // Help text for imgorvo.
    return regels({QStringLiteral(" Meester Karel Wouters "), QStringLiteral(" leerkracht eerste leerjaar "),
                  QStringLiteral(" en ICT-co\u00F6rdinator in De Klimop ")});
}

// Border of the rounded panels, except shporvo in a design with orvoBorderInWindowText set, which
// uses the window text colour instead.
constexpr Bgr panelBorder = 0x800000;
// Text colour of the txtinfo help box in both menus.
constexpr Bgr helpBrown = 0x004080;

} // namespace

const MenuDesign& additionMenu()
{
    // Every button here has inFrame false, so all nine are placed relative to the window, and each
    // has a frame colour and a help line. paws holds 14 offsets inside frameTE, one per frame paw.
    // The static is built once and outlives every menu.
    static const MenuDesign d{
        .name = "frmbasis",
        .caption = QStringLiteral("KIES OM DE OPTELLING TE OEFENEN"),
        .widthTw = 9930, .heightTw = 6840,
        .background = 0x80C0FF, .accent = 0x0000C0, .panel = 0xC0E0FF, .frameStart = 0x0040C0,
        .outline = {120, 0, 9735, 6735}, .outlineColour = 0x000080,
        .titleStyle = Regular, .goalStyle = Regular,
        .title = {360, 240, 9375, 495}, .goal = {360, 840, 9375, 285}, .frameTE = {480, 1200, 9135, 3495},
        .einde = {8400, 3480, 975, 855}, .info = {1800, 4920, 4935, 1575}, .wieb = {720, 5280, 615, 750},
        .orvo = {7200, 5160, 480, 480}, .idee = {7080, 5760, 735, 255}, .sponsorPaw = {8520, 5160, 405, 405},
        .mecenaat = {8160, 5760, 1095, 255}, .weblogo = {8880, 6120, 480, 420},
        .shpwieb = {480, 4800, 1095, 1815}, .shpinfo = {1680, 4800, 5175, 1815},
        .shporvo = {6960, 4800, 975, 1815}, .shpmecenaat = {8040, 4800, 1455, 1815},
        .orvoBorderInWindowText = false,
        .titleText = QStringLiteral("HOOFDREKENEN : OPTELLINGEN MAKEN"),
        .goalText = QStringLiteral("In 1 minuut zoveel mogelijk oefeningen maken van 1 bepaalde soort optellingen. "),
        .eindeTip = {},
        .frameHelp = QStringLiteral(" Optellen in het eerste leerjaar "),
        .buttonWidth = 1815, .buttonHeight = 735,
        .buttons = {
            {"Cmd40", "E + E < 10", "5 + 3 = ", 1800, 1560, "teleen", 0x008080,
             " Eenheden plus eenheden is gelijk aan eenheden "},
            {"Cmd50", "10 + E = TE", "10 + 4 = ?", 4020, 1560, "frmtene", 0x00C000,
             " Tien en eenheden is gelijk aan een tiental en eenheden"},
            {"Cmd90", "? = E + TE", "? = 5 + 13", 6240, 1560, "train40", 0x004000,
             " .... is gelijk aan eenheden en tiental plus eenheden"},
            {"Cmd70", "E + ? = 10", "3 + . = 10", 1800, 2580, "frmsom10", 0x808080, " Maak de tien "},
            {"Cmd60", "10 + ? = TE", "10 + . = 15", 4020, 2580, "frmhe", 0x004000,
             " Tien en ..... is gelijk aan tiental en eenheden"},
            {"Cmd80", "TE + E = ?", "12 + 2 = ?", 6240, 2520, "teltien", 0x004000,
             " Tiental en eenheden plus eenheden is tiental en eenheden tot 20"},
            {"Cmd30", " TE + ? = 20", "18 + ? = 20", 1800, 3600, "frmde", 0x80C0FF,
             " Tientallen en eenheden plus tientallen en eenheden tot 30"},
            {"Cmd100", "Brug over 10", "4 + 9", 4020, 3600, "train100", 0xE0E0E0,
             " Eenheden plus eenheden is gelijk aan tientallen en eenheden "},
            {"Cmd20", "Alles tot 20", "tot 20", 6240, 3600, "train20", 0x000080,
             " Alle soorten oefeningen door elkaar tot 20"},
        },
        .paws = {{{120, 240}, {600, 480}, {120, 930}, {600, 1200}, {120, 1620}, {600, 1920}, {120, 2310},
                  {600, 2640}, {120, 3000}, {7800, 120}, {8520, 480}, {7920, 960}, {8520, 1320}, {7920, 1680}}},
        .focus = {"Cmd20", "Cmd60", "Cmd80", "Cmd100", "txtinfo", "txtmecenaat", "txtdoel", "Cmd70", "Cmd90",
                  "Cmd50", "Cmd40", "Cmd30"},
    };
    return d;
}

const MenuDesign& subtractionMenu()
{
    // cmdminE is the one entry with inFrame true, so its left and top are measured inside frameTE.
    // It has no frame colour, so its click leaves the frame colour alone, and no help, so it gets
    // no move handler. This design alone sets eindeTip and orvoBorderInWindowText.
    static const MenuDesign d{
        .name = "frmbasis2",
        .caption = QStringLiteral("KIES OM DE AFTREKKING TE OEFENEN"),
        .widthTw = 9960, .heightTw = 6720,
        .background = 0xC0FFC0, .accent = 0x008000, .panel = 0xC0FFC0, .frameStart = 0x008000,
        .outline = {120, 120, 9735, 6495}, .outlineColour = 0x008000,
        .titleStyle = Bold | Italic, .goalStyle = Italic,
        .title = {240, 240, 9495, 495}, .goal = {240, 840, 9495, 285}, .frameTE = {240, 1200, 9495, 3495},
        .einde = {8640, 3480, 975, 855}, .info = {1680, 4920, 4935, 1455}, .wieb = {480, 5160, 615, 750},
        .orvo = {7320, 5040, 480, 480}, .idee = {7200, 5640, 735, 255}, .sponsorPaw = {8760, 5040, 405, 405},
        .mecenaat = {8400, 5520, 1095, 255}, .weblogo = {9120, 6000, 480, 420},
        .shpwieb = {240, 4800, 1095, 1695}, .shpinfo = {1560, 4800, 5295, 1695},
        .shporvo = {6960, 4800, 1215, 1695}, .shpmecenaat = {8280, 4800, 1455, 1695},
        .orvoBorderInWindowText = true,
        .titleText = QStringLiteral("HOOFDREKENEN : AFTREKKINGEN MAKEN"),
        .goalText = QStringLiteral("In 1 minuut zoveel mogelijk oefeningen maken van 1 bepaalde soort aftrekkingen. "),
        .eindeTip = QStringLiteral("Einde"),
        .frameHelp = QStringLiteral(" Aftrekkingen maken in het eerste leerjaar "),
        .buttonWidth = 2175, .buttonHeight = 615,
        .buttons = {
            {"Cmd30", "E - E <  10", "7 - 5 = ?", 1440, 1560, "mintrain30", 0x0040C0,
             " Eenheden min eenheden kleiner als tiental "},
            {"cmdminE", "E - . = E", "7 - . = 2", 1200, 1080, "frmminde", std::nullopt, std::nullopt, true},
            {"Cmd40", "E = 10 - E", "4 = 10 - ?", 1440, 3000, "frmminsom10", 0x004080,
             " Tiental min eenheden is gelijk aan eenheden"},
            {"Cmd50", "E = TE - 10", ". = 14 - 10", 1440, 3720, "frmsom100", 0x808000,
             " Tiental en eenheden min tiental is gelijk aan eenheden "},
            {"Cmd60", "TE - E = TE", "18 - 5 = ?", 3840, 1560, "frmmindt", 0x0040C0,
             " Tiental en eenheden min eenheden is gelijk aan tiental en eenheden"},
            {"Cmd100", "TE - TE = E", "17 - 12 = ?", 3840, 2280, "mintrain50", 0x004080,
             " Tiental en eenheden min tiental en eenheden is gelijk aan eenheden"},
            {"Cmd70", "Brug over 10 ", "12 - 8 = ?", 3840, 3720, "mintrain40", 0x808000,
             " Tiental en eenheden min eenheden is gelijk aan eenheden"},
            {"Cmd80", "20 - E = TE ", "20  - 8 = ?", 6240, 1560, "mintrain60", 0xC0C0C0,
             " Twee tientallen min tientallen en eenheden is gelijk aan eenheden"},
            {"Cmd90", "20 - TE = E", "20 - 14 = ?", 6240, 2280, "mintrain70", 0x0000FF,
             " twee tientallen min tientallen en eenheden is gelijk aan eenheden"},
            {"Cmd20", "Alles tot 20", "tot 20", 6240, 3720, "mintrain20", 0x808080, " Alle aftrekkingen tot 20"},
        },
        .paws = {{{120, 120}, {600, 480}, {120, 840}, {600, 1200}, {120, 1560}, {600, 1920}, {120, 2280},
                  {600, 2640}, {120, 3000}, {8280, 120}, {8880, 480}, {8280, 960}, {8880, 1320}, {8280, 1680}}},
        .focus = {"Cmd20", "Cmd30", "Cmd40", "Cmd50", "Cmd60", "Cmd70", "Cmd80", "Cmd90", "Cmd100", "txtinfo",
                  "txtmecenaat", "txtdoel", "cmdminE"},
    };
    return d;
}

DrillMenu::DrillMenu(const MenuDesign& d)
    : Window({d.name, d.caption, Border::Sizable, d.widthTw, d.heightTw, d.background})
{
    label("Lblinfo", d.title, d.titleText)
        .textColour(0xFFFFFF).background(d.accent).align(Qt::AlignHCenter | Qt::AlignTop)
        .font("Baskerville Old Face", 18, d.titleStyle);
    textBox("txtdoel", d.goal, d.goalText)
        .textColour(0xFFFFFF).background(d.accent).align(Qt::AlignCenter)
        .font("MS Sans Serif", 9.75, d.goalStyle).readOnly();

    // The drill buttons stand in front of the frame; one may stand in it.
    frameTE_ = nullptr;
    // Pairs of design entry and created button, used only for wiring below. The lambdas copy the
    // drill name, colour and help out of the entry rather than keep the pointer.
    QList<std::pair<const DrillButton*, QPushButton*>> drills;
    // Called twice: first for the out-of-frame buttons, while frameTE_ is still null, and then for
    // the in-frame ones after captionFrame has set it. The lambda reads the member at each call,
    // not at capture, so the second pass gets the frame as parent.
    auto declareButtons = [&](bool inFrame) {
        for (const DrillButton& b : d.buttons) {
            if (b.inFrame != inFrame)
                continue;
            QPushButton* w = button(b.name, {b.left, b.top, d.buttonWidth, d.buttonHeight}, b.caption,
                                    inFrame ? frameTE_ : nullptr)
                                 .font("MS Sans Serif", 12, Bold).tip(b.hoverText);
            drills.append({&b, w});
        }
    };
    declareButtons(false);
    QPushButton* einde = button("Cmdeinde", d.einde).picture("stopbord").face(0x000080).tip(d.eindeTip);
    frameTE_ = captionFrame("frameTE", d.frameTE, QStringLiteral("eerste leerjaar"))
                   .background(d.frameStart).textColour(0xFFFFFF).font("MS Sans Serif", 8.25, Bold);
    declareButtons(true);
    QList<QLabel*> paws;
    // Each frame paw is 405 by 405 twips at its design offset inside frameTE_, and is named with
    // indexed from 0 upward.
    for (int i = 0; i < int(d.paws.size()); ++i) {
        const QPoint at = d.paws[size_t(i)];
        paws << image(indexed("imgvoet", i), {at.x(), at.y(), 405, 405}, "pootafdruk", frameTE_);
    }

    txtinfo_ = textArea("txtinfo", d.info)
                   .textColour(helpBrown).background(d.panel).align(Qt::AlignHCenter)
                   .font("MS Sans Serif", 8.25, Bold).readOnly();
    QLabel* wieb = image("imgwieb", d.wieb, "mascotte");
    QLabel* orvo = image("imgorvo", d.orvo, "herder");
    label("Lblidee", d.idee, QStringLiteral("orvoidee"))
        .background(d.panel).align(Qt::AlignHCenter | Qt::AlignTop).font("MS Sans Serif", 8.25, Italic);
    // The sponsor paw sits outside the frame and takes index 43 so its name stays apart from the
    // frame paws. It joins the same list, so it shows the sponsors too.
    paws << image(indexed("imgvoet", 43), d.sponsorPaw, "pootafdruk");
    TextArea* mecenaat = textArea("txtmecenaat", d.mecenaat, QStringLiteral("mecenaat\r\n"))
                             .background(d.panel).align(Qt::AlignHCenter).font("MS Sans Serif", 8.25).readOnly();
    // One line high: no room for a frame or margins around "mecenaat".
    mecenaat->setFrameShape(QFrame::NoFrame);
    // Together with the removed frame, this lets the single "mecenaat" line fit its 255-twip
    // height.
    mecenaat->document()->setDocumentMargin(0);
    image("Image8", d.weblogo, "weblogo").tip(makerWebAddress());

    shape("shpwieb", d.shpwieb, Shape::RoundedRectangle).fill(d.panel).border(panelBorder, 2);
    shape("shpinfo", d.shpinfo, Shape::RoundedRectangle).fill(d.panel).border(panelBorder, 2);
    // The one place where the two designs differ in border colour.
    shape("shporvo", d.shporvo, Shape::RoundedRectangle)
        .fill(d.panel).border(d.orvoBorderInWindowText ? bgrOf(windowText()) : panelBorder, 2);
    shape("shpmecenaat", d.shpmecenaat, Shape::RoundedRectangle).fill(d.panel).border(panelBorder, 2);
    // shptel outlines the menu as a whole, with no fill.
    shape("shptel", d.outline).border(d.outlineColour, 2);

    // The end button comes first, so it has the focus when the menu opens.
    focusOrder({einde});
    // Each name in d.focus is looked up among the window's children and tabbed after the previous
    // one, so the chain runs einde first and then the design's list in order.
    QWidget* previous = einde;
    for (const QString& name : d.focus) {
        QWidget* next = findChild<QWidget*>(name);
        QWidget::setTabOrder(previous, next);
        previous = next;
    }

    for (const auto& [b, w] : drills) {
        // The exercise window is shown first; the menu then hides and is disabled under its own
        // object name, d.name.
        onClick(w, [this, drill = QString::fromLatin1(b->drill), colour = b->frameColour] {
            showWindow(drill);
            hideWindow(this);
            setWindowEnabled(objectName(), false);
            // Set while hidden: the child sees it when the drill brings the menu back.
            if (colour)
                Declared<QGroupBox>(frameTE_).background(*colour);
        });
        if (b->help)
            onMouseMove(w, [this, text = *b->help] { help(text); });
    }
    // einde re-enables MDIForm2, which load and the chooser's menu buttons disable while a menu is
    // open.
    onClick(einde, [this] {
        showWindow("frmSplash");
        hideWindow(this);
        setWindowEnabled("MDIForm2", true);
    });

    onMouseMove(einde, [this] { help(QStringLiteral(" Tot de volgende keer. ")); });
    onMouseMove(frameTE_, [this, text = d.frameHelp] { help(text); });
    // Moving over bare window area clears the help box.
    onMouseMove(this, [this] { help({}); });
    for (QLabel* paw : paws)
        onMouseMove(paw, [this] { help(sponsors()); });
    onMouseMove(wieb, [this] { help(mascot()); });
    onMouseMove(orvo, [this] { help(author()); });
}

// Centred, and MDIForm2 disabled, every time the menu loads, not only on its first showing.
void DrillMenu::load()
{
    centreer();
    setWindowEnabled("MDIForm2", false);
}

// Every help text passes through here into txtinfo_ and replaces whatever it showed before.
void DrillMenu::help(const QString& text) { txtinfo_->setText(text); }

} // namespace rekenbord
