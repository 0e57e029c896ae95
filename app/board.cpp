/*
 * Builds the choice board: a grid of picture buttons in seven columns and five rows, each of which
 * opens one exercise window, plus a blackboard label whose text follows the pointer, a STOP button
 * and a set of child pictures that a click steps through. A static table of BoardButton entries
 * drives the grid. The constructor walks the table once to place each button in its cell, make its
 * click show the target window and hide the board, attach its help text to mouse moves, and
 * collect its Tab position. The Tab positions are sorted only after every button exists, because a
 * focus order needs the widgets themselves. registerBoard hands the registry a factory for the
 * board under frmkiesbasis.
 */
#include "app/board.h"

#include <algorithm>
#include <vector>

#include "common/maker.h"
#include "common/numbers.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

// One cell of the board. column and row pick the grid cell that cellPlace turns into twips.
// picture names the drawing shown on the button. opens is the window name passed to showWindow on
// a click. focus is sorted against the other entries to build the Tab order that follows STOP. An
// empty help list means the button gets no blackboard text on mouse move.
struct BoardButton {
    const char* name;
    int column; // 1..7 from the left
    int row;    // 1..5 from the top
    const char* picture;
    const char* opens;
    int focus;        // place in the Tab order (0 is the STOP button)
    QStringList help; // the blackboard text while the pointer is over it, line by line
};

