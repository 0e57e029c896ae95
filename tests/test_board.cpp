// The choice board: help texts under the pointer, the way into every
// exercise, the STOP button and the child pictures.
#include <QtTest>

#include "common/registry.h"
#include "common/twips.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

// Checks the choice board window "frmkiesbasis", which each test reaches fresh through the opening
// window's cmdkombinnen. The pointer tests go through hover, which first confirms which child lies
// under a board point and then moves the pointer there, after which the help label lblbord is
// read. Grid points come from cell numbers in twips, turned into pixels by px. The targets table
// pairs each board button with the window it must open, and the tests also check whether MDIForm2
// is enabled, the six child pictures that take turns on click, and the board's place and focus on
// return.
struct Target {
    const char* button;
    const char* opens;
};

// Every board button and the window it opens.
const Target targets[] = {
    {"cmdTE", "frmgrootklein"},
    {"cmdtienvergelijk", "frmmeermin"},
    {"cmdgelijkmin", "frmgetalbeeld"},
    {"cmdgelijkplus", "frmlosse2"},
    {"cmdsplits", "frmgetalbeeld2"},
    {"cmdcifbeeld", "frmgetalbeeldcijfer"},
    {"cmdgetalbeeld", "frmlosse"},
    {"cmdweegschaal", "frmweegschaal"},
    {"cmdweegschaal2", "frmweegschaalgelijk"},
    {"cmdbrugmin", "frmsplitsmachine"},
    {"cmdsplits1", "frmsplits1"},
    {"cmdoefenbrugplus", "frmsplits2"},
    {"Cmdbrug", "frmsplitsbeeldB"},
    {"cmdsplitsrij", "frmsplitsrij"},
    {"cmdverdeel", "frmsplitsrijenA"},
    {"cmdTEvergelijk", "frmplusgelijk"},
    {"cmdTEmeermin", "frmmingelijk"},
    {"cmdmin22", "frmmin22"},
    {"cmdminpunt", "frmminpunt"},
    {"cmdgetalrij", "frmgetalrij"},
    {"cmd20tel", "frm20tel"},
    {"cmdoefenbrugmin", "frmbrug"},
    {"cmdtien", "frmbrugmin"},
    {"cmdbrugdraad", "frmbrugdraad"},
    {"cmdbrugdraadmin", "frmbrugdraadmin"},
    {"cmdbrugplusschema", "frmbrugplus"},
    {"cmdbrugminschema", "frmbrugminx"},
    {"cmdtelopEgemend", "frmtelopEgemengd"},
    {"cmdtelafE1", "frmtelafE"},
    {"cmdtelop", "frmtelop"},
    {"cmdtelopTE", "frmtelopTE"},
    {"cmdTEE", "frmtrekafTE"},
    {"cmdreeks", "frmSplash"},
};

// The help label's text whenever the pointer rests on the board's bare surface, compared character
// for character with its CR LF pairs and spaces, so any change to the board's text must be made
// here too.
const QString introduction = QStringLiteral("\r\n\r\nOefeningen voor het eerste leerjaar\r\n\r\n de muis op een tekening plaatsen\r\n lees wat er geoefend wordt\r\n\r\n met een klik kun je dat deeltje inoefenen ");

// The middle of grid cell (column, row), in the board's pixels.
QPoint cellMiddle(int column, int row)
{
    // Columns start 1080 twips apart and rows 720 apart from 4080 on both axes, each cell 975 by
    // 645, and integer halving puts the middle 487 and 322 in. For column 2, row 1: x = 4080 +
    // 1080 + 487 = 5647 and y = 4080 + 0 + 322 = 4402 twips, only then turned into pixels.
    return QPoint(px(4080 + 1080 * (column - 1) + 975 / 2), px(4080 + 720 * (row - 1) + 645 / 2));
}

// Looked up on every call, so it follows the window after startFresh and showWindow.
QWidget* board() { return testkit::window("frmkiesbasis"); }
QLabel* lblbord() { return testkit::control<QLabel>("frmkiesbasis", "lblbord"); }

