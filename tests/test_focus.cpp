// The keyboard as a child uses it: Space, Return, Tab and digits go to the
// focus, so a control that is hidden or disabled never keeps it, a control
// wholly behind another never takes it by a move, and Return presses a
// focused button as Space does.
#include <QtTest>
#include <QLineEdit>
#include <QSignalSpy>

#include "common/focus.h"
#include "common/registry.h"
#include "common/widgets.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

// A key pressed and let go through the window system: it goes where Qt
// sends keys, the focus of the window.
void press(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
                         : key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                         : key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(u'0' + (key - Qt::Key_0)))
                                                                 : QString();
    testkit::pressKey(window, key, mods, text);
    testkit::settle();
}

// The button of that name, or the first shown and enabled one whose name
// starts so ("cmdlinks*"), if it can be pressed.
QAbstractButton* pressable(QWidget* window, const QString& name)
{
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const bool named = name.endsWith('*') ? b->objectName().startsWith(name.chopped(1)) : b->objectName() == name;
        if (named && b->isVisible() && b->isEnabled())
            return b;
    }
    return nullptr;
}

QString focusName(QWidget* window)
{
    QWidget* f = window->focusWidget();
    return f ? f->objectName() : QStringLiteral("(the window)");
}

// Where the focus of a window may stand: on nothing (the window itself), or
// on a control on screen, enabled and not wholly behind another.
void verifyFocusIsSeen(QWidget* window)
{
    QWidget* f = window->focusWidget();
    if (!f || f == window)
        return;
    QVERIFY2(canHoldFocus(window, f), qPrintable(window->objectName() + ": the hidden or disabled " + f->objectName() + " holds the focus"));
}

// Buttons in a row, een to vijf in the keyboard order; twee lies wholly
// behind the label in front of it; vijf starts hidden.
class Row : public Window {
public:
    Row() : Window({"frmrij", QStringLiteral("rij"), Border::Sizable, 6000, 3000, 0xFFFFFF})
    {
        label("lbldek", {600, 0, 600, 600}, QStringLiteral("dek"));
        for (const char* name : {"cmdeen", "cmdtwee", "cmddrie", "cmdvier", "cmdvijf"})
            knoppen << button(QLatin1String(name), {600 * int(knoppen.size()), 0, 600, 600}, QLatin1String(name)).get();
        knoppen[4]->hide();
        focusOrder({knoppen.begin(), knoppen.end()});
        for (QPushButton* b : knoppen)
            onClick(b, [this, b] { ++klikken[b->objectName()]; if (handler) handler(b); });
    }
    QList<QPushButton*> knoppen;
    std::function<void(QPushButton*)> handler;
    QHash<QString, int> klikken;
};

// Three options of one group after a button.
class Options : public Window {
public:
    Options() : Window({"frmopties", QStringLiteral("opties"), Border::Sizable, 6000, 3000, 0xFFFFFF})
    {
        knop = button("cmdknop", {0, 0, 600, 600}, QStringLiteral("knop")).get();
        for (int i = 0; i < 3; ++i)
            opties << option(indexed("optkeuze", i), {600 + 600 * i, 0, 600, 600}, QString::number(i)).get();
        focusOrder({knop, opties[0], opties[1], opties[2]});
    }
    QPushButton* knop = nullptr;
    QList<QRadioButton*> opties;
};

} // namespace

class FocusTest : public QObject {
    Q_OBJECT

    Row* row = nullptr;

