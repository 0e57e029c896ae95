// What a child sees and what a locked window takes: button faces in their
// design colours, the designs' fonts by their stand-ins, help texts laid out
// whole, frames and borders drawn, and disabled windows deaf to the pointer.
#include <QBackingStore>
#include <QGroupBox>
#include <QScreen>
#include <QtTest>

#include "common/registry.h"
#include "common/widgets.h"
#include "common/window.h"
#include "common/pictures.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

QColor pixel(QWidget* w, QPoint at) { return w->grab().toImage().pixelColor(at); }

QString helpOf(const char* menu) { return testkit::control<TextArea>(menu, "txtinfo")->text(); }

// The text of the board's help label after the pointer came over a control.
QStringList helpShownFor(QWidget* control)
{
    testkit::moveOver(control);
    return testkit::control<Label>("frmkiesbasis", "lblbord")->shownLines();
}

// The first and last of the rows from `from` up to `to` that hold anything
// but the ground colour (-1 where none does).
struct Ink {
    int first = -1, last = -1;
};
Ink inkRows(const QImage& img, QRgb ground, int from, int to)
{
    Ink ink;
    for (int y = qMax(0, from); y < qMin(to, img.height()); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) != ground) {
                if (ink.first < 0)
                    ink.first = y;
                ink.last = y;
                break;
            }
        }
    }
    return ink;
}

bool sameRow(const QImage& a, int ya, const QImage& b, int yb)
{
    return a.width() == b.width() &&
           std::equal(a.constScanLine(ya), a.constScanLine(ya) + a.bytesPerLine(), b.constScanLine(yb));
}

// What the keyboard focus changed in a control's picture, in the band along
// its edges where a focus mark lies (up to 6 pixels in): by side (top, right,
// bottom, left), how many pixels turned near black and near white.
struct Mark {
    int dark[4] = {}, light[4] = {};
    static bool some(int n) { return n > 0; }
    bool darkAllRound() const { return std::ranges::all_of(dark, some); }
    bool lightSomewhere() const { return std::ranges::any_of(light, some); }
    bool none() const { return std::ranges::none_of(dark, some) && !lightSomewhere(); }
};
Mark markBetween(const QImage& unfocused, const QImage& focused)
{
    Mark m;
    const QImage a = unfocused.convertToFormat(QImage::Format_RGB32), b = focused.convertToFormat(QImage::Format_RGB32);
    const int w = b.width(), h = b.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int in[4] = {y, w - 1 - x, h - 1 - y, x};
            const int side = int(std::min_element(in, in + 4) - in);
            const QRgb now = b.pixel(x, y);
            if (in[side] > 6 || now == a.pixel(x, y))
                continue;
            const int hi = std::max({qRed(now), qGreen(now), qBlue(now)}), lo = std::min({qRed(now), qGreen(now), qBlue(now)});
            m.dark[side] += hi <= 48;
            m.light[side] += lo >= 208;
        }
    }
    return m;
}

// A control as it stands on screen: what its window last painted there, so a
// control that does not paint itself again when its focus changes shows it.
QImage onScreen(QWidget* control)
{
    testkit::settle();
    QWidget* top = control->window();
    const QRect place(control->mapTo(top, QPoint(0, 0)), control->size());
    return top->screen()->grabWindow(top->winId()).toImage().copy(place);
}

// Presses a key at the focus (Tab until `control` has it, any other key once);
// then `control` must have the focus.
void keyTo(QWidget* control, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    for (int i = 0; i < (key == Qt::Key_Tab ? 60 : 1); ++i) {
        QWidget* at = QApplication::focusWidget();
        QVERIFY2(at, "nothing has the focus");
        testkit::pressKey(at, key, mods);
        testkit::settle();
        if (control->hasFocus())
            return;
    }
    QFAIL(qPrintable(control->objectName() + " does not have the focus after the key"));
}