// In the order of the grid. The names do not follow the windows they open.
const std::vector<BoardButton>& boardButtons()
{
    // Built on the first call and kept for the rest of the run, so the constructor can read it
    // without copying it; the lambdas wired from it copy what they need instead of pointing into
    // it. The focus values run from 1 to 34 without 9, and no two entries share one, so sorting by
    // them gives a single fixed order. cmdreeks is the only entry with an empty help list. Row 5
    // has no entry for column 6, so that cell stays empty.
    static const std::vector<BoardButton> buttons = {
        {"cmdTE", 1, 1, "tekening ark", "frmgrootklein", 23,
         {" meer, minder of gelijk",
          "",
          " kies een cijfer ",
          "zeg aan welke kant ",
          "  er meer of minder is ",
          "",
          " klik op de grote zak voor meer",
          " op de kleine zak voor minder",
          " op de 2 midddelste zakken voor gelijk ",
          "",
          " je leert zo de tekens > < = "}},
        {"cmdtienvergelijk", 2, 1, "tekening hond", "frmmeermin", 31,
         {"getallen vergelijken ",
          "",
          " meer, minder of gelijk ",
          "",
          "kies tot hoeveel je telt ",
          " klik op de pijl waar er meer (of evenveel) figuurtjes staan ",
          " orden alles in getalbeelden",
          " tel en zet het juiste cijfer bij elk getalbeeld ",
          " klik op de auto als controle",
          " je leert hoeveel meer of minder   "}},
        {"cmdgelijkmin", 3, 1, "tekening vis", "frmgetalbeeld", 18,
         {" getalbeeld onthouden",
          "",
          " kies tot hoeveel je wilt tellen ",
          "je ziet heel kort een getalbeeld ",
          "  klik nu op het juiste getalbeeld ",
          "",
          " het getalbeeld krijgt een cijfer ",
          " klik op de auto en oefen verder ",
          " kies bij stop een andere hoeveelheid ",
          "",
          " je leert zo het getalbeeld en juiste cijfer "}},
        {"cmdgelijkplus", 4, 1, "tekening ballonnen", "frmlosse2", 3,
         {"getalbeeld en hoeveelheid ",
          "",
          " kies een getalbeeld ",
          "klik een juist aantal keer op de gong ",
          "   de getallenrij verschijnt ",
          "",
          " klik op de blauwe auto als controle ",
          " je ziet getalbeeld, cijfer, hoeveelheid en rij ",
          " klik op de groene auto en oefen verder ",
          " kies bij stop een andere hoeveelheid "}},
        {"cmdsplits", 5, 1, "tekening bij", "frmgetalbeeld2", 1,
         {" getalbeeld en cijfer",
          "",
          " kies tot hoeveel je wilt tellen ",
          "je ziet heel kort een getalbeeld ",
          "  klik nu op het juiste cijfer ",
          "",
          " het getalbeeld krijgt een cijfer ",
          " klik op de auto en oefen verder ",
          " kies bij stop een andere hoeveelheid ",
          "",
          " je leert zo het getalbeeld en juiste cijfer "}},
        {"cmdcifbeeld", 6, 1, "tekening huis", "frmgetalbeeldcijfer", 10,
         {" getalbeeld en cijfer",
          "",
          " kies tot hoeveel je wilt tellen ",
          "je ziet heel kort een cijfer ",
          "  klik nu op het juiste getalbeeld ",
          "",
          " het cijfer krijgt een getalbeeld ",
          " klik op de auto en oefen verder ",
          " kies bij stop een andere hoeveelheid ",
          "",
          " je leert zo het getalbeeld en juiste cijfer "}},
        {"cmdgetalbeeld", 7, 1, "tekening maan", "frmlosse", 19,
         {" hoeveelheid en getalbeeld",
          "",
          " kies tot hoeveel je wilt tellen ",
          "tel hoeveel figuurtjes je ziet ",
          "  klik op het passend getalbeeld ",
          "",
          " cijfer en getalbeeld staan in een groen vlak",
          " klik op de auto en oefen verder ",
          " kies bij stop een andere hoeveelheid ",
          "",
          " je leert zo het getalbeeld en juiste cijfer "}},
        {"cmdweegschaal", 1, 2, "tekening viskom", "frmweegschaal", 7,
         {" weegschaal > < of =",
          "",
          "kies een cijfer ",
          " kies het teken > < of = ",
          "",
          " start opnieuw en oefen hetzelfde cijfer  ",
          "",
          " klik stop en kies een ander cijfer "}},
        {"cmdweegschaal2", 2, 2, "tekening kat", "frmweegschaalgelijk", 32,
         {" weegschaal gelijk maken",
          "",
          "kies een cijfer ",
          " kies een pijl waar je gelijk wilt maken ",
          " kies of je moet bijdoen of wegdoen",
          " kies hoeveel er bij of weg moet ",
          " klik op = als controle",
          " start opnieuw en oefen hetzelfde cijfer  ",
          "",
          " klik stop en kies een ander cijfer "}},
        {"cmdbrugmin", 3, 2, "tekening bloem", "frmsplitsmachine", 6,
         {" splitsmachine ",
          "",
          "kies een cijfer ",
          " typ het cijfer van het verborgen aantal ",
          " klik op de auto als controle ",
          " start opnieuw en oefen hetzelfde cijfer  ",
          "",
          " klik stop en kies een ander cijfer "}},
        {"cmdsplits1", 4, 2, "tekening hart", "frmsplits1", 2,
         {" kijk en splits",
          "",
          " kies welk getal je wilt splitsen ",
          "je ziet het getal splitsen in twee delen ",
          "  klik voor elk deel op het juiste cijfer ",
          "",
          " de splitsing wordt geschreven ",
          " je krijgt ook de voorstelling met + ",
          " Kies om hetzelfde getal te splitsen ",
          "",
          " of kies om een ander getal te splitsen "}},
        {"cmdoefenbrugplus", 5, 2, "tekening computer", "frmsplits2", 22,
         {" splitsing memoriseren",
          "",
          " kies een cijfer ",
          "",
          "kijk naar de rode rand ",
          " zeg de splitsing hardop mee ",
          " kijk naar de rij rechts ",
          " leer de splitsingen van elk cijfer  ",
          "",
          " je kent de splitsing "}},
        {"Cmdbrug", 6, 2, "tekening appel", "frmsplitsbeeldB", 13,
         {"getalbeeld leren splitsen ",
          "",
          " kies een cijfer ",
          "",
          "klik op de knoppen onderaan ",
          "  kijk hoe een getal gesplitst wordt ",
          "",
          " je leert het getalbeeld splitsen "}},
        {"cmdsplitsrij", 7, 2, "tekening ijslolly", "frmsplitsrij", 12,
         {" splitsen",
          "",
          " klik en je ziet een getal ",
          "vul het vriendje van het linkse getal in ",
          "  controleer ",
          "",
          " je ziet de splisting met stippen ",
          " je leest alle bewerkingen  "}},
        {"cmdverdeel", 1, 3, "tekening verkeerslicht", "frmsplitsrijenA", 34,
         {" splitsen",
          "",
          " automatiseren "}},
        {"cmdTEvergelijk", 2, 3, "tekening spaarvarken", "frmplusgelijk", 30,
         {" gelijk maken door + ",
          "",
          "start en maak de 2 getalbeelden ",
          " kijk welk getal kleinst is ",
          " klik op + en kies hoeveel je bij moet doen",
          "",
          " je leert de som + en ziet ook -",
          "",
          " klik stop of start nieuw "}},
        {"cmdTEmeermin", 3, 3, "tekening ijshoorntje", "frmmingelijk", 29,
         {" gelijk maken door - ",
          "",
          "start en maak de 2 getalbeelden ",
          " kijk welk getal grootst is ",
          " klik op - en kies hoeveel je weg moet doen",
          "",
          " je leert de som - en ziet ook + ",
          "",
          " klik stop of start nieuw "}},
        {"cmdmin22", 4, 3, "tekening sneeuwman", "frmmin22", 4,
         {" aftrekking leren maken ",
          "",
          "kies een cijfer tot 10 ",
          "",
          " klik en schrap enkele figuurtjes  ",
          " hoeveel is er weg: cijfer kiezen   ",
          "",
          " hoeveel is er over: cijfer kiezen "}},
        {"cmdminpunt", 5, 3, "tekening schotel", "frmminpunt", 5,
         {" oefening . - 4 = 2  ",
          "",
          " kijk van welk cijfer je vertrekt ",
          "",
          " kies dat cijfer uit de getallenrij",
          " maak 10 oefeningen",
          "",
          " hoe meer juist... hoe groter de verrassing "}},
        {"cmdgetalrij", 6, 3, "tekening boom", "frmgetalrij", 20,
         {" getalrij ",
          "",
          " juist voor, net na ",
          "tussen twee getallen ",
          "  tot 10 ",
          " tot 20",
          " klik op het juiste cijfer "}},
        {"cmd20tel", 7, 3, "tekening muis", "frm20tel", 14,
         {"getalopbouw tot 20 ",
          "",
          " eerst de 10 maken ",
          "",
          "aanvullen tot bijna 20 ",
          "  kijk hoe een getal gevormd wordt ",
          "",
          " vul het getal in "}},
        {"cmdoefenbrugmin", 1, 4, "tekening kasteel", "frmbrug", 21,
         {" brug met + maken ",
          "",
          "start en kies 2 cijfers ",
          "",
          " vul eerst het eerste cijfer aan tot 10 ",
          " een deel moet in een tweede 10",
          "",
          " kijk en lees hoe de brug gemaakt wordt "}},
        {"cmdtien", 2, 4, "tekening pakje", "frmbrugmin", 8,
         {" brug met - maken ",
          "",
          "start en kies 2 cijfers ",
          "",
          " doe weg wat kan uit de tweede 10 ",
          " een deel moet nog uit de eerste 10",
          "",
          " kijk en lees hoe de brug gemaakt wordt "}},
        {"cmdbrugdraad", 3, 4, "tekening lieveheersbeestje", "frmbrugdraad", 15,
         {"",
          "",
          " schema van brug met +  ",
          "",
          "vogel eerst naar tiental ",
          "",
          " dan pas verder ",
          ""}},
        {"cmdbrugdraadmin", 4, 4, "tekening pot", "frmbrugdraadmin", 11,
         {"",
          "",
          " schema van brug met -  ",
          "",
          "vogel eerst naar tiental ",
          "",
          " dan pas verder terug ",
          ""}},
        {"cmdbrugplusschema", 5, 4, "tekening robot", "frmbrugplus", 17,
         {" schema van brug met +  ",
          "",
          "rooster met rij bovenaan ",
          "",
          " doe bij met een klik op de rij rechts (+) ",
          " groen is geen brug, rood is brug",
          "",
          " glijd over rode vakje en leer hoe de brug gemaakt wordt "}},
        {"cmdbrugminschema", 6, 4, "tekening kiepwagen", "frmbrugminx", 16,
         {" schema van brug met -  ",
          "",
          "rooster met rij bovenaan ",
          "",
          " doe weg met een klik op de rij rechts (-) ",
          " groen is geen brug, rood is brug",
          "",
          " glijd over rode vakje en leer hoe de brug gemaakt wordt "}},
        {"cmdtelopEgemend", 1, 5, "tekening berenkop", "frmtelopEgemengd", 27,
         {" oefenreeks  ",
          "",
          "oefeningen met  + (geen brug) ",
          "",
          " eenheden + eenheden ",
          " E + E = ?",
          " voorbeeld: 6 + 3 = ?",
          " voorbeeld: 2 + 5 = ?",
          "",
          " 20 aftrekkingen maken en controleren"}},
        {"cmdtelafE1", 2, 5, "tekening ster", "frmtelafE", 25,
         {" oefenreeks  ",
          "",
          "oefeningen met  -",
          "",
          " eenheden - eenheden ",
          " E - E = ?",
          " voorbeeld: 9 - 4 = ?",
          "",
          " 20 aftrekkingen maken en controleren",
          " geen brug"}},
        {"cmdtelop", 3, 5, "tekening muzieknoot", "frmtelop", 26,
         {" oefenreeks  ",
          "",
          "oefeningen met  -",
          "",
          " tiental eenheden - tiental ",
          " TE - T = ? ",
          " voorbeeld : 13 - 10 = ? ",
          "",
          " 20 aftrekkingen maken en controleren"}},
        {"cmdtelopTE", 4, 5, "tekening eend", "frmtelopTE", 28,
         {" oefenreeks  ",
          "",
          "oefeningen met  +",
          "",
          " tiental eenheden + eenheden ",
          " TE + E = ? ",
          " voorbeeld : 13 + 5 = ? ",
          "",
          " 20 aftrekkingen maken en controleren"}},
        {"cmdTEE", 5, 5, "tekening uil", "frmtrekafTE", 24,
         {" oefenreeks  ",
          "",
          "oefeningen met  -",
          "",
          " tiental eenheden - eenheden ",
          " TE - E = ? ",
          " voorbeeld : 19 - 5 = ? ",
          "",
          " 20 aftrekkingen maken en controleren"}},
        {"cmdreeks", 7, 5, "tekening vliegtuig", "frmSplash", 33,
         {}},
    };
    // A const reference to the static, so each call returns the same vector rather than building a
    // new one.
    return buttons;
}