// Moves the pointer to a point of the board that must lie over `expected`
// (nullptr: the board's own surface, or a shape on it).
void hover(QPoint pos, const char* expected)
{
    // The check runs before the move, so a layout change that puts another control under the point
    // fails here, naming the widget found, before any pointer event is sent.
    QWidget* under = board()->childAt(pos);
    // An empty point gives a null name on both sides, since nullptr as expected is turned into a
    // null QString too.
    QCOMPARE(under ? under->objectName() : QString(), expected ? QString::fromLatin1(expected) : QString());
    testkit::moveTo(board(), pos);
}

// Returns the name of the one visible child picture, "several" when two or more show at once and
// an empty string when none does.
QString shownChild()
{
    QString shown;
    for (const char* name : {"imgmeisje", "imgwit", "imgchinees", "imgkleur", "imgkleur2", "imgkleur3"}) {
        if (testkit::control<QLabel>("frmkiesbasis", name)->isVisible()) {
            // A second visible picture stops the scan at once, so the caller never mistakes a
            // doubled picture for the right one.
            if (!shown.isEmpty())
                return QStringLiteral("several");
            shown = QString::fromLatin1(name);
        }
    }
    return shown;
}

} // namespace

class BoardTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test slot, so no test depends on what an earlier one left on the board.
    void init()
    {
        testkit::startFresh();
        // The opening window's button is the way in, so the board is shown as the program shows it
        // and not by a direct call.
        testkit::click(testkit::control<QPushButton>("frmmecenaat1", "cmdkombinnen"));
        QVERIFY(testkit::shown("frmkiesbasis"));
    }

    // Before any pointer move the help label is empty, not the introduction, the first picture is
    // imgmeisje, the focus sits on the stop button and the main window stays disabled.
    void firstShowing()
    {
        QCOMPARE(lblbord()->text(), QString());
        QCOMPARE(shownChild(), QStringLiteral("imgmeisje"));
        QCOMPARE(board()->focusWidget(), testkit::control<QPushButton>("frmkiesbasis", "cmdstop"));
        QVERIFY(!testkit::enabled("MDIForm2"));
    }

    // One row for each of the 32 drawings that carries a help text, with its grid cell; cmdreeks,
    // though a board button, has no row, and movesOverOtherControlsKeepTheText shows that hovering
    // it leaves the text unchanged.
    void helpTexts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("cmdTE") << "cmdTE" << 1 << 1
            << QStringLiteral(" meer, minder of gelijk\r\n\r\n kies een cijfer \r\nzeg aan welke kant \r\n  er meer of minder is \r\n\r\n klik op de grote zak voor meer\r\n op de kleine zak voor minder\r\n op de 2 midddelste zakken voor gelijk \r\n\r\n je leert zo de tekens > < = ");
        QTest::newRow("cmdtienvergelijk") << "cmdtienvergelijk" << 2 << 1
            << QStringLiteral("getallen vergelijken \r\n\r\n meer, minder of gelijk \r\n\r\nkies tot hoeveel je telt \r\n klik op de pijl waar er meer (of evenveel) figuurtjes staan \r\n orden alles in getalbeelden\r\n tel en zet het juiste cijfer bij elk getalbeeld \r\n klik op de auto als controle\r\n je leert hoeveel meer of minder   ");
        QTest::newRow("cmdgelijkmin") << "cmdgelijkmin" << 3 << 1
            << QStringLiteral(" getalbeeld onthouden\r\n\r\n kies tot hoeveel je wilt tellen \r\nje ziet heel kort een getalbeeld \r\n  klik nu op het juiste getalbeeld \r\n\r\n het getalbeeld krijgt een cijfer \r\n klik op de auto en oefen verder \r\n kies bij stop een andere hoeveelheid \r\n\r\n je leert zo het getalbeeld en juiste cijfer ");
        QTest::newRow("cmdgelijkplus") << "cmdgelijkplus" << 4 << 1
            << QStringLiteral("getalbeeld en hoeveelheid \r\n\r\n kies een getalbeeld \r\nklik een juist aantal keer op de gong \r\n   de getallenrij verschijnt \r\n\r\n klik op de blauwe auto als controle \r\n je ziet getalbeeld, cijfer, hoeveelheid en rij \r\n klik op de groene auto en oefen verder \r\n kies bij stop een andere hoeveelheid ");
        QTest::newRow("cmdsplits") << "cmdsplits" << 5 << 1
            << QStringLiteral(" getalbeeld en cijfer\r\n\r\n kies tot hoeveel je wilt tellen \r\nje ziet heel kort een getalbeeld \r\n  klik nu op het juiste cijfer \r\n\r\n het getalbeeld krijgt een cijfer \r\n klik op de auto en oefen verder \r\n kies bij stop een andere hoeveelheid \r\n\r\n je leert zo het getalbeeld en juiste cijfer ");
        QTest::newRow("cmdcifbeeld") << "cmdcifbeeld" << 6 << 1
            << QStringLiteral(" getalbeeld en cijfer\r\n\r\n kies tot hoeveel je wilt tellen \r\nje ziet heel kort een cijfer \r\n  klik nu op het juiste getalbeeld \r\n\r\n het cijfer krijgt een getalbeeld \r\n klik op de auto en oefen verder \r\n kies bij stop een andere hoeveelheid \r\n\r\n je leert zo het getalbeeld en juiste cijfer ");
        QTest::newRow("cmdgetalbeeld") << "cmdgetalbeeld" << 7 << 1
            << QStringLiteral(" hoeveelheid en getalbeeld\r\n\r\n kies tot hoeveel je wilt tellen \r\ntel hoeveel figuurtjes je ziet \r\n  klik op het passend getalbeeld \r\n\r\n cijfer en getalbeeld staan in een groen vlak\r\n klik op de auto en oefen verder \r\n kies bij stop een andere hoeveelheid \r\n\r\n je leert zo het getalbeeld en juiste cijfer ");
        QTest::newRow("cmdweegschaal") << "cmdweegschaal" << 1 << 2
            << QStringLiteral(" weegschaal > < of =\r\n\r\nkies een cijfer \r\n kies het teken > < of = \r\n\r\n start opnieuw en oefen hetzelfde cijfer  \r\n\r\n klik stop en kies een ander cijfer ");
        QTest::newRow("cmdweegschaal2") << "cmdweegschaal2" << 2 << 2
            << QStringLiteral(" weegschaal gelijk maken\r\n\r\nkies een cijfer \r\n kies een pijl waar je gelijk wilt maken \r\n kies of je moet bijdoen of wegdoen\r\n kies hoeveel er bij of weg moet \r\n klik op = als controle\r\n start opnieuw en oefen hetzelfde cijfer  \r\n\r\n klik stop en kies een ander cijfer ");
        QTest::newRow("cmdbrugmin") << "cmdbrugmin" << 3 << 2
            << QStringLiteral(" splitsmachine \r\n\r\nkies een cijfer \r\n typ het cijfer van het verborgen aantal \r\n klik op de auto als controle \r\n start opnieuw en oefen hetzelfde cijfer  \r\n\r\n klik stop en kies een ander cijfer ");
        QTest::newRow("cmdsplits1") << "cmdsplits1" << 4 << 2
            << QStringLiteral(" kijk en splits\r\n\r\n kies welk getal je wilt splitsen \r\nje ziet het getal splitsen in twee delen \r\n  klik voor elk deel op het juiste cijfer \r\n\r\n de splitsing wordt geschreven \r\n je krijgt ook de voorstelling met + \r\n Kies om hetzelfde getal te splitsen \r\n\r\n of kies om een ander getal te splitsen ");
        QTest::newRow("cmdoefenbrugplus") << "cmdoefenbrugplus" << 5 << 2
            << QStringLiteral(" splitsing memoriseren\r\n\r\n kies een cijfer \r\n\r\nkijk naar de rode rand \r\n zeg de splitsing hardop mee \r\n kijk naar de rij rechts \r\n leer de splitsingen van elk cijfer  \r\n\r\n je kent de splitsing ");
        QTest::newRow("Cmdbrug") << "Cmdbrug" << 6 << 2
            << QStringLiteral("getalbeeld leren splitsen \r\n\r\n kies een cijfer \r\n\r\nklik op de knoppen onderaan \r\n  kijk hoe een getal gesplitst wordt \r\n\r\n je leert het getalbeeld splitsen ");
        QTest::newRow("cmdsplitsrij") << "cmdsplitsrij" << 7 << 2
            << QStringLiteral(" splitsen\r\n\r\n klik en je ziet een getal \r\nvul het vriendje van het linkse getal in \r\n  controleer \r\n\r\n je ziet de splisting met stippen \r\n je leest alle bewerkingen  ");
        QTest::newRow("cmdverdeel") << "cmdverdeel" << 1 << 3
            << QStringLiteral(" splitsen\r\n\r\n automatiseren ");
        QTest::newRow("cmdTEvergelijk") << "cmdTEvergelijk" << 2 << 3
            << QStringLiteral(" gelijk maken door + \r\n\r\nstart en maak de 2 getalbeelden \r\n kijk welk getal kleinst is \r\n klik op + en kies hoeveel je bij moet doen\r\n\r\n je leert de som + en ziet ook -\r\n\r\n klik stop of start nieuw ");
        QTest::newRow("cmdTEmeermin") << "cmdTEmeermin" << 3 << 3
            << QStringLiteral(" gelijk maken door - \r\n\r\nstart en maak de 2 getalbeelden \r\n kijk welk getal grootst is \r\n klik op - en kies hoeveel je weg moet doen\r\n\r\n je leert de som - en ziet ook + \r\n\r\n klik stop of start nieuw ");
        QTest::newRow("cmdmin22") << "cmdmin22" << 4 << 3
            << QStringLiteral(" aftrekking leren maken \r\n\r\nkies een cijfer tot 10 \r\n\r\n klik en schrap enkele figuurtjes  \r\n hoeveel is er weg: cijfer kiezen   \r\n\r\n hoeveel is er over: cijfer kiezen ");
        QTest::newRow("cmdminpunt") << "cmdminpunt" << 5 << 3
            << QStringLiteral(" oefening . - 4 = 2  \r\n\r\n kijk van welk cijfer je vertrekt \r\n\r\n kies dat cijfer uit de getallenrij\r\n maak 10 oefeningen\r\n\r\n hoe meer juist... hoe groter de verrassing ");
        QTest::newRow("cmdgetalrij") << "cmdgetalrij" << 6 << 3
            << QStringLiteral(" getalrij \r\n\r\n juist voor, net na \r\ntussen twee getallen \r\n  tot 10 \r\n tot 20\r\n klik op het juiste cijfer ");
        QTest::newRow("cmd20tel") << "cmd20tel" << 7 << 3
            << QStringLiteral("getalopbouw tot 20 \r\n\r\n eerst de 10 maken \r\n\r\naanvullen tot bijna 20 \r\n  kijk hoe een getal gevormd wordt \r\n\r\n vul het getal in ");
        QTest::newRow("cmdoefenbrugmin") << "cmdoefenbrugmin" << 1 << 4
            << QStringLiteral(" brug met + maken \r\n\r\nstart en kies 2 cijfers \r\n\r\n vul eerst het eerste cijfer aan tot 10 \r\n een deel moet in een tweede 10\r\n\r\n kijk en lees hoe de brug gemaakt wordt ");
        QTest::newRow("cmdtien") << "cmdtien" << 2 << 4
            << QStringLiteral(" brug met - maken \r\n\r\nstart en kies 2 cijfers \r\n\r\n doe weg wat kan uit de tweede 10 \r\n een deel moet nog uit de eerste 10\r\n\r\n kijk en lees hoe de brug gemaakt wordt ");
        QTest::newRow("cmdbrugdraad") << "cmdbrugdraad" << 3 << 4
            << QStringLiteral("\r\n\r\n schema van brug met +  \r\n\r\nvogel eerst naar tiental \r\n\r\n dan pas verder \r\n");
        QTest::newRow("cmdbrugdraadmin") << "cmdbrugdraadmin" << 4 << 4
            << QStringLiteral("\r\n\r\n schema van brug met -  \r\n\r\nvogel eerst naar tiental \r\n\r\n dan pas verder terug \r\n");
        QTest::newRow("cmdbrugplusschema") << "cmdbrugplusschema" << 5 << 4
            << QStringLiteral(" schema van brug met +  \r\n\r\nrooster met rij bovenaan \r\n\r\n doe bij met een klik op de rij rechts (+) \r\n groen is geen brug, rood is brug\r\n\r\n glijd over rode vakje en leer hoe de brug gemaakt wordt ");
        QTest::newRow("cmdbrugminschema") << "cmdbrugminschema" << 6 << 4
            << QStringLiteral(" schema van brug met -  \r\n\r\nrooster met rij bovenaan \r\n\r\n doe weg met een klik op de rij rechts (-) \r\n groen is geen brug, rood is brug\r\n\r\n glijd over rode vakje en leer hoe de brug gemaakt wordt ");
        QTest::newRow("cmdtelopEgemend") << "cmdtelopEgemend" << 1 << 5
            << QStringLiteral(" oefenreeks  \r\n\r\noefeningen met  + (geen brug) \r\n\r\n eenheden + eenheden \r\n E + E = ?\r\n voorbeeld: 6 + 3 = ?\r\n voorbeeld: 2 + 5 = ?\r\n\r\n 20 aftrekkingen maken en controleren");
        QTest::newRow("cmdtelafE1") << "cmdtelafE1" << 2 << 5
            << QStringLiteral(" oefenreeks  \r\n\r\noefeningen met  -\r\n\r\n eenheden - eenheden \r\n E - E = ?\r\n voorbeeld: 9 - 4 = ?\r\n\r\n 20 aftrekkingen maken en controleren\r\n geen brug");
        QTest::newRow("cmdtelop") << "cmdtelop" << 3 << 5
            << QStringLiteral(" oefenreeks  \r\n\r\noefeningen met  -\r\n\r\n tiental eenheden - tiental \r\n TE - T = ? \r\n voorbeeld : 13 - 10 = ? \r\n\r\n 20 aftrekkingen maken en controleren");
        QTest::newRow("cmdtelopTE") << "cmdtelopTE" << 4 << 5
            << QStringLiteral(" oefenreeks  \r\n\r\noefeningen met  +\r\n\r\n tiental eenheden + eenheden \r\n TE + E = ? \r\n voorbeeld : 13 + 5 = ? \r\n\r\n 20 aftrekkingen maken en controleren");
        QTest::newRow("cmdTEE") << "cmdTEE" << 5 << 5
            << QStringLiteral(" oefenreeks  \r\n\r\noefeningen met  -\r\n\r\n tiental eenheden - eenheden \r\n TE - E = ? \r\n voorbeeld : 19 - 5 = ? \r\n\r\n 20 aftrekkingen maken en controleren");
    }
    // Each text must appear under its own cell, and moving to a bare spot must bring back the
    // introduction, so a text that sticks after the pointer leaves the drawing fails too.
    void helpTexts()
    {
        QFETCH(QString, button);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, text);
        hover(cellMiddle(column, row), qPrintable(button));
        QCOMPARE(lblbord()->text(), text);
        // The pointer on the white window, left of the grid.
        hover(QPoint(px(3700), px(3000)), nullptr);
        QCOMPARE(lblbord()->text(), introduction);
    }

    void crossingTheGreenFieldBetweenTwoDrawings()
    {
        // Only the first line of each text is checked here; the full texts are compared in
        // helpTexts.
        const QString helpTE = QStringLiteral(" meer, minder of gelijk\r\n");
        const QString helpVergelijk = QStringLiteral("getallen vergelijken \r\n");
        hover(cellMiddle(1, 1), "cmdTE");
        QVERIFY(lblbord()->text().startsWith(helpTE));
        // The 105-twip gap between the first two columns lies over Shape1.
        hover(QPoint(px(4080 + 975 + 52), px(4080 + 322)), nullptr);
        QCOMPARE(lblbord()->text(), introduction);
        hover(cellMiddle(2, 1), "cmdtienvergelijk");
        QVERIFY(lblbord()->text().startsWith(helpVergelijk));
    }

    // Once a drawing's text shows, passing over buttons, pictures, the label itself, the frame or
    // Image2 leaves it in place; in these tests only the bare board surface brings back the
    // introduction.
    void movesOverOtherControlsKeepTheText()
    {
        hover(cellMiddle(3, 1), "cmdgelijkmin");
        const QString text = lblbord()->text();
        QVERIFY(text.startsWith(QStringLiteral(" getalbeeld onthouden")));
        // Geometry is in the board's coordinates, the same ones childAt and moveTo take, so the
        // centre can be handed straight to hover.
        auto middleOf = [](const char* name) {
            QWidget* c = testkit::control("frmkiesbasis", name);
            return c->geometry().center();
        };
        hover(cellMiddle(7, 5), "cmdreeks");
        QCOMPARE(lblbord()->text(), text);
        hover(middleOf("cmdstop"), "cmdstop");
        QCOMPARE(lblbord()->text(), text);
        hover(middleOf("imgmeisje"), "imgmeisje");
        QCOMPARE(lblbord()->text(), text);
        hover(middleOf("lblbord"), "lblbord");
        QCOMPARE(lblbord()->text(), text);
        hover(QPoint(px(6480 + 100), px(120 + 100)), "imgbord"); // the wooden frame
        QCOMPARE(lblbord()->text(), text);
        hover(QPoint(px(3000 + 360), px(6360 + 210)), "Image2");
        QCOMPARE(lblbord()->text(), text);
    }

    // Leaving through a drawing and coming back with showWindow must not reset the help label; the
    // last text shown before the click stays.
    void theTextSurvivesLeavingTheBoard()
    {
        hover(cellMiddle(1, 3), "cmdverdeel");
        testkit::click("frmkiesbasis", "cmdverdeel");
        QVERIFY(!testkit::shown("frmkiesbasis"));
        showWindow("frmkiesbasis");
        QCOMPARE(lblbord()->text(), QStringLiteral(" splitsen\r\n\r\n automatiseren "));
    }

    // Each click on the visible picture shows the next of the six, and the last wraps round to
    // imgmeisje, so a full loop of six clicks ends where it began.
    void childPicturesGoRound()
    {
        const QStringList order = {"imgmeisje", "imgwit", "imgchinees", "imgkleur", "imgkleur2", "imgkleur3", "imgmeisje"};
        for (int i = 1; i < order.size(); ++i) {
            testkit::click(testkit::control<QLabel>("frmkiesbasis", order[i - 1]));
            QCOMPARE(shownChild(), order[i]);
        }
        // After the loop imgmeisje shows again, so two more clicks land on imgchinees, and leaving
        // through cmdTE and coming back must keep that picture.
        testkit::click("frmkiesbasis", "imgmeisje");
        testkit::click("frmkiesbasis", "imgwit");
        QCOMPARE(shownChild(), QStringLiteral("imgchinees"));
        testkit::click("frmkiesbasis", "cmdTE");
        showWindow("frmkiesbasis");
        QCOMPARE(shownChild(), QStringLiteral("imgchinees"));
    }

    // mainStaysEnabled is true only for the two bridge schema buttons; every other target must
    // leave MDIForm2 disabled after it opens.
    void everyButtonOpensItsWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<bool>("mainStaysEnabled");
        for (const Target& t : targets) {
            const bool bridgeSchema = qstrcmp(t.button, "cmdbrugplusschema") == 0 || qstrcmp(t.button, "cmdbrugminschema") == 0;
            QTest::newRow(t.button) << QString::fromLatin1(t.button) << QString::fromLatin1(t.opens) << bridgeSchema;
        }
    }
    void everyButtonOpensItsWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QFETCH(bool, mainStaysEnabled);
        // As after a drill menu's end button: the main window is in use again.
        setWindowEnabled("MDIForm2", true);
        // The board must hide and its target show after one click, with no step in between.
        testkit::click("frmkiesbasis", button);
        QVERIFY(!testkit::shown("frmkiesbasis"));
        QVERIFY(testkit::shown(qPrintable(opens)));
        QCOMPARE(testkit::enabled("MDIForm2"), mainStaysEnabled);
    }

    // The stop is the one way off the board checked here that frees the main window: the board
    // hides, frminfo shows and MDIForm2 is enabled again.
    void stopOpensTheCreditsAndFreesTheMainWindow()
    {
        testkit::click("frmkiesbasis", "cmdstop");
        QVERIFY(!testkit::shown("frmkiesbasis"));
        QVERIFY(testkit::shown("frminfo"));
        QVERIFY(testkit::enabled("MDIForm2"));
    }

    // The board is moved 40 by 25 pixels, left through cmdsplits and shown again; its place and a
    // focus on the button last clicked are read only after testkit::settle.
    void comingBackKeepsPlaceAndFocus()
    {
        const QPoint moved = board()->pos() + QPoint(40, 25);
        board()->move(moved);
        testkit::click("frmkiesbasis", "cmdsplits");
        showWindow("frmkiesbasis");
        testkit::settle();
        QCOMPARE(board()->pos(), moved);
        QCOMPARE(board()->focusWidget(), testkit::control<QPushButton>("frmkiesbasis", "cmdsplits"));
    }
};

// QTEST_MAIN builds the program's main function, which runs every private slot of BoardTest in
// turn, with init before each.
QTEST_MAIN(BoardTest)
#include "test_board.moc"