// What the focus changes on a focused control, against the same control
// without it.
Mark markOf(QWidget* focused)
{
    const QImage now = onScreen(focused);
    focused->clearFocus();
    const QImage without = onScreen(focused);
    focused->setFocus(Qt::OtherFocusReason);
    testkit::settle();
    return markBetween(without, now);
}

} // namespace

class LooksTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testkit::startFresh(); }

    void disabledWindowsTakeNoPointer()
    {
        // The first subtraction drill locks the addition menu, which stays on screen.
        showWindow("frmSplash");
        testkit::click("frmSplash", "cmdplus");
        testkit::click("frmSplash", "cmdmin");
        testkit::click("frmbasis2", "Cmd30");
        QVERIFY(testkit::shown("frmbasis") && !testkit::enabled("frmbasis"));
        const QString before = helpOf("frmbasis");
        for (const char* button : {"Cmd20", "Cmd70", "Cmd100"})
            testkit::moveOver(testkit::control("frmbasis", button));
        testkit::moveTo(testkit::window("frmbasis"), {3, 3});
        QCOMPARE(helpOf("frmbasis"), before);

        // Enabled again, the same moves rewrite the help.
        setWindowEnabled("frmbasis", true);
        testkit::moveOver(testkit::control("frmbasis", "Cmd70"));
        QVERIFY(helpOf("frmbasis") != before);
    }

    void aDisabledControlTakesNoClick()
    {
        // The board's child picture answers a click, a disabled one none.
        QLabel* girl = testkit::control<QLabel>("frmkiesbasis", "imgmeisje");
        showWindow("frmkiesbasis");
        girl->setEnabled(false);
        testkit::click(girl);
        QVERIFY(girl->isVisible());
        girl->setEnabled(true);
        testkit::click(girl);
        QVERIFY(!girl->isVisible());
    }

    void designFontsHaveTheirStandIns_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Comic Sans MS") << "Comic Sans MS" << "Comic Neue";
        QTest::newRow("Baskerville Old Face") << "Baskerville Old Face" << "Liberation Serif";
    }
    void designFontsHaveTheirStandIns()
    {
        QFETCH(QString, design);
        QFETCH(QString, standIn);
        const QFontInfo resolved(designFont(design.toLatin1().constData(), 18, Bold));
        QCOMPARE(resolved.family(), standIn);
        QVERIFY(resolved.bold());
    }

    void theFallingSumIsInTheRoundStandIn()
    {
        QLabel* sum = testkit::control<QLabel>("train20", "lblvalprobleem");
        QCOMPARE(QFontInfo(sum->font()).family(), QStringLiteral("Comic Neue"));
        // A control the design gives no font draws in the designs' default.
        QCOMPARE(QFontInfo(testkit::window("train20")->font()).family(), QStringLiteral("Liberation Sans"));
    }

    void buttonFacesShowTheirDesignColour_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("face");
        QTest::newRow("STOP") << "frmkiesbasis" << "cmdstop" << QColor(0x80, 0, 0);
        QTest::newRow("purple START") << "train20" << "cmdStart" << QColor(0xC0, 0, 0xC0);
        QTest::newRow("white start") << "frmmecenaat1" << "cmdkombinnen" << QColor(Qt::white);
    }
    void buttonFacesShowTheirDesignColour()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QColor, face);
        QWidget* b = testkit::control(window.toLatin1().constData(), button);
        b->clearFocus();
        // Just inside the bevel, away from picture and caption.
        QCOMPARE(pixel(b, {3, b->height() / 2}), face);
        QCOMPARE(pixel(b, {b->width() / 2, 3}), face);
    }

    // The focused control shows a mark over whatever it shows itself, plain
    // on white, on a picture and on a dark face alike: dark all round, and
    // light where it crosses what is not white. A child who has not used the
    // keys sees none.
    void theFocusShowsOnEveryFace_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("white picture button") << "frmgetalbeeld" << "cmdstart10";
        QTest::newRow("dark red stop") << "frmkiesbasis" << "cmdstop";
        QTest::newRow("dark blue option") << "frmsplits2" << "opt5";
        QTest::newRow("grey button") << "frmbasis" << "Cmd20";
        QTest::newRow("caption button") << "frmSplash" << "cmdplus";
        QTest::newRow("read-only text box") << "frmbasis" << "txtdoel";
        QTest::newRow("read-only text area") << "frmbasis" << "txtinfo";
        QTest::newRow("picture box") << "train20" << "Picture1";
    }
    void theFocusShowsOnEveryFace()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        showWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(testkit::window(window.toLatin1().constData())));
        QWidget* c = testkit::control(window.toLatin1().constData(), control);
        c->clearFocus();
        const QImage unfocused = onScreen(c);

        c->setFocus(Qt::MouseFocusReason);
        QVERIFY(c->hasFocus());
        QVERIFY(markBetween(unfocused, onScreen(c)).none());

        // A key that leaves the focus where it is shows it too: the control
        // paints itself again (a text area its lines as well).
        testkit::pressKey(c, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QVERIFY2(markBetween(unfocused, onScreen(c)).darkAllRound(), "no mark after a digit");

        keyTo(c, Qt::Key_Tab);
        const Mark mark = markBetween(unfocused, onScreen(c));
        QVERIFY2(mark.darkAllRound(), "no dark mark along every side");
        QVERIFY2(mark.lightSomewhere(), "no light mark");
    }

    // Tab on the start screen leaves the focus on its one button, and shows it.
    void theStartButtonShowsTheFocusAtTab()
    {
        QWidget* start = testkit::control("frmmecenaat1", "cmdkombinnen");
        QVERIFY(QTest::qWaitForWindowExposed(start->window()));
        QVERIFY(start->hasFocus());
        const QImage before = onScreen(start);
        testkit::pressKey(start, Qt::Key_Tab);
        QVERIFY(start->hasFocus());
        QVERIFY(markBetween(before, onScreen(start)).darkAllRound());
    }

    // A child who works with the keys sees where the next key acts in every
    // window a key opened or brought back, without a Tab first; a click hides
    // the mark until the next key.
    void theFocusShowsWhereTheKeysWent()
    {
        QWidget* start = testkit::control("frmmecenaat1", "cmdkombinnen");
        QVERIFY(QTest::qWaitForWindowExposed(start->window()));
        QVERIFY(start->hasFocus());
        QVERIFY2(markOf(start).none(), "a mark before any input");

        // Each key, then the control that must hold the focus with its mark.
        struct Step {
            int key;
            Qt::KeyboardModifiers mods;
            const char* window;
            const char* control;
            bool marked = true; // false: a text box the child types in, which shows its cursor
        };
        const Step walk[] = {
            {Qt::Key_Space, Qt::NoModifier, "frmkiesbasis", "cmdstop"},     // the board
            {Qt::Key_Tab, Qt::ShiftModifier, "frmkiesbasis", "cmdreeks"},
            {Qt::Key_Space, Qt::NoModifier, "frmSplash", "cmdplus"},        // the chooser
            {Qt::Key_Space, Qt::NoModifier, "frmbasis", "Cmdeinde"},        // the addition menu
            {Qt::Key_Tab, Qt::NoModifier, "frmbasis", "Cmd80"},
            {Qt::Key_Space, Qt::NoModifier, "teltien", "cmdStart"},         // a drill
            {Qt::Key_Space, Qt::NoModifier, "teltien", "txtAntwoord", false}, // its minute
            {0, Qt::NoModifier, "teltien", nullptr},                        // runs out
            {Qt::Key_Tab, Qt::ShiftModifier, "teltien", "Cmdstop"},
            {Qt::Key_Space, Qt::NoModifier, "frmbasis", "Cmd80"},           // the menu again
            {Qt::Key_Tab, Qt::ShiftModifier, "frmbasis", "Cmdeinde"},
            {Qt::Key_Space, Qt::NoModifier, "frmSplash", "cmdplus"},        // the chooser again
            {Qt::Key_Tab, Qt::ShiftModifier, "frmSplash", "Command1"},
            {Qt::Key_Space, Qt::NoModifier, "frmkiesbasis", "cmdreeks"},    // the board again
        };
        QWidget* focused = start;
        QStringList unmarked;
        for (const Step& s : walk) {
            if (!s.key) {
                for (int i = 0; i <= 60; ++i)
                    testkit::tick(testkit::window(s.window), QStringLiteral("Tmrchrono"));
                continue;
            }
            QWidget* c = testkit::control(s.window, QString::fromLatin1(s.control));
            keyTo(c, s.key, s.mods);
            QVERIFY(testkit::shown(s.window));
            if (s.marked && !markOf(c).darkAllRound())
                unmarked << QStringLiteral("%1 of %2").arg(s.control, s.window);
            focused = c;
        }
        QVERIFY2(unmarked.isEmpty(), qPrintable("no mark on " + unmarked.join(", ")));

        // A click on the board's ground hides it; a key that does nothing
        // there brings it back.
        QTest::mouseClick(focused->window(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        testkit::settle();
        QVERIFY(focused->hasFocus());
        QVERIFY2(markOf(focused).none(), "a mark after a click");
        testkit::pressKey(focused, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QVERIFY(markOf(focused).darkAllRound());
    }

    void helpTextsFitWholeAndNoLineIsCut()
    {
        showWindow("frmkiesbasis");
        testkit::settle();
        Label* bord = testkit::control<Label>("frmkiesbasis", "lblbord");
        const QFontMetricsF fm(bord->font());
        // Eleven lines fit, as in the design.
        QVERIFY(11 * (fm.ascent() + fm.descent()) <= bord->height());
        const QFontMetricsF wide(bord->font());
        int whole = 0;
        QWidget* board = testkit::window("frmkiesbasis");
        for (QPushButton* b : board->findChildren<QPushButton*>()) {
            const QStringList shown = helpShownFor(b);
            const QStringList lines = bord->text().split(QStringLiteral("\r\n"));
            if (bord->text().isEmpty())
                continue;
            bool fits = lines.size() <= 11;
            for (const QString& l : lines)
                fits = fits && wide.horizontalAdvance(l) <= bord->width();
            if (fits) {
                // A text of at most eleven lines, none wider than the label, stands whole.
                QCOMPARE(shown, lines);
                ++whole;
            } else {
                // Otherwise the lines drawn are its beginning (a long line in pieces).
                const QString drawn = shown.join(QString()).remove(u' ');
                QVERIFY(lines.join(QString()).remove(u' ').startsWith(drawn));
                QVERIFY(shown.size() <= 11);
            }
        }
        QVERIFY(whole >= 25);

        // A text longer than the label: whole lines only, the rest left off.
        QStringList many;
        for (int i = 1; i <= 20; ++i)
            many << QStringLiteral("regel %1").arg(i);
        bord->setText(many.join(QStringLiteral("\r\n")));
        const QStringList shown = bord->shownLines();
        QCOMPARE(shown.size(), int(bord->height() / (fm.ascent() + fm.descent())));
        QCOMPARE(shown.first(), QStringLiteral("regel 1"));
        QCOMPARE(shown, many.mid(0, shown.size()));
    }

    // A last line whose letters fit is drawn though the empty part of its
    // descent does not: the score panel's memo reads both its words. At every
    // height and alignment, each line drawn stands whole, and the line after
    // the last one drawn would have been cut.
    void aLineShowsWhenItsLettersFit_data()
    {
        QTest::addColumn<int>("vertical");
        QTest::addColumn<QString>("text"); // in the memo's place; empty: the memo's own
        const QString capitals = QStringLiteral("Één\nkeer"); // letters up to the top of the line
        QTest::newRow("memo, top") << int(Qt::AlignTop) << QString();
        QTest::newRow("memo, centred") << int(Qt::AlignVCenter) << QString();
        QTest::newRow("memo, bottom") << int(Qt::AlignBottom) << QString();
        QTest::newRow("capitals, top") << int(Qt::AlignTop) << capitals;
        QTest::newRow("capitals, centred") << int(Qt::AlignVCenter) << capitals;
        QTest::newRow("capitals, bottom") << int(Qt::AlignBottom) << capitals;
    }
    void aLineShowsWhenItsLettersFit()
    {
        QFETCH(int, vertical);
        QFETCH(QString, text);
        Label* memo = testkit::control<Label>("frmtelop", "lblmemo");
        QCOMPARE(memo->shownLines(), (QStringList{" je  ", "maakt "}));

        Label probe(nullptr);
        probe.setFont(memo->font());
        probe.setPalette(memo->palette());
        probe.setAutoFillBackground(true);
        probe.setTextFormat(Qt::PlainText);
        probe.setWordWrap(true);
        probe.setText(text.isEmpty() ? memo->text() : text);
        const QFontMetricsF fm(probe.font());
        const qreal lineHeight = fm.ascent() + fm.descent();
        const QRgb ground = probe.palette().color(QPalette::Window).rgb();
        auto picture = [&probe] { return probe.grab().toImage().convertToFormat(QImage::Format_RGB32); };

        // With room to spare at the top, line k stands in the rows from
        // k * lineHeight: the lines as they look whole.
        probe.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        probe.resize(memo->width(), qCeil(4 * lineHeight));
        const QStringList all = probe.shownLines();
        QCOMPARE(all.size(), 2);
        const QImage whole = picture();
        auto band = [&](int line) {
            return inkRows(whole, ground, qCeil(line * lineHeight), qCeil((line + 1) * lineHeight));
        };

        probe.setAlignment(Qt::AlignHCenter | Qt::Alignment(vertical));
        for (int h = 4; h <= 3 * lineHeight; ++h) {
            const QString at = QStringLiteral("height %1").arg(h);
            probe.resize(memo->width(), h);
            const QStringList shown = probe.shownLines();
            QCOMPARE(shown, all.mid(0, shown.size()));
            if (shown.size() < all.size())
                QVERIFY2(band(int(shown.size())).last >= h, qPrintable(at + ": a line left off though it fits"));

            // Each line drawn is its whole ink, moved by whole rows; there is
            // nothing else.
            const QImage drawn = picture();
            std::vector<bool> covered(std::size_t(h), false);
            for (int k = 0; k < shown.size(); ++k) {
                const Ink own = band(k);
                bool found = false;
                for (int shift = -own.first; !found && own.last + shift < h; ++shift) {
                    found = true;
                    for (int y = own.first; found && y <= own.last; ++y)
                        found = sameRow(drawn, y + shift, whole, y);
                    if (found)
                        std::fill(covered.begin() + own.first + shift, covered.begin() + own.last + shift + 1, true);
                }
                QVERIFY2(found, qPrintable(at + QStringLiteral(": line %1 cut or changed").arg(k + 1)));
            }
            for (int y = 0; y < h; ++y)
                QVERIFY2(covered[std::size_t(y)] || inkRows(drawn, ground, y, y + 1).first < 0, qPrintable(at));
        }
    }

    void captionFramesCarryTheirCaptionInside()
    {
        QGroupBox* frame = testkit::control<QGroupBox>("frmsplits2", "frsplits");
        QCOMPARE(QFontInfo(frame->font()).family(), QStringLiteral("Liberation Sans"));
        // The caption starts a few pixels in; the frame's line runs left of it.
        const QImage img = frame->grab().toImage();
        const int lineY = QFontMetrics(frame->font()).height() / 2;
        QCOMPARE(img.pixelColor(0, lineY + 5), QColor(0x80, 0x80, 0x80));
        QCOMPARE(img.pixelColor(4, lineY), QColor(0x80, 0x80, 0x80));
        const QColor ground = img.pixelColor(2, 0);
        bool inkNearTheEdge = false, ink = false;
        for (int y = 0; y < lineY; ++y) {
            for (int x = 0; x < img.width() / 2; ++x)
                (x < 8 ? inkNearTheEdge : ink) |= img.pixelColor(x, y) != ground;
        }
        QVERIFY(ink);
        QVERIFY(!inkNearTheEdge);
    }

    void windowsWithoutTitleBarHaveTheirBorder()
    {
        // The drills: a thin black line.
        QWidget* drill = testkit::window("train20");
        QCOMPARE(pixel(drill, {0, drill->height() / 2}), QColor(Qt::black));
        QCOMPARE(pixel(drill, {drill->width() - 1, drill->height() / 2}), QColor(Qt::black));
        // The chooser and the start screen: the raised edge of a dialog, lit
        // at the top left and shaded at the bottom right.
        for (const char* name : {"frmSplash", "frmmecenaat1"}) {
            QWidget* w = testkit::window(name);
            QCOMPARE(pixel(w, {1, w->height() / 2}), QColor(Qt::white));
            QCOMPARE(pixel(w, {w->width() - 2, w->height() / 2}), QColor(0x80, 0x80, 0x80));
        }
        // The border takes no click: the start button still lies in front.
        QWidget* start = testkit::window("frmmecenaat1");
        QPushButton* go = testkit::control<QPushButton>(start, "cmdkombinnen");
        QCOMPARE(start->childAt(go->mapTo(start, go->rect().center())), go);
    }

    // The chooser's arrow is the 3D arrow of the picture set, chequer and
    // all (how it is drawn is the pictures' test).
    void theChoosersArrowIsThe3DArrow()
    {
        QLabel* kies = testkit::control<QLabel>("frmbrug", "imgkies");
        QCOMPARE(kies->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 rekenbord::picture(QStringLiteral("pijl 3D links")).toImage().convertToFormat(QImage::Format_ARGB32));
    }

    void aHiddenWindowPaintsWholeWhenShownAgain()
    {
        // The windows hidden last keep their picture of themselves for
        // painting; one hidden before them gives it back, and showing it
        // again puts every pixel back, as first shown.
        QWidget* board = testkit::window("frmkiesbasis");
        auto onScreen = [board] {
            testkit::settle();
            return board->screen()->grabWindow(board->winId()).toImage();
        };
        auto kept = [](const char* name) {
            const QSize s = testkit::window(name)->backingStore()->size();
            return s.width() * s.height() > 1;
        };
        showWindow("frmkiesbasis");
        QVERIFY(QTest::qWaitForWindowExposed(board));
        const QImage first = onScreen();
        QCOMPARE(first.size(), board->size());
        hideWindow("frmkiesbasis");
        testkit::settle();
        QVERIFY(kept("frmkiesbasis"));
        const char* others[] = {"train20", "frmtelop", "frmbrug", "frmlosse"};
        for (const char* other : others) {
            showWindow(other);
            QVERIFY(QTest::qWaitForWindowExposed(testkit::window(other)));
            hideWindow(other);
            testkit::settle();
        }
        QVERIFY(!kept("frmkiesbasis"));
        for (const char* other : others)
            QVERIFY2(kept(other), other);
        showWindow("frmkiesbasis");
        QVERIFY(QTest::qWaitForWindowExposed(board));
        const QImage again = onScreen();
        QCOMPARE(again.size(), board->size());
        QCOMPARE(again, first);
    }
};

QTEST_MAIN(LooksTest)
#include "test_looks.moc"
