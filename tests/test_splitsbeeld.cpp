// Splitting number images, with and without the split diagram: the row of
// splittings of every number, the line each of them draws on the number image
// (checked against the picture's own pixels), the diagram, and what showing,
// coming back to the window and leaving it keep or clear.
#include <QtTest>
#include <optional>

#include "common/activation.h"
#include "common/registry.h"
#include "common/twips.h"
#include "common/widgets.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const char* const metSchema = "frmsplitsbeeldB";
const char* const zonder = "frmsplitsbeeld";

bool heeftSchema(const char* w) { return qstrcmp(w, metSchema) == 0; }

const QString les = QStringLiteral("\r\n kies een \r\n getal \r\n klik en kijk \r\n onderaan \r\n hoe het getal\r\n gesplitst kan worden . ");

// The split buttons of n, for a = 0 .. n, as the design names them.
const QStringList splitsnamen[11] = {
    {},
    {},
    {"cmd2", "cmd2b", "cmd2c"},
    {"cmd3a", "cmd3b", "cmd3d", "cmd3c"},
    {"cmd4a", "cmd4b", "cmd4e", "cmd4c", "cmd4d"},
    {"cmd5a", "cmd5b", "cmd5c", "cmd5d", "cmd5e", "cmd5f"},
    {"cmd6a", "cmd6b", "cmd6c", "cmd6d", "cmd6e", "cmd6f", "cmd6g"},
    {"cmd7a", "cmd7b", "cmd7c", "cmd7d", "cmd7e", "cmd7f", "cmd7g", "cmd7h"},
    {"cmd8a", "cmd8b", "cmd8c", "cmd8d", "cmd8e", "cmd8f", "cmd8g", "cmd8h", "cmd8i"},
    {"cmd9a", "cmd9b", "cmd9c", "cmd9d", "cmd9e", "cmd9f", "cmd9g", "cmd9h", "cmd9i", "cmd9k"},
    {"cmd10a", "cmd10b", "cmd10c", "cmd10d", "cmd10e", "cmd10f", "cmd10g", "cmd10h", "cmd10i", "cmd10j", "cmd10k"},
};

const QStringList balknamen = {"shp1a", "shp1b", "shp2a", "shp2", "shp3a", "shp3b", "shp3c", "shp4", "shp5a", "shp5b",
                               "shp5c", "shp6", "shp7a", "shp7b", "shp7c", "shp8", "shp9a", "shp9b", "shp9c", "shp10"};

QWidget* win(const char* w) { return testkit::window(w); }
QPushButton* knop(const char* w, const QString& name) { return testkit::control<QPushButton>(w, name); }
QLabel* lbl(const char* w, const char* name) { return testkit::control<QLabel>(w, QString::fromLatin1(name)); }
QPushButton* splitsknop(const char* w, int n, int a) { return knop(w, splitsnamen[n][a]); }

QString getalknopNaam(int n) { return QStringLiteral("cmd%1topplus").arg(n == 10 ? 1 : n); }
void kiesGetal(const char* w, int n) { testkit::click(knop(w, getalknopNaam(n))); }
void kiesSplitsing(const char* w, int n, int a) { testkit::click(splitsknop(w, n, a)); }

// The one way into each window: the board's button, or (for the window no
// button opens) a plain showing.
void openen(const char* w)
{
    if (heeftSchema(w)) {
        showWindow("frmkiesbasis");
        testkit::click("frmkiesbasis", "Cmdbrug");
        QVERIFY(!testkit::shown("frmkiesbasis"));
    } else {
        showWindow(QString::fromLatin1(w));
    }
    testkit::settle();
    QVERIFY(testkit::shown(w));
}

void stoppen(const char* w)
{
    testkit::click(w, "cmdstop2");
    QVERIFY(!testkit::shown(w));
    QVERIFY(testkit::shown("frmkiesbasis"));
}

