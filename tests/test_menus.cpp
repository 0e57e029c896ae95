// The plus/min chooser and the two drill menus.
#include <QSignalSpy>
#include <QtTest>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QScreen>

#include "common/colours.h"
#include "common/maker.h"
#include "common/registry.h"
#include "common/widgets.h"
#include "testkit.h"

using namespace rekenbord;

namespace {


// Shows the plus/min chooser and lets queued events run before returning its window, so callers
// see its settled position, focus and enabled state.
QWidget* chooser()
{
    showWindow("frmSplash");
    testkit::settle();
    return testkit::window("frmSplash");
}

// A menu on screen, opened the way a child opens it.
QWidget* openMenu(const char* menu)
{
    chooser();
    // Only the exact name "frmbasis" picks cmdplus; any other name, frmbasis2 included, goes
    // through cmdmin.
    testkit::click("frmSplash", QString::fromLatin1(menu) == "frmbasis" ? "cmdplus" : "cmdmin");
    return testkit::window(menu);
}

// The pointer to a point of a window, delivered to that window even where
// another window of the program lies over the same spot of the screen.
void moveTo(QWidget* w, QPoint pos)
{
    // QTest::mouseMove on the QWindow takes pos in that window's own coordinates; settling
    // afterwards lets the enter handling that rewrites txtinfo run before the caller reads it.
    QTest::mouseMove(w->windowHandle(), pos);
    testkit::settle();
}

void moveOver(QWidget* control)
{
    // Maps the control's centre into its top-level window, so a control nested in a frame is hit
    // at its middle and not at the frame's origin.
    moveTo(control->window(), control->mapTo(control->window(), control->rect().center()));
}

QString help(const char* menu) { return testkit::control<TextArea>(menu, "txtinfo")->text(); }

Bgr frameColour(const char* menu)
{
    // Reads the Window role of frameTE's palette, which drillButtons and
    // menuKeepsItsStateAcrossADrill compare as a plain integer against values such as 0x000080.
    return bgrOf(testkit::control<QGroupBox>(menu, "frameTE")->palette().color(QPalette::Window));
}

int topLevelsNamed(const QString& name)
{
    // Each matching window adds the bool as 0 or 1, so a result of 1 shows that a second plus
    // click reused the existing menu rather than building another.
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == name;
    return n;
}

// Shared data for row-driven tests: each test using it runs once on the addition menu and once on
// the subtraction menu.
void bothMenus()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("addition") << "frmbasis";
    QTest::newRow("subtraction") << "frmbasis2";
}

QPoint centreFor(QWidget* w)
{
    // Centring uses the whole screen and the outer frame size, with truncating division: a
    // 1920x1080 screen and a 640x481 frame give (640, 299).
    const QSize screen = w->screen()->geometry().size();
    const QSize outer = w->frameGeometry().size();
    return {(screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2};
}

} // namespace

class MenusTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every test function and every data row, so no row inherits windows,
        // positions or colours from the one before.
        testkit::startFresh();
    }

    void chooserFirstShowing()
    {
        QWidget* c = chooser();
        QCOMPARE(c->pos(), centreFor(c));
        // The plus button holds the focus on first showing, so Space or Return picks addition at
        // once.
        QCOMPARE(c->focusWidget(), testkit::control("frmSplash", "cmdplus"));
        auto* title = testkit::control<QLabel>(c, "lblProductName");
        // The title label must be at least its size hint in both directions, meaning its text is
        // not clipped.
        QVERIFY(title->width() >= title->sizeHint().width());
        QVERIFY(title->height() >= title->sizeHint().height());

        // Later showings keep the place of the first.
        c->move(c->pos() + QPoint(40, 30));
        const QPoint moved = c->pos();
        // Command1 hides the chooser; showing it again must not re-centre it, so the moved
        // position has to survive.
        testkit::click(c->findChild<QWidget*>("Command1"));
        QVERIFY(!testkit::shown("frmSplash"));
        chooser();
        QCOMPARE(c->pos(), moved);
    }

    void chooserStaysBehindBothMenus()
    {
        chooser();
        testkit::click("frmSplash", "cmdplus");
        testkit::click("frmSplash", "cmdmin");
        for (const char* w : {"frmbasis", "frmbasis2", "frmSplash"}) {
            QVERIFY2(testkit::shown(w), w);
            QVERIFY2(testkit::enabled(w), w);
        }
        // With both menus up, the main window stays locked behind them.
        QVERIFY(!testkit::enabled("MDIForm2"));

        // "plus" again brings the same menu back, unchanged.
        moveOver(testkit::control("frmbasis", "Cmd70"));
        testkit::click("frmSplash", "cmdplus");
        QCOMPARE(topLevelsNamed("frmbasis"), 1);
        QVERIFY(testkit::shown("frmbasis") && testkit::enabled("frmbasis"));
        QCOMPARE(help("frmbasis"), QStringLiteral(" Maak de tien "));
    }

    void stopLeavesMenusAsTheyAre()
    {
        openMenu("frmbasis");
        testkit::click("frmSplash", "Command1");
        // Stopping from the chooser opens frmkiesbasis and hides the chooser, but the open menu
        // stays shown and usable and the main window stays locked.
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::shown("frmSplash"));
        QVERIFY(testkit::shown("frmbasis") && testkit::enabled("frmbasis"));
        QVERIFY(!testkit::enabled("MDIForm2"));
    }

    void plusEnablesADisabledAdditionMenu()
    {
        // As the first showing of a subtraction drill leaves it.
        testkit::window("frmbasis");
        setWindowEnabled("frmbasis", false);
        openMenu("frmbasis");
        QVERIFY(testkit::shown("frmbasis") && testkit::enabled("frmbasis"));
    }

    void mainWindowLock()
    {
        chooser();
        QVERIFY(testkit::enabled("MDIForm2"));
        testkit::click("frmSplash", "cmdplus");
        QVERIFY(!testkit::enabled("MDIForm2"));

        testkit::click("frmbasis", "Cmdeinde");
        QVERIFY(testkit::enabled("MDIForm2"));
        QVERIFY(!testkit::shown("frmbasis"));
        // Closing a menu with Cmdeinde hides it but leaves it enabled, and unlocks the main window
        // while the chooser stays up.
        QVERIFY(testkit::enabled("frmbasis"));
        QVERIFY(testkit::shown("frmSplash"));

        testkit::click("frmSplash", "cmdmin");
        QVERIFY(!testkit::enabled("MDIForm2"));
        testkit::click("frmbasis2", "Cmdeinde");
        QVERIFY(testkit::enabled("MDIForm2"));

        testkit::click("frmSplash", "Command1");
        // Stopping the chooser locks the main window again, since frmkiesbasis is then in front.
        QVERIFY(!testkit::enabled("MDIForm2"));
    }

    void menuFirstUse_data() { bothMenus(); }
    void menuFirstUse()
    {
        QFETCH(QString, menu);
        // Touched before it is shown (a subtraction drill's load does so).
        QWidget* w = testkit::window(qPrintable(menu));
        QVERIFY(!w->isVisible());
        QVERIFY(!testkit::enabled("MDIForm2"));
        setWindowEnabled("MDIForm2", true);

        openMenu(qPrintable(menu));
        // Centred while still hidden, and by its outer size once shown.
        QCOMPARE(w->pos(), centreFor(w));
        QCOMPARE(w->focusWidget(), testkit::control(w, "Cmdeinde"));
        QCOMPARE(help(qPrintable(menu)), QString());
        QVERIFY(!testkit::enabled("MDIForm2"));
    }

    void drillButtons_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("before"); // a drill chosen earlier from the same menu
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("drill");
        // Bgr values travel as uint so QFETCH and QCOMPARE deal with a plain integer.
        QTest::addColumn<uint>("colour");
        auto row = [](const char* menu, const char* before, const char* button, const char* drill, Bgr colour) {
            QTest::addRow("%s %s %s", menu, before, button) << menu << before << button << drill << uint(colour);
        };
        row("frmbasis", "", "Cmd40", "teleen", 0x008080);
        row("frmbasis", "", "Cmd50", "frmtene", 0x00C000);
        row("frmbasis", "", "Cmd90", "train40", 0x004000);
        row("frmbasis", "", "Cmd70", "frmsom10", 0x808080);
        row("frmbasis", "", "Cmd60", "frmhe", 0x004000);
        row("frmbasis", "", "Cmd80", "teltien", 0x004000);
        row("frmbasis", "", "Cmd30", "frmde", 0x80C0FF); // the window's own colour
        row("frmbasis", "", "Cmd100", "train100", 0xE0E0E0);
        row("frmbasis", "", "Cmd20", "train20", 0x000080);
        // A drill chosen earlier does not carry over: Cmd40 still sets its own frame colour after
        // Cmd20.
        row("frmbasis", "Cmd20", "Cmd40", "teleen", 0x008080);
        row("frmbasis2", "", "Cmd30", "mintrain30", 0x0040C0);
        row("frmbasis2", "", "Cmd40", "frmminsom10", 0x004080);
        row("frmbasis2", "", "Cmd50", "frmsom100", 0x808000);
        row("frmbasis2", "", "Cmd60", "frmmindt", 0x0040C0);
        row("frmbasis2", "", "Cmd100", "mintrain50", 0x004080);
        row("frmbasis2", "", "Cmd70", "mintrain40", 0x808000);
        row("frmbasis2", "", "Cmd80", "mintrain60", 0xC0C0C0);
        row("frmbasis2", "", "Cmd90", "mintrain70", 0x0000FF);
        row("frmbasis2", "", "Cmd20", "mintrain20", 0x808080);
        row("frmbasis2", "", "cmdminE", "frmminde", 0x008000);     // keeps the start colour
        row("frmbasis2", "Cmd90", "cmdminE", "frmminde", 0x0000FF); // keeps the last drill's colour
    }
    void drillButtons()
    {
        QFETCH(QString, menu);
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, drill);
        QFETCH(uint, colour);
        // The Latin-1 copy lives for the whole test, so the char pointer handed to the helpers
        // stays valid.
        const QByteArray m = menu.toLatin1();
        openMenu(m);
        // A drill chosen earlier hides the menu, so it is reopened through the chooser before the
        // button under test is clicked.
        if (!before.isEmpty()) {
            testkit::click(m, before);
            openMenu(m);
        }
        testkit::click(m, button);
        QVERIFY(testkit::shown(qPrintable(drill)));
        QVERIFY(!testkit::shown(m));
        // A chosen drill leaves its menu hidden and disabled, with the frame recoloured and the
        // main window still locked.
        QVERIFY(!testkit::enabled(m));
        QCOMPARE(uint(frameColour(m)), colour);
        QVERIFY(!testkit::enabled("MDIForm2"));
    }

    void helpTexts_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("target"); // a control, or "free frame" or "background"
        QTest::addColumn<QString>("text");   // what txtinfo then holds
        auto row = [](const char* menu, const char* target, const QString& text) {
            QTest::addRow("%s %s", menu, target) << menu << target << text;
        };
        row("frmbasis", "Cmd40", " Eenheden plus eenheden is gelijk aan eenheden ");
        row("frmbasis", "Cmd50", " Tien en eenheden is gelijk aan een tiental en eenheden");
        row("frmbasis", "Cmd90", " .... is gelijk aan eenheden en tiental plus eenheden");
        row("frmbasis", "Cmd70", " Maak de tien ");
        row("frmbasis", "Cmd60", " Tien en ..... is gelijk aan tiental en eenheden");
        row("frmbasis", "Cmd80", " Tiental en eenheden plus eenheden is tiental en eenheden tot 20");
        row("frmbasis", "Cmd30", " Tientallen en eenheden plus tientallen en eenheden tot 30");
        row("frmbasis", "Cmd100", " Eenheden plus eenheden is gelijk aan tientallen en eenheden ");
        row("frmbasis", "Cmd20", " Alle soorten oefeningen door elkaar tot 20");
        row("frmbasis2", "Cmd30", " Eenheden min eenheden kleiner als tiental ");
        row("frmbasis2", "Cmd40", " Tiental min eenheden is gelijk aan eenheden");
        row("frmbasis2", "Cmd50", " Tiental en eenheden min tiental is gelijk aan eenheden ");
        row("frmbasis2", "Cmd60", " Tiental en eenheden min eenheden is gelijk aan tiental en eenheden");
        row("frmbasis2", "Cmd100", " Tiental en eenheden min tiental en eenheden is gelijk aan eenheden");
        row("frmbasis2", "Cmd70", " Tiental en eenheden min eenheden is gelijk aan eenheden");
        row("frmbasis2", "Cmd80", " Twee tientallen min tientallen en eenheden is gelijk aan eenheden");
        row("frmbasis2", "Cmd90", " twee tientallen min tientallen en eenheden is gelijk aan eenheden");
        row("frmbasis2", "Cmd20", " Alle aftrekkingen tot 20");
        // Rows common to both menus: the closing button, the bare window background, and the drawn
        // panel shpinfo, which must leave txtinfo empty.
        for (const char* menu : {"frmbasis", "frmbasis2"}) {
            row(menu, "Cmdeinde", " Tot de volgende keer. ");
            row(menu, "background", QString());
            row(menu, "shpinfo", QString()); // drawn panels take no mouse
        }
        row("frmbasis", "free frame", " Optellen in het eerste leerjaar ");
        row("frmbasis2", "free frame", " Aftrekkingen maken in het eerste leerjaar ");
    }
    void helpTexts()
    {
        QFETCH(QString, menu);
        QFETCH(QString, target);
        QFETCH(QString, text);
        const QByteArray m = menu.toLatin1();
        QWidget* w = openMenu(m);
        // Something else first, so that every row shows a change.
        moveOver(testkit::control(w, "imgwieb"));
        if (target == "background") {
            // A point three pixels inside the window's bottom-right corner, where no control lies.
            moveTo(w, QPoint(w->width() - 3, w->height() - 3));
        } else if (target == "free frame") {
            QWidget* frame = testkit::control(w, "frameTE");
            moveTo(w, frame->mapTo(w, QPoint(73, 133))); // between the paw trail and the buttons
        } else if (target.startsWith("shp")) {
            QWidget* panel = testkit::control(w, target);
            // The panel's geometry is used as window coordinates, four pixels in from its top-left
            // corner.
            moveTo(w, panel->geometry().topLeft() + QPoint(4, 4));
        } else {
            moveOver(testkit::control(w, target));
        }
        QCOMPARE(help(m), text);
    }

    void creditTexts_data() { bothMenus(); }
    void creditTexts()
    {
        QFETCH(QString, menu);
        const QByteArray m = menu.toLatin1();
        QWidget* w = openMenu(m);
        const QString crlf = QStringLiteral("\r\n");

        moveOver(testkit::control(w, "imgwieb"));
        // The lines are joined by CR LF, and the last one is whatever makerWebAddress() returns.
        QCOMPARE(help(m), QStringList({" Wiebelwerk maakt software", "om de praktijk van klas en A-klas ",
                                       " te ondersteunen. ", makerWebAddress()})
                              .join(crlf));

        moveOver(testkit::control(w, "imgorvo"));
        QCOMPARE(help(m).split(crlf).size(), 3);

        moveOver(testkit::control(w, "imgvoet(0)"));
        const QString sponsors = help(m);
        QCOMPARE(sponsors.split(crlf).size(), 6);
        // Checks paws 1 to 13 and then paw 43 in place of 14, each after hovering Cmdeinde, so
        // every paw must write the sponsor text itself rather than leave it from the paw before.
        for (int i = 1; i <= 14; ++i) {
            const QString paw = QStringLiteral("imgvoet(%1)").arg(i == 14 ? 43 : i);
            moveOver(testkit::control(w, "Cmdeinde"));
            moveOver(testkit::control(w, paw));
            QVERIFY2(help(m) == sponsors, qPrintable(paw));
        }
    }

    void controlsThatChangeNothing_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("target");
        // Six targets for each menu plus cmdminE on the subtraction menu only, giving 13 rows.
        for (const char* t : {"Lblinfo", "txtdoel", "txtinfo", "txtmecenaat", "Lblidee", "Image8"}) {
            QTest::addRow("frmbasis %s", t) << "frmbasis" << t;
            QTest::addRow("frmbasis2 %s", t) << "frmbasis2" << t;
        }
        QTest::addRow("frmbasis2 cmdminE") << "frmbasis2" << "cmdminE";
    }
    void controlsThatChangeNothing()
    {
        QFETCH(QString, menu);
        QFETCH(QString, target);
        const QByteArray m = menu.toLatin1();
        QWidget* w = openMenu(m);
        // Cmdeinde first sets the closing text; the target must then leave txtinfo exactly as it
        // was.
        moveOver(testkit::control(w, "Cmdeinde"));
        moveOver(testkit::control(w, target));
        QCOMPARE(help(m), QStringLiteral(" Tot de volgende keer. "));
    }

    void menuKeepsItsStateAcrossADrill()
    {
        openMenu("frmbasis");
        moveOver(testkit::control("frmbasis", "Cmd20"));
        testkit::click("frmbasis", "Cmd20");
        openMenu("frmbasis");
        // Reopened after the Cmd20 drill, the menu keeps both the frame colour and the help text
        // that drill left.
        QCOMPARE(uint(frameColour("frmbasis")), uint(0x000080));
        QCOMPARE(help("frmbasis"), QStringLiteral(" Alle soorten oefeningen door elkaar tot 20"));
    }

    // Back from a drill, the drill button the child pressed has the focus
    // again (leaving disabled the menu, which took it away), so Space and
    // Return work at once.
    void focusBackAfterADrill_data() { bothMenus(); }
    void focusBackAfterADrill()
    {
        QFETCH(QString, menu);
        const QByteArray name = menu.toLatin1();
        QWidget* m = openMenu(name.constData());
        // The drill button itself, whose focus must come back once the menu is shown again.
        QWidget* drill = testkit::control(m, "Cmd20");
        testkit::click(drill);
        QVERIFY(!testkit::shown(name.constData()));
        openMenu(name.constData());
        QCOMPARE(m->focusWidget(), drill);
    }

    // A window manager activates a disabled menu that is clicked (and raises
    // it over the drill); the menu hands the activation straight back.
    void aDisabledMenuGivesTheActivationBack()
    {
        openMenu("frmbasis");
        openMenu("frmbasis2");
        testkit::click("frmbasis2", "Cmd30");
        QWidget* drill = testkit::window("mintrain30");
        QWidget* menu = testkit::window("frmbasis");
        // Once a subtraction drill is up, the addition menu stays on screen but disabled; it is
        // the window the test then activates.
        QVERIFY(menu->isVisible() && !menu->isEnabled());
        drill->activateWindow();
        QTRY_VERIFY(drill->isActiveWindow());

        // Records every change of the application's focus window from here on.
        QSignalSpy activated(qGuiApp, &QGuiApplication::focusWindowChanged);
        menu->activateWindow();
        // Waits until the drill is active again and at least two focus changes have been seen.
        QTRY_VERIFY(drill->isActiveWindow() && activated.size() >= 2);
        // The first change went to the menu, so the activation did reach it before it was handed
        // back to the drill.
        QCOMPARE(activated.first().first().value<QWindow*>(), menu->windowHandle());
    }

    void textBoxesOnlyShowText()
    {
        for (const char* m : {"frmbasis", "frmbasis2"}) {
            // For both menus, the goal line and the two text areas refuse typing and only display
            // text.
            QVERIFY(testkit::control<QLineEdit>(m, "txtdoel")->isReadOnly());
            QVERIFY(testkit::control<TextArea>(m, "txtinfo")->isReadOnly());
            QVERIFY(testkit::control<TextArea>(m, "txtmecenaat")->isReadOnly());
        }
    }
};

// QTEST_MAIN supplies main() and runs every private slot of MenusTest; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MenusTest)
#include "test_menus.moc"