// Blackboard text for when the pointer is over the board itself rather than over a drawing; the
// constructor joins it with regels once, not on every move.
const QStringList introduction = {
    "",
    "",
    "Oefeningen voor het eerste leerjaar",
    "",
    " de muis op een tekening plaatsen",
    " lees wat er geoefend wordt",
    "",
    " met een klik kun je dat deeltje inoefenen ",
};

// The bridge schemas may be opened while the main window is in use.
bool leavesMainWindowAlone(const QString& name)
{
    // Matched on the button's object name, which the constructor takes from the table's name
    // field. Every other grid button disables MDIForm2 when its window opens; these two leave it
    // enabled.
    return name == u"cmdbrugplusschema" || name == u"cmdbrugminschema";
}

// Cells step 1080 twips across and 720 twips down from a corner at 4080, 4080. For cmdsplits1
// (column 4, row 2) this gives left = 4080 + 1080 × 3 = 7320 and top = 4080 + 720 × 1 = 4800.
Twips cellPlace(const BoardButton& b)
{
    const int left = 4080 + 1080 * (b.column - 1);
    const int top = 4080 + 720 * (b.row - 1);
    // Ordinary buttons are 975 by 645, which leaves a gap of 105 across and 75 down to the next
    // cell. cmdreeks, at column 7 row 5 (left 10560, top 6960), is matched by name and made 1095
    // by 615 instead.
    if (qstrcmp(b.name, "cmdreeks") == 0)
        return {left, top, 1095, 615};
    return {left, top, 975, 645};
}

} // namespace