// The split buttons on screen, by name.
QStringList zichtbareSplitsknoppen(const char* w)
{
    QStringList l;
    for (int n = 2; n <= 10; ++n)
        for (const QString& name : splitsnamen[n])
            if (knop(w, name)->isVisible())
                l << name;
    return l;
}

QStringList zichtbareBalken(const char* w)
{
    QStringList l;
    for (const QString& name : balknamen)
        if (testkit::control<Shape>(w, name)->isVisible())
            l << name;
    return l;
}

// The numbers whose picture is on screen.
QList<int> zichtbareBeelden(const char* w)
{
    QList<int> l;
    for (int n = 2; n <= 10; ++n)
        if (lbl(w, qPrintable(QStringLiteral("imgbeeld%1").arg(n)))->isVisible())
            l << n;
    return l;
}

// The cells of the number-image picture, in its own pixels.
constexpr int celLinks[5] = {20, 97, 174, 251, 328};
constexpr int celRechts[5] = {72, 149, 226, 303, 380};
constexpr int celBoven[2] = {23, 106};
constexpr int celOnder[2] = {81, 164};

QPoint celMidden(int kolom, int rij)
{
    return {(celLinks[kolom] + celRechts[kolom]) / 2, (celBoven[rij] + celOnder[rij]) / 2};
}

// What the child sees of a split: the squares of the picture on screen and
// how many of them the red line leaves before it (left of its upper part in
// the top row, left of its lower part in the bottom row). Fails the test
// where a bar covers any drawn cell or the line's parts do not join.
struct Lijnbeeld {
    int kwadraten = -1;
    int ervoor = -1;
};

Lijnbeeld kijk(const char* w)
{
    Lijnbeeld uit;
    const QList<int> beelden = zichtbareBeelden(w);
    if (beelden.size() != 1)
        return uit;
    QLabel* img = lbl(w, qPrintable(QStringLiteral("imgbeeld%1").arg(beelden.first())));
    const QImage beeld = img->pixmap().toImage();
    const QPoint oorsprong = img->geometry().topLeft();
    const QRect vlak = beeld.rect();

    auto gevuld = [&](int kolom, int rij) { return beeld.pixelColor(celMidden(kolom, rij)) == QColor(0, 0, 255); };
    uit.kwadraten = 0;
    for (int kolom = 0; kolom < 5; ++kolom)
        for (int rij = 0; rij < 2; ++rij)
            uit.kwadraten += gevuld(kolom, rij);

    std::optional<QRect> staand[2]; // the upright bar through each row
    std::optional<QRect> dwars;
    for (const QString& name : zichtbareBalken(w)) {
        const QRect r = testkit::control<Shape>(w, name)->geometry().translated(-oorsprong);
        // A bar lies in white space only.
        const QRect over = r.intersected(vlak);
        for (int y = over.top(); y <= over.bottom(); ++y)
            for (int x = over.left(); x <= over.right(); ++x)
                if (beeld.pixelColor(x, y) != QColor(Qt::white)) {
                    qWarning("%s covers a cell at %d,%d", qPrintable(name), x, y);
                    return uit;
                }
        if (r.height() > r.width()) {
            for (int rij = 0; rij < 2; ++rij)
                if (r.top() <= celBoven[rij] && r.bottom() >= celOnder[rij])
                    staand[rij] = r;
        } else {
            dwars = r;
        }
    }
    if (!staand[0])
        return uit;
    int grens[2] = {staand[0]->center().x(), 0};
    if (dwars) {
        // A step: the bar across lies between the rows and joins the upper
        // part to the lower one, or to the picture's left edge.
        if (dwars->top() <= celOnder[0] || dwars->bottom() >= celBoven[1] || dwars->right() < staand[0]->left())
            return uit;
        if (staand[1]) {
            if (staand[1]->left() == staand[0]->left() || dwars->left() > staand[1]->right())
                return uit;
            grens[1] = staand[1]->center().x();
        } else {
            grens[1] = dwars->left();
        }
    } else {
        if (!staand[1] || *staand[1] != *staand[0])
            return uit;
        grens[1] = grens[0];
    }
    uit.ervoor = 0;
    for (int kolom = 0; kolom < 5; ++kolom)
        for (int rij = 0; rij < 2; ++rij)
            if (gevuld(kolom, rij) && celMidden(kolom, rij).x() < grens[rij])
                ++uit.ervoor;
    return uit;
}