    QPushButton* knop(const char* name) { return row->findChild<QPushButton*>(QLatin1String(name)); }

private slots:
    void init()
    {
        testkit::startFresh();
        row = new Row;
        row->show();
        row->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(row));
        testkit::settle();
    }
    void cleanup() { delete row; }

    // What a handler does to the control that had the focus decides where it
    // goes once the handler has run.
    void theFocusMovesOnOnceTheHandlerHasRun_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<std::function<void(Row*, QPushButton*)>>("handler");
        QTest::addColumn<QString>("focus");
        auto named = [](Row* r, const char* n) { return r->findChild<QPushButton*>(QLatin1String(n)); };
        QTest::newRow("hidden: the next shown, past one wholly behind another")
            << "cmdeen" << std::function<void(Row*, QPushButton*)>([](Row*, QPushButton* b) { b->hide(); }) << "cmddrie";
        QTest::newRow("disabled: the next enabled")
            << "cmddrie" << std::function<void(Row*, QPushButton*)>([](Row*, QPushButton* b) { b->setEnabled(false); }) << "cmdvier";
        QTest::newRow("disabled and enabled again: it keeps the focus")
            << "cmddrie" << std::function<void(Row*, QPushButton*)>([](Row* r, QPushButton* b) {
                   for (QPushButton* k : r->knoppen)
                       k->setEnabled(false);
                   b->setEnabled(true);
               }) << "cmddrie";
        QTest::newRow("hidden, and one after it shown: that one")
            << "cmdvier" << std::function<void(Row*, QPushButton*)>([named](Row* r, QPushButton* b) {
                   b->hide();
                   named(r, "cmdvijf")->show();
               }) << "cmdvijf";
        QTest::newRow("hidden and shown again: it keeps the focus")
            << "cmdeen" << std::function<void(Row*, QPushButton*)>([](Row*, QPushButton* b) { b->hide(); b->show(); }) << "cmdeen";
        QTest::newRow("nothing left: the window itself")
            << "cmdeen" << std::function<void(Row*, QPushButton*)>([](Row* r, QPushButton*) {
                   for (QPushButton* k : r->knoppen)
                       k->hide();
               }) << "";
        QTest::newRow("hidden, another given the focus by the handler: that one")
            << "cmdeen" << std::function<void(Row*, QPushButton*)>([named](Row* r, QPushButton* b) {
                   b->hide();
                   named(r, "cmdvier")->setFocus();
               }) << "cmdvier";
    }
    void theFocusMovesOnOnceTheHandlerHasRun()
    {
        QFETCH(QString, from);
        QFETCH(QString, focus);
        QFETCH(std::function<void(Row*, QPushButton*)>, handler);
        row->handler = [&](QPushButton* b) {
            if (b->objectName() == from)
                handler(row, b);
        };
        QPushButton* b = row->findChild<QPushButton*>(from);
        b->setFocus();
        // Space, as a child presses it, and a click: the same way in.
        press(row, Qt::Key_Space);
        QCOMPARE(row->klikken.value(from), 1);
        QCOMPARE(focusName(row), focus.isEmpty() ? QStringLiteral("(the window)") : focus);
        verifyFocusIsSeen(row);
        // A second Space never reaches a hidden or disabled button.
        const auto before = row->klikken;
        press(row, Qt::Key_Space);
        for (QPushButton* k : row->knoppen)
            if (!canHoldFocus(row, k))
                QCOMPARE(row->klikken.value(k->objectName()), before.value(k->objectName()));
    }

    // A key that comes before the handler's end is reached goes to where the
    // focus then stands, not to the hidden control.
    void aKeyBeforeTheMoveGoesToTheNewFocus()
    {
        knop("cmdeen")->setFocus();
        knop("cmdeen")->hide();
        press(row, Qt::Key_Space);
        QCOMPARE(row->klikken.value("cmdeen"), 0);
        QCOMPARE(row->klikken.value("cmddrie"), 1);
        QCOMPARE(focusName(row), QStringLiteral("cmddrie"));
    }

    // With nothing left to hold the focus, keys went to the window itself; a
    // control that a later handler shows or enables takes the focus once it
    // has run: the first the child can reach, in the keyboard order.
    void aControlThatComesBackTakesTheFocus_data()
    {
        QTest::addColumn<std::function<void(Row*)>>("later");
        QTest::addColumn<QString>("focus");
        auto named = [](Row* r, const char* n) { return r->findChild<QPushButton*>(QLatin1String(n)); };
        QTest::newRow("one shown") << std::function<void(Row*)>([named](Row* r) { named(r, "cmdvijf")->show(); }) << "cmdvijf";
        QTest::newRow("several shown: the first that can be reached")
            << std::function<void(Row*)>([named](Row* r) {
                   for (const char* n : {"cmdvier", "cmdtwee", "cmdvijf"})
                       named(r, n)->show();
               }) << "cmdvier";
        QTest::newRow("one enabled") << std::function<void(Row*)>([named](Row* r) {
            QPushButton* drie = named(r, "cmddrie");
            drie->setEnabled(false);
            drie->show();
            testkit::settle();
            drie->setEnabled(true);
        }) << "cmddrie";
        QTest::newRow("shown disabled: the window keeps it")
            << std::function<void(Row*)>([named](Row* r) {
                   named(r, "cmdvijf")->setEnabled(false);
                   named(r, "cmdvijf")->show();
               }) << "";
    }
    void aControlThatComesBackTakesTheFocus()
    {
        QFETCH(std::function<void(Row*)>, later);
        QFETCH(QString, focus);
        knop("cmdeen")->setFocus();
        row->handler = [this](QPushButton*) {
            for (QPushButton* k : row->knoppen)
                k->hide();
        };
        press(row, Qt::Key_Space);
        QCOMPARE(focusName(row), QStringLiteral("(the window)"));
        row->handler = nullptr;
        later(row);
        // The key comes before the handler's end is reached, as it may.
        press(row, Qt::Key_Space);
        QCOMPARE(focusName(row), focus.isEmpty() ? QStringLiteral("(the window)") : focus);
        if (!focus.isEmpty())
            QCOMPARE(row->klikken.value(focus), 1);
    }

    // The windows where a step leaves only pictures: the button that a
    // click on a picture shows takes the next Space.
    void aButtonShownAfterOnlyPicturesWereLeft_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before"); // clicked first
        QTest::addColumn<QString>("from");       // pressed with Space: it leaves only pictures
        QTest::addColumn<QString>("picture");    // then clicked
        QTest::addColumn<QString>("shown");      // the button it shows, which takes the next Space
        QTest::newRow("frmmin22 next exercise")
            << "frmmin22" << QStringList{"imgzes", "cmdmin6", "cmdlinks*", "cmdrechts*"} << "cmdnieuw" << "imgacht" << "cmdmin8";
        QTest::newRow("frmsplits1 new number")
            << "frmsplits1" << QStringList{"imgvijf", "cmdvijf", "cmdlinks*", "cmdrechts*"} << "cmdkies" << "imgzes" << "cmdzes";
    }
    void aButtonShownAfterOnlyPicturesWereLeft()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QString, from);
        QFETCH(QString, picture);
        QFETCH(QString, shown);
        showWindow(window);
        QWidget* w = Registry::instance().window(window);
        testkit::settle();
        for (const QString& name : before) {
            QAbstractButton* b = pressable(w, name);
            testkit::click(b ? b : testkit::control(w, name));
        }
        QAbstractButton* b = pressable(w, from);
        QVERIFY2(b, qPrintable(from + " cannot be pressed"));
        b->setFocus();
        press(w, Qt::Key_Space);
        QVERIFY(!b->isVisible());
        testkit::click(testkit::control(w, picture));
        QAbstractButton* next = pressable(w, shown);
        QVERIFY2(next, qPrintable(shown + " is not shown"));
        QSignalSpy clicked(next, &QAbstractButton::clicked);
        press(w, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
    }

    // The keyboard order skips what cannot be seen or clicked, both ways.
    void tabSkipsTheHiddenTheDisabledAndTheCovered()
    {
        knop("cmdvier")->setEnabled(false);
        knop("cmdeen")->setFocus();
        press(row, Qt::Key_Tab);
        QCOMPARE(focusName(row), QStringLiteral("cmddrie"));
        press(row, Qt::Key_Tab);
        QCOMPARE(focusName(row), QStringLiteral("cmdeen"));
        press(row, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(row), QStringLiteral("cmddrie"));
    }

    void returnAndEnterPressAFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void returnAndEnterPressAFocusedButton()
    {
        QFETCH(int, key);
        knop("cmddrie")->setFocus();
        press(row, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(row->klikken.value("cmddrie"), 1);
        // Held down, a key presses the button once.
        qt_handleKeyEvent(row->windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        testkit::settle();
        QCOMPARE(row->klikken.value("cmddrie"), 1);
        // A disabled window's button takes no key.
        row->setEnabled(false);
        knop("cmddrie")->setFocus();
        press(row, key);
        QCOMPARE(row->klikken.value("cmddrie"), 1);
    }

    // At the start screen the start button has the focus, and Return opens
    // the board as a click does; a text box keeps Return for itself.
    void returnAtTheStartScreenAndInATextBox()
    {
        QWidget* main = Registry::instance().window("MDIForm2");
        QWidget* start = testkit::window("frmmecenaat1");
        QCOMPARE(start->focusWidget()->objectName(), QStringLiteral("cmdkombinnen"));
        main->activateWindow();
        testkit::settle();
        press(main, Qt::Key_Return);
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!start->isVisible());

        auto* box = new QLineEdit(row);
        box->show();
        int returns = 0;
        connect(box, &QLineEdit::returnPressed, this, [&] { ++returns; });
        box->setFocus();
        press(row, Qt::Key_Return);
        QCOMPARE(returns, 1);
        QVERIFY(row->klikken.isEmpty());
    }

    // Once an option is chosen Qt leaves Tab only to it; the child still
    // reaches every option shown, also when the chosen one is hidden.
    void everyOptionShownIsReached()
    {
        Options w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.opties[0]->setChecked(true);
        w.knop->setFocus();
        press(&w, Qt::Key_Tab);
        QCOMPARE(focusName(&w), QStringLiteral("optkeuze(0)"));
        press(&w, Qt::Key_Tab);
        QCOMPARE(focusName(&w), QStringLiteral("optkeuze(1)"));

        w.opties[0]->hide();
        w.knop->hide();
        w.opties[1]->hide();
        testkit::settle();
        QCOMPARE(focusName(&w), QStringLiteral("optkeuze(2)"));
        press(&w, Qt::Key_Space);
        QVERIFY(w.opties[2]->isChecked());
    }

    // A row of numbers is read from left to right.
    void frmminpuntRowFromLeftToRight()
    {
        showWindow("frmminpunt");
        QWidget* w = Registry::instance().window("frmminpunt");
        testkit::settle();
        testkit::click(testkit::control(w, "cmdstart"));
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            press(w, Qt::Key_Tab);
            seen << focusName(w);
        }
        QCOMPARE(seen, (QStringList{"cmdlinks0", "cmdlinks1", "cmdlinks2"}));
    }

    // The windows where a handler hid or disabled the focused control, or
    // the first showing gave the focus to a hidden one: after the handler,
    // the focus stands where the child can see it, and where it is named,
    // there.
    void theWindowsKeepTheFocusInSight_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before"); // clicked first
        QTest::addColumn<QString>("from"); // the control pressed with Space; none: the first showing
        QTest::addColumn<QString>("focus"); // where the focus must be; empty: anywhere in sight
        QTest::newRow("frmplusgelijk START") << "frmplusgelijk" << QStringList{} << "cmdstart" << "";
        QTest::newRow("frmmingelijk START") << "frmmingelijk" << QStringList{} << "cmdstart" << "";
        QTest::newRow("frmmingelijk first showing") << "frmmingelijk" << QStringList{} << "" << "cmdstop";
        QTest::newRow("frm20tel START") << "frm20tel" << QStringList{} << "cmdstart" << "";
        QTest::newRow("frmmin22 right number") << "frmmin22" << QStringList{"imgzes", "cmdmin6", "cmdlinks*"} << "cmdrechts*" << "";
        QTest::newRow("frmsplits1 left number") << "frmsplits1" << QStringList{"imgvijf", "cmdvijf"} << "cmdlinks*" << "";
        QTest::newRow("frmweegschaal number") << "frmweegschaal" << QStringList{} << "cmd5" << "cmd5";
        QTest::newRow("frmgetalbeeld level") << "frmgetalbeeld" << QStringList{} << "cmdstart5" << "cmdstart5";
        QTest::newRow("frmgetalbeeld2 level") << "frmgetalbeeld2" << QStringList{} << "cmdstart7" << "cmdstart7";
        QTest::newRow("frmgetalbeeldcijfer level") << "frmgetalbeeldcijfer" << QStringList{} << "cmdstart6" << "cmdstart6";
        QTest::newRow("frmbrug first number") << "frmbrug" << QStringList{} << "cmd8" << "cmd3b";
        QTest::newRow("frmbrugmin first number") << "frmbrugmin" << QStringList{} << "cmd5" << "cmd6b";
        QTest::newRow("frmbrug first step") << "frmbrug" << QStringList{"cmd8", "cmd3b"} << "cmdvulaan10" << "cmdvulaanrest";
        QTest::newRow("frmbrugmin first step") << "frmbrugmin" << QStringList{"cmd5", "cmd6b"} << "cmdvulaanrest" << "cmdvulaan10";
        QTest::newRow("frmweegschaalgelijk arrow") << "frmweegschaalgelijk" << QStringList{"cmd8"} << "cmdpijlL" << "cmdLplus";
        QTest::newRow("frmweegschaalgelijk sign") << "frmweegschaalgelijk" << QStringList{"cmd8", "cmdpijlR"} << "cmdRmin" << "cmd1Rmin";
        QTest::newRow("frmplusgelijk Nieuw") << "frmplusgelijk" << QStringList{"cmdstart", "cmdpijltop", "cmdpijlneer", "optplus*", "cmd1*"} << "cmdnieuw" << "cmdstart";
        QTest::newRow("frmminpunt first showing") << "frmminpunt" << QStringList{} << "" << "cmdstart";
        QTest::newRow("frmbrug START") << "frmbrug" << QStringList{"cmd8", "cmd3b", "cmdvulaan10", "cmdvulaanrest"} << "cmdnieuw" << "cmd2";
        QTest::newRow("frmbrugmin START") << "frmbrugmin" << QStringList{"cmd5", "cmd6b", "cmdvulaanrest", "cmdvulaan10"} << "cmdnieuw" << "cmd2";
    }
    void theWindowsKeepTheFocusInSight()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QString, from);
        QFETCH(QString, focus);
        showWindow(window);
        QWidget* w = Registry::instance().window(window);
        testkit::settle();
        verifyFocusIsSeen(w);
        for (const QString& name : before) {
            QAbstractButton* b = pressable(w, name);
            QVERIFY2(b || !name.endsWith('*'), qPrintable("nothing to press: " + name));
            testkit::click(b ? b : testkit::control(w, name));
        }
        if (!from.isEmpty()) {
            QAbstractButton* b = pressable(w, from);
            QVERIFY2(b, qPrintable(from + " cannot be pressed"));
            QSignalSpy clicked(b, &QAbstractButton::clicked);
            b->setFocus();
            press(w, Qt::Key_Space);
            QCOMPARE(clicked.count(), 1);
            verifyFocusIsSeen(w);
            QVERIFY2(!w->focusWidget() || canTakeFocus(w, w->focusWidget()) || w->focusWidget() == b,
                     qPrintable(focusName(w) + " has the focus, behind another control"));
            if (!focus.isEmpty())
                QCOMPARE(focusName(w), focus);
            // A second Space goes to what can be seen, never to the hidden
            // button that had the focus.
            const bool hidden = !canHoldFocus(w, b);
            press(w, Qt::Key_Space);
            if (hidden)
                QCOMPARE(clicked.count(), 1);
            verifyFocusIsSeen(w);
        } else if (!focus.isEmpty())
            QCOMPARE(focusName(w), focus);
    }
};

QTEST_MAIN(FocusTest)
#include "test_focus.moc"