ChoiceBoard::ChoiceBoard()
    : Window({"frmkiesbasis", QStringLiteral("KEUZEBORD"), Border::Sizable, 11880, 7935, 0xFFFFFF})
{
    // STOP is created before the grid and kept out of tabOrder, which holds only grid buttons, so
    // it can be put at the head of the focus list by hand.
    QPushButton* cmdstop = button("cmdstop", {240, 6840, 1455, 855}).picture("stopbord").face(0x000080).tip(QStringLiteral("STOP"));

    // Pairs of table focus value and button, gathered while the buttons are made and sorted once
    // all of them exist.
    std::vector<std::pair<int, QPushButton*>> tabOrder;
    for (const BoardButton& b : boardButtons()) {
        QPushButton* knop = button(QLatin1String(b.name), cellPlace(b)).picture(b.picture);
        // Converted into a QString here because the click lambda runs long after this loop has
        // ended. lock is decided once per button, from the name just given to the widget.
        const QString opens = QLatin1String(b.opens);
        const bool lock = !leavesMainWindowAlone(knop->objectName());
        // The target window is shown before the board hides itself. MDIForm2 is disabled in
        // between, unless the button is one of the two schemas.
        onClick(knop, [this, opens, lock] {
            showWindow(opens);
            if (lock)
                setWindowEnabled("MDIForm2", false);
            hideWindow(this);
        });
        // regels runs once here, so each mouse move only sets text that is already prepared.
        // cmdreeks has no help lines and so gets no move handler; it gets a tooltip below instead.
        if (!b.help.isEmpty())
            onMouseMove(knop, [this, text = regels(b.help)] { lblbord_->setText(text); });
        tabOrder.emplace_back(b.focus, knop);
    }
    // The series button has a hover text in place of a help text.
    findChild<QPushButton*>("cmdreeks")->setToolTip(QStringLiteral("oefenreeksen"));

    // Shape1 spans 3960 to 11775 across and 3960 to 7815 down. That encloses every cell, including
    // the larger cmdreeks at 10560..11655 by 6960..7575.
    shape("Shape1", {3960, 3960, 7815, 3855}).fill(0x00C000).border(0x000000);
    // The child pictures are created in this order, which decides how the widgets stack. The order
    // a click steps through them is set separately by kinderprenten_ below. Only imgmeisje starts
    // out visible.
    QLabel* imgkleur3 = image("imgkleur3", {120, 240, 3405, 6000}, "kinderprent 6").hidden();
    QLabel* imgkleur2 = image("imgkleur2", {720, 1560, 1500, 4785}, "kinderprent 5").hidden();
    QLabel* imgchinees = image("imgchinees", {720, 480, 2250, 5820}, "kinderprent 3").hidden();
    QLabel* imgmeisje = image("imgmeisje", {120, 120, 3000, 6465}, "kinderprent 1");
    QLabel* imgkleur = image("imgkleur", {-240, 1440, 3750, 4155}, "kinderprent 4").hidden();
    // Kept as a member because the mouse-move lambdas on the buttons and on the window replace its
    // text.
    lblbord_ = label("lblbord", {6840, 480, 4575, 3015})
                   .background(0x008000)
                   .textColour(0xFFFFFF)
                   .font("Arial", 12)
                   .align(Qt::AlignHCenter | Qt::AlignTop)
                   .wrap();
    image("imgbord", {6480, 120, 5310, 3750}, "schoolbord");
    image("Image2", {3000, 6360, 480, 420}, "weblogo").tip(makerWebAddress());
    QLabel* imgwit = image("imgwit", {120, 2280, 3180, 4125}, "kinderprent 2").hidden();

    // Index 0 is imgmeisje, the one picture not hidden, so the cycle starts from the picture
    // already on screen.
    kinderprenten_ = {imgmeisje, imgwit, imgchinees, imgkleur, imgkleur2, imgkleur3};

    // Sorted by focus value alone. std::sort is not stable, which would only matter if two entries
    // shared a value, and the table's entries do not.
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> order{cmdstop};
    for (const auto& [place, knop] : tabOrder)
        order << knop;
    // STOP first, then the grid buttons in ascending focus value, so focus 1 (cmdsplits) comes
    // directly after STOP.
    focusOrder(order);

    // STOP goes to frminfo and re-enables MDIForm2, undoing the lock that most exercise buttons
    // apply when they open their window.
    onClick(cmdstop, [this] {
        showWindow("frminfo");
        setWindowEnabled("MDIForm2", true);
        hideWindow(this);
    });

    // Each click hides the clicked picture and shows the next one, wrapping with the modulo:
    // clicking index 5, imgkleur3, shows index (5 + 1) % 6 = 0, imgmeisje, again. i is captured by
    // value, so each lambda keeps its own index.
    for (std::size_t i = 0; i < kinderprenten_.size(); ++i) {
        onClick(kinderprenten_[i], [this, i] {
            kinderprenten_[i]->hide();
            kinderprenten_[(i + 1) % kinderprenten_.size()]->show();
        });
    }

    // Over the white window and the green field (the shape lets the pointer
    // through); the controls keep their own moves.
    onMouseMove(this, [this, text = regels(introduction)] { lblbord_->setText(text); });
}

// Registers the board's factory under frmkiesbasis, the same name the constructor passes to Window
// and the name the chooser's stop button shows.
void registerBoard(Registry& r)
{
    r.add("frmkiesbasis", [] { return new ChoiceBoard; });
}

} // namespace rekenbord