void beginstand(const char* w)
{
    QCOMPARE(zichtbareSplitsknoppen(w), QStringList());
    QCOMPARE(zichtbareBeelden(w), QList<int>());
    QCOMPARE(zichtbareBalken(w), QStringList());
    if (heeftSchema(w)) {
        for (const char* vak : {"lblstartgetal", "lblsplits1", "lblsplits2"})
            QCOMPARE(lbl(w, vak)->text(), QString());
    }
}

void beideVensters()
{
    QTest::addColumn<QString>("venster");
    QTest::newRow(metSchema) << QString::fromLatin1(metSchema);
    QTest::newRow(zonder) << QString::fromLatin1(zonder);
}

} // namespace

class SplitsbeeldTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testkit::startFresh(); }

    void firstShowing_data() { beideVensters(); }
    void firstShowing()
    {
        QFETCH(QString, venster);
        const QByteArray w = venster.toLatin1();
        openen(w);
        beginstand(w);
        QCOMPARE(win(w)->windowTitle(), QStringLiteral("SPLITSEN VAN GETALBEELDEN"));
        QCOMPARE(lbl(w, "lblles")->text(), les);
        for (int n = 2; n <= 10; ++n) {
            QPushButton* k = knop(w, getalknopNaam(n));
            QVERIFY(k->isVisible() && k->isEnabled());
            QCOMPARE(k->text(), QString::number(n));
        }
        QVERIFY(testkit::control(w, "cmdstop2")->isVisible());
        QCOMPARE(win(w)->focusWidget(), knop(w, "cmd1topplus"));
        QVERIFY(testkit::centred(win(w)));
        // Only the window with the diagram has its boxes and lines.
        QCOMPARE(win(w)->findChild<QLabel*>("lblstartgetal") != nullptr, heeftSchema(w));
        QCOMPARE(win(w)->findChild<Line*>("Line1") != nullptr, heeftSchema(w));
    }

    // Every number offers exactly its own splittings, 0 + n to n + 0, in a
    // row from the left, whatever was chosen before.
    void numberButtons_data() { beideVensters(); }
    void numberButtons()
    {
        QFETCH(QString, venster);
        const QByteArray w = venster.toLatin1();
        openen(w);
        for (int n : {2, 10, 3, 9, 4, 8, 5, 7, 6}) {
            kiesGetal(w, n);
            QCOMPARE(zichtbareSplitsknoppen(w), splitsnamen[n]);
            for (int a = 0; a <= n; ++a) {
                QPushButton* k = splitsknop(w, n, a);
                QString opschrift = QStringLiteral("%1 + %2").arg(a).arg(n - a);
                if ((n == 3 && a == 0) || (n == 2 && a == 2))
                    opschrift += u' ';
                QCOMPARE(k->text(), opschrift);
                QCOMPARE(k->geometry(), (Twips{720 + 960 * a, 6600, 855, 495}.pixels()));
            }
            QCOMPARE(zichtbareBeelden(w), QList<int>());
            if (heeftSchema(w))
                QCOMPARE(lbl(w, "lblstartgetal")->text(), QString::number(n));
        }
    }

    // Every splitting of every number: the picture of n alone, with the line
    // after the squares the window's rule gives. The window with the diagram
    // keeps an odd number's line straight, after its even part; the other
    // always leaves the first part before the line.
    void everyLine_data()
    {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("ervoor"); // for a = 0 .. n
        const QList<QList<int>> even = {
            {}, {}, {0, 1, 2}, {0, 2, 2, 0}, {0, 1, 2, 3, 4}, {0, 4, 2, 2, 4, 0}, {0, 1, 2, 3, 4, 5, 6},
            {0, 6, 2, 4, 4, 2, 6, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 8, 2, 6, 4, 4, 6, 2, 8, 0},
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
        for (int n = 2; n <= 10; ++n) {
            QList<int> eerste;
            for (int a = 0; a <= n; ++a)
                eerste << a;
            QTest::addRow("%s %d", metSchema, n) << QString::fromLatin1(metSchema) << n << even[n];
            QTest::addRow("%s %d", zonder, n) << QString::fromLatin1(zonder) << n << eerste;
        }
    }
    void everyLine()
    {
        QFETCH(QString, venster);
        QFETCH(int, n);
        QFETCH(QList<int>, ervoor);
        const QByteArray w = venster.toLatin1();
        openen(w);
        kiesGetal(w, n);
        for (int a = 0; a <= n; ++a) {
            kiesSplitsing(w, n, a);
            QCOMPARE(zichtbareBeelden(w), QList<int>{n});
            const Lijnbeeld l = kijk(w);
            QCOMPARE(l.kwadraten, n);
            QCOMPARE(l.ervoor, ervoor[a]);
            QCOMPARE(zichtbareSplitsknoppen(w), splitsnamen[n]);
            if (heeftSchema(w)) {
                // The diagram follows the caption, not the side of the line.
                QCOMPARE(lbl(w, "lblstartgetal")->text(), QString::number(n));
                QCOMPARE(lbl(w, "lblsplits1")->text(), QString::number(a));
                QCOMPARE(lbl(w, "lblsplits2")->text(), QString::number(n - a));
            }
        }
    }

    // The bars by name, each shown after a split that leaves other bars
    // behind, so none of the earlier line may remain.
    void namedBars_data()
    {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("a");
        QTest::addColumn<QStringList>("balken");
        auto rij = [](const char* w, int n, int a, QStringList b) {
            QTest::addRow("%s %d + %d", w, a, n - a) << QString::fromLatin1(w) << n << a << b;
        };
        rij(metSchema, 2, 0, {"shp2a"});
        rij(metSchema, 2, 1, {"shp1a", "shp1b"});
        rij(metSchema, 2, 2, {"shp2"});
        rij(metSchema, 7, 3, {"shp4"});
        rij(metSchema, 7, 4, {"shp4"});
        rij(metSchema, 9, 0, {"shp2a"});
        rij(metSchema, 9, 9, {"shp2a"});
        rij(metSchema, 9, 1, {"shp8"});
        rij(metSchema, 10, 5, {"shp5a", "shp5b", "shp5c"});
        rij(metSchema, 10, 9, {"shp9a", "shp9b", "shp9c"});
        rij(metSchema, 10, 10, {"shp10"});
        rij(zonder, 2, 1, {"shp1a", "shp1b"});
        rij(zonder, 7, 3, {"shp3a", "shp3b", "shp3c"});
        rij(zonder, 10, 3, {"shp3a", "shp3b", "shp3c"});
        rij(zonder, 7, 7, {"shp7a", "shp7b", "shp7c"});
        rij(zonder, 9, 9, {"shp9a", "shp9b", "shp9c"});
        rij(zonder, 10, 10, {"shp10"});
    }
    void namedBars()
    {
        QFETCH(QString, venster);
        QFETCH(int, n);
        QFETCH(int, a);
        QFETCH(QStringList, balken);
        const QByteArray w = venster.toLatin1();
        openen(w);
        // First another number's split, with a step where the window has one.
        kiesGetal(w, 10);
        kiesSplitsing(w, 10, a == 1 ? 3 : 1);
        kiesGetal(w, n);
        kiesSplitsing(w, n, a);
        QCOMPARE(zichtbareBalken(w), balken);
        QCOMPARE(zichtbareBeelden(w), QList<int>{n});
        kiesSplitsing(w, n, a); // again: nothing changes
        QCOMPARE(zichtbareBalken(w), balken);
        QCOMPARE(zichtbareBeelden(w), QList<int>{n});
    }

    // A number button always clears the split shown: the same number keeps
    // its row, another number brings its own.
    void numberButtonClearsSplit_data() { beideVensters(); }
    void numberButtonClearsSplit()
    {
        QFETCH(QString, venster);
        const QByteArray w = venster.toLatin1();
        openen(w);
        for (int volgende : {7, 4}) {
            kiesGetal(w, 7);
            kiesSplitsing(w, 7, 3);
            QVERIFY(!zichtbareBalken(w).isEmpty());
            kiesGetal(w, volgende);
            QCOMPARE(zichtbareSplitsknoppen(w), splitsnamen[volgende]);
            QCOMPARE(zichtbareBeelden(w), QList<int>());
            QCOMPARE(zichtbareBalken(w), QStringList());
            if (heeftSchema(w)) {
                QCOMPARE(lbl(w, "lblstartgetal")->text(), QString::number(volgende));
                QCOMPARE(lbl(w, "lblsplits1")->text(), QString());
                QCOMPARE(lbl(w, "lblsplits2")->text(), QString());
            }
        }
    }

    // Coming back to the window from another one of the program: centred
    // again and the lesson rewritten, the split on screen kept. The diagram
    // is emptied, and a split clicked then fills only its two parts.
    void comingBack_data() { beideVensters(); }
    void comingBack()
    {
        QFETCH(QString, venster);
        const QByteArray w = venster.toLatin1();
        openen(w);
        kiesGetal(w, 8);
        kiesSplitsing(w, 8, 5);
        win(w)->move(0, 0);
        testkit::settle();
        lbl(w, "lblles")->clear();

        noteActivated(win("frmkiesbasis"));
        kiesSplitsing(w, 8, 2); // the press activates, the click shows 2 + 6
        QVERIFY(testkit::centred(win(w)));
        QCOMPARE(lbl(w, "lblles")->text(), les);
        QCOMPARE(zichtbareSplitsknoppen(w), splitsnamen[8]);
        QCOMPARE(zichtbareBalken(w), QStringList{"shp2"});
        if (heeftSchema(w)) {
            QCOMPARE(lbl(w, "lblstartgetal")->text(), QString());
            QCOMPARE(lbl(w, "lblsplits1")->text(), QStringLiteral("2"));
            QCOMPARE(lbl(w, "lblsplits2")->text(), QStringLiteral("6"));
        }
    }

    // Leaving and coming back: the window with the diagram starts empty; the
    // other is found as it was left. Both are centred again, and neither
    // touches the main window.
    void leaveAndReturn_data()
    {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<bool>("blijft");
        QTest::newRow(metSchema) << QString::fromLatin1(metSchema) << false;
        QTest::newRow(zonder) << QString::fromLatin1(zonder) << true;
    }
    void leaveAndReturn()
    {
        QFETCH(QString, venster);
        QFETCH(bool, blijft);
        const QByteArray w = venster.toLatin1();
        setWindowEnabled("MDIForm2", false);
        openen(w);
        kiesGetal(w, 10);
        kiesSplitsing(w, 10, 7);
        testkit::WindowLog log({venster, "frmkiesbasis", "MDIForm2"});
        stoppen(w);
        QCOMPARE(log.entries, (QStringList{"show frmkiesbasis", "hide " + venster}));
        QVERIFY(!testkit::enabled("MDIForm2"));

        win(w)->move(0, 0);
        openen(w);
        QVERIFY(testkit::centred(win(w)));
        QCOMPARE(lbl(w, "lblles")->text(), les);
        if (blijft) {
            QCOMPARE(zichtbareSplitsknoppen(w), splitsnamen[10]);
            QCOMPARE(zichtbareBalken(w), (QStringList{"shp7a", "shp7b", "shp7c"}));
            QCOMPARE(zichtbareBeelden(w), QList<int>{10});
        } else {
            beginstand(w);
        }
    }
};

QTEST_MAIN(SplitsbeeldTest)
#include "test_splitsbeeld.moc"
