// "Ordenen tot 20": the draw of the units, the ten and the units moved into
// their frames, the typed total judged as it is written, and the ways in and
// out of the window.
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>
#include <set>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/widgets.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

constexpr const char* venster = "frm20tel";

QWidget* win() { return testkit::window(venster); }
QWidget* ctl(const QString& naam) { return testkit::control(venster, naam); }
QPushButton* knop(const char* naam) { return testkit::control<QPushButton>(venster, QString::fromLatin1(naam)); }
QLabel* lbl(const char* naam) { return testkit::control<QLabel>(venster, QString::fromLatin1(naam)); }
QLineEdit* vak() { return testkit::control<QLineEdit>(venster, "txtuitkomst"); }
QGroupBox* frame(int i) { return testkit::control<QGroupBox>(venster, indexed("Frame1", i)); }
bool zichtbaar(const QString& naam) { return ctl(naam)->isVisible(); }

Bgr grond(QWidget* w) { return bgrOf(w->palette().color(QPalette::Window)); }
Bgr vakgrond() { return bgrOf(vak()->palette().color(QPalette::Base)); }
Bgr vaktekst() { return bgrOf(vak()->palette().color(QPalette::Text)); }

// The visible members from..to of a control array, as one word: "11 12 13".
QString zichtbaarVan(const char* naam, int van, int tot)
{
    QStringList aan;
    for (int i = van; i <= tot; ++i)
        if (zichtbaar(indexed(naam, i)))
            aan << QString::number(i);
    return aan.join(' ');
}
QString reeks(int van, int tot)
{
    QStringList r;
    for (int i = van; i <= tot; ++i)
        r << QString::number(i);
    return r.join(' ');
}

QStringList zichtbareKnoppen()
{
    QStringList aan;
    for (const char* k : {"cmdstop", "cmdper10", "cmdrest", "cmdstart", "cmdcontrol"})
        if (knop(k)->isVisible())
            aan << QString::fromLatin1(k);
    return aan;
}

void openen()
{
    showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmd20tel");
    QVERIFY(testkit::shown(venster));
}

// The draw that gives these units.
void start(int eenheden)
{
    scriptRandom({(eenheden - 0.5) / 10});
    testkit::click(knop("cmdstart"));
}

// Start, the ten and the units: the sum stands with the empty box.
void totDeSom(int eenheden)
{
    start(eenheden);
    testkit::click(knop("cmdper10"));
    testkit::click(knop("cmdrest"));
}

void controleer() { testkit::click(knop("cmdcontrol")); }

// The window as a start or a new visit leaves it before the first animal.
void leeg()
{
    QCOMPARE(zichtbaarVan("imgbeest", 1, 20), QString());
    QCOMPARE(zichtbaarVan("imgtel", 1, 20), QString());
    QCOMPARE(zichtbaarVan("shp1", 1, 10), QString());
    for (const char* c : {"Shape2", "lbl10", "lblplus", "lblE", "lblgelijk", "txtuitkomst", "Line1", "lbluitkomst"})
        QVERIFY2(!zichtbaar(QString::fromLatin1(c)), c);
    QVERIFY(!zichtbaar(indexed("cmd10", 0)));
    QCOMPARE(lbl("lbluitkomst")->text(), QString());
    QCOMPARE(lbl("lblE")->text(), QString());
    QCOMPARE(vak()->text(), QString());
    QCOMPARE(vakgrond(), wit);
    QCOMPARE(vaktekst(), zwart);
    QCOMPARE(grond(win()), Bgr(0x95CAFF));
    QCOMPARE(grond(frame(0)), bgrOf(buttonFace()));
    QCOMPARE(grond(frame(1)), bgrOf(buttonFace()));
}

// The places of the controls i in van..van+9 read as a number image: the
// columns from the left, the top cell before the bottom one.
void vormtGetalbeeld(const char* naam, int van)
{
    for (int p = 0; p < 10; ++p) {
        const QRect r = ctl(indexed(naam, van + p))->geometry();
        const QRect boven = ctl(indexed(naam, van + p - p % 2))->geometry();
        if (p % 2) {
            QCOMPARE(r.left(), boven.left());
            QVERIFY2(r.top() > boven.bottom(), qPrintable(indexed(naam, van + p)));
        }
        if (p >= 2) {
            const QRect links = ctl(indexed(naam, van + p - 2))->geometry();
            QVERIFY2(r.left() > links.right() && r.top() == links.top(), qPrintable(indexed(naam, van + p)));
        }
    }
}

} // namespace

class TwintigtelTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        openen();
    }

    void firstVisit()
    {
        QVERIFY(testkit::centred(win()));
        QCOMPARE(win()->windowTitle(), QString("Ordenen tot 20"));
        QCOMPARE(frame(0)->title(), QString("10"));
        QCOMPARE(frame(1)->title(), QString("naar 20"));
        leeg();
        // No way out before the first exercise has been judged.
        QCOMPARE(zichtbareKnoppen(), QStringList{"cmdstart"});
    }

    // In "naar 20" the animals 11 onwards fill a number image, as do the unit
    // squares; the frame "10" holds its ten on ten different places.
    void framesAreNumberImages()
    {
        vormtGetalbeeld("imgtel", 11);
        vormtGetalbeeld("shp1", 1);
        std::set<std::pair<int, int>> plekken;
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(ctl(indexed("imgtel", k))->parentWidget(), frame(0));
            QCOMPARE(ctl(indexed("imgtel", k + 10))->parentWidget(), frame(1));
            plekken.insert({ctl(indexed("imgtel", k))->x(), ctl(indexed("imgtel", k))->y()});
        }
        QCOMPARE(plekken.size(), size_t(10));

        // An animal keeps its look in the frame; only 17 and 18 trade theirs.
        // The check button shows the fourteenth.
        auto prent = [](const QString& naam) { return testkit::control<QLabel>(venster, naam)->pixmap().toImage(); };
        for (int k = 1; k <= 20; ++k) {
            const int pose = k == 17 ? 18 : k == 18 ? 17 : k;
            QVERIFY2(prent(indexed("imgtel", k)) == prent(indexed("imgbeest", pose)), qPrintable(indexed("imgtel", k)));
            if (k > 1)
                QVERIFY(prent(indexed("imgbeest", k)) != prent(indexed("imgbeest", k - 1)));
        }
        QCOMPARE(knop("cmdcontrol")->icon().pixmap(32, 32).toImage(), prent("imgbeest(14)").convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Every start draws the units afresh in 1..10, each of them in a few
    // hundred exercises, and shows exactly 10 + units animals.
    void drawRule()
    {
        scriptRandom({});
        std::set<int> gezien;
        for (int i = 0; i < 400; ++i) {
            testkit::click(knop("cmdstart"));
            const QStringList dieren = zichtbaarVan("imgbeest", 1, 20).split(' ');
            const int totaal = int(dieren.size());
            QVERIFY(totaal >= 11 && totaal <= 20);
            QCOMPARE(dieren.join(' '), reeks(1, totaal));
            testkit::click(knop("cmdper10"));
            QCOMPARE(knop("cmdrest")->text(), " dan " + QString::number(totaal - 10));
            testkit::click(knop("cmdrest"));
            QCOMPARE(lbl("lbluitkomst")->text(), QString::number(totaal));
            controleer();
            gezien.insert(totaal - 10);
        }
        QCOMPARE(gezien, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

        // The draw maps the generator's whole range onto 1..10.
        for (auto [r, eenheden] : {std::pair{0.0, 1}, {0.0999, 1}, {0.1, 2}, {0.55, 6}, {0.9, 10}, {0.99999, 10}}) {
            scriptRandom({r});
            testkit::click(knop("cmdstart"));
            QCOMPARE(zichtbaarVan("imgbeest", 1, 20), reeks(1, 10 + eenheden));
            testkit::click(knop("cmdper10"));
            testkit::click(knop("cmdrest"));
            controleer();
        }
    }

    // The three steps, each the only way on, for the smallest, a middle and
    // the largest number.
    void steps_data()
    {
        QTest::addColumn<int>("eenheden");
        QTest::newRow("11") << 1;
        QTest::newRow("17") << 7;
        QTest::newRow("20") << 10;
    }

    void steps()
    {
        QFETCH(int, eenheden);
        const int totaal = 10 + eenheden;

        start(eenheden);
        QCOMPARE(zichtbarebeesten(), reeks(1, totaal));
        QCOMPARE(zichtbaarVan("imgtel", 1, 20), QString());
        QCOMPARE(zichtbareKnoppen(), QStringList{"cmdper10"});

        testkit::click(knop("cmdper10"));
        QCOMPARE(zichtbarebeesten(), reeks(11, totaal));
        QCOMPARE(zichtbaarVan("imgtel", 1, 20), reeks(1, 10));
        QVERIFY(zichtbaar(indexed("cmd10", 0)));
        QVERIFY(zichtbaar("lbl10"));
        QCOMPARE(lbl("lbl10")->text(), QString("10"));
        QCOMPARE(grond(frame(0)), Bgr(0x0080FF));
        QCOMPARE(grond(frame(1)), bgrOf(buttonFace()));
        QCOMPARE(zichtbaarVan("shp1", 1, 10), QString());
        QVERIFY(!zichtbaar("lblplus"));
        QCOMPARE(zichtbareKnoppen(), QStringList{"cmdrest"});
        QCOMPARE(knop("cmdrest")->text(), " dan " + QString::number(eenheden));

        testkit::click(knop("cmdrest"));
        QCOMPARE(zichtbarebeesten(), QString());
        QCOMPARE(zichtbaarVan("imgtel", 1, 20), reeks(1, totaal));
        QCOMPARE(zichtbaarVan("shp1", 1, 10), reeks(1, eenheden));
        QVERIFY(zichtbaar("Shape2"));
        QCOMPARE(grond(frame(1)), Bgr(0x808080));
        for (const char* c : {"lbl10", "lblplus", "lblE", "lblgelijk"})
            QVERIFY2(zichtbaar(QString::fromLatin1(c)), c);
        QCOMPARE(lbl("lblE")->text(), QString::number(eenheden));
        QCOMPARE(lbl("lblplus")->text(), QString("+"));
        QCOMPARE(lbl("lblgelijk")->text(), QString("="));
        QVERIFY(vak()->isVisible());
        QCOMPARE(vak()->text(), QString());
        QCOMPARE(win()->focusWidget(), vak());
        QVERIFY(!zichtbaar("lbluitkomst"));
        QVERIFY(!zichtbaar("Line1"));
        QCOMPARE(zichtbareKnoppen(), QStringList{"cmdcontrol"});

        // The child types the total with the keys.
        QTest::keyClicks(win()->focusWidget(), QString::number(totaal));
        controleer();
        QCOMPARE(grond(win()), Bgr(0x00E600));
        QVERIFY(!zichtbaar("Line1"));
        QCOMPARE(zichtbareKnoppen(), (QStringList{"cmdstop", "cmdstart"}));
    }

    // The total is judged as it is written. A number stays as typed, also
    // with more than its digits (blanks, a leading zero, a sign, a decimal
    // point); whatever is no number becomes "0". No text, however long or
    // large, is right or wraps round to it.
    void check_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("daarna");
        QTest::addColumn<bool>("goed");
        QTest::newRow("the total") << "15" << "15" << true;
        QTest::newRow("one less") << "14" << "14" << false;
        QTest::newRow("empty") << "" << "0" << false;
        QTest::newRow("a letter") << "a" << "0" << false;
        QTest::newRow("digits and a letter") << "15a" << "0" << false;
        QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0665") << "0" << false;
        QTest::newRow("leading zero") << "015" << "015" << false;
        QTest::newRow("blank behind") << "15 " << "15 " << false;
        QTest::newRow("blank before") << " 15" << " 15" << false;
        QTest::newRow("sign") << "+15" << "+15" << false;
        QTest::newRow("minus") << "-15" << "-15" << false;
        QTest::newRow("decimal") << "15.0" << "15.0" << false;
        QTest::newRow("point behind") << "15." << "15." << false;
        QTest::newRow("point before") << ".5" << ".5" << false;
        QTest::newRow("decimal with sign and blanks") << " -1.5 " << " -1.5 " << false;
        QTest::newRow("point alone") << "." << "0" << false;
        QTest::newRow("sign and point") << "+." << "0" << false;
        QTest::newRow("two points") << "1.5.0" << "0" << false;
        QTest::newRow("blank at the point") << "15 .0" << "0" << false;
        QTest::newRow("decimal comma") << "15,0" << "0" << false;
        QTest::newRow("exponent") << "1.5e1" << "0" << false;
        QTest::newRow("16-bit wrap of 15") << "65551" << "65551" << false;
        QTest::newRow("40000") << "40000" << "40000" << false;
        QTest::newRow("30 digits") << QString(30, '9') << QString(30, '9') << false;
        QTest::newRow("32-bit wrap of 15") << "4294967311" << "4294967311" << false;
    }

    void check()
    {
        QFETCH(QString, getypt);
        QFETCH(QString, daarna);
        QFETCH(bool, goed);
        totDeSom(5);
        vak()->setText(getypt);
        controleer();
        QCOMPARE(vak()->text(), daarna);
        QCOMPARE(grond(win()), goed ? Bgr(0x00E600) : Bgr(0x2020FF));
        QCOMPARE(zichtbaar("Line1"), !goed);
        QCOMPARE(vakgrond(), Bgr(0x0080FF));
        QCOMPARE(vaktekst(), wit);
        // Judged once: the check is gone, the start and the stop are there.
        QCOMPARE(zichtbareKnoppen(), (QStringList{"cmdstop", "cmdstart"}));
        QVERIFY(!zichtbaar("lbluitkomst"));
        QCOMPARE(lbl("lbluitkomst")->text(), QString("15"));
    }

    // A click into the box empties it, before and after the check; the
    // colours of the verdict stay.
    void clickEmptiesTheBox()
    {
        totDeSom(3);
        vak()->setText("12");
        testkit::click(vak());
        QCOMPARE(vak()->text(), QString());
        vak()->setText("13");
        controleer();
        testkit::click(vak());
        QCOMPARE(vak()->text(), QString());
        QCOMPARE(vakgrond(), Bgr(0x0080FF));
        QCOMPARE(grond(win()), Bgr(0x00E600));
    }

    // A new start after a wrong answer clears the window before the animals
    // come; the stop brings back the board and leaves a clean window with
    // both buttons for the next visit, in the place the child left it.
    void startAgainAndStop()
    {
        totDeSom(8);
        controleer(); // empty: wrong
        QCOMPARE(grond(win()), Bgr(0x2020FF));

        start(2);
        QCOMPARE(zichtbaarVan("imgbeest", 1, 20), reeks(1, 12));
        QCOMPARE(zichtbaarVan("imgtel", 1, 20), QString());
        QCOMPARE(grond(win()), Bgr(0x95CAFF));
        QVERIFY(!zichtbaar("Line1"));
        QVERIFY(!vak()->isVisible());
        QCOMPARE(zichtbareKnoppen(), QStringList{"cmdper10"});
        testkit::click(knop("cmdper10"));
        testkit::click(knop("cmdrest"));
        QCOMPARE(vakgrond(), wit);
        vak()->setText("11");
        controleer();

        testkit::WindowLog log({venster, "frmkiesbasis", "MDIForm2"});
        testkit::click(knop("cmdstop"));
        QCOMPARE(log.entries, (QStringList{"show frmkiesbasis", "hide frm20tel"}));
        QVERIFY(!win()->isVisible());
        QVERIFY(!testkit::enabled("MDIForm2"));

        win()->move(0, 0);
        testkit::click("frmkiesbasis", "cmd20tel");
        QVERIFY(win()->isVisible());
        QVERIFY(!testkit::centred(win()));
        leeg();
        QCOMPARE(zichtbareKnoppen(), (QStringList{"cmdstop", "cmdstart"}));
        start(4);
        QCOMPARE(zichtbareKnoppen(), QStringList{"cmdper10"});
    }

    // What lies in front of what, where the controls meet.
    void stacking()
    {
        auto voor = [](const char* a, const char* b) {
            const QObjectList& kinderen = win()->children();
            return kinderen.indexOf(ctl(QString::fromLatin1(a))) > kinderen.indexOf(ctl(QString::fromLatin1(b)));
        };
        QVERIFY(voor("Line1", "lblgelijk"));
        QVERIFY(voor("lbluitkomst", "Shape4"));
        QVERIFY(voor("Image2", "Shape4"));
        QVERIFY(voor("shp1(1)", "Shape2"));
        QVERIFY(voor("imgbeest(1)", "Shape1"));
        QVERIFY(voor("imgbeest(11)", "Shape3"));
        QVERIFY(voor("cmdstart", "Shape4"));
        QVERIFY(voor("txtuitkomst", "lblgelijk"));
    }

private:
    static QString zichtbarebeesten() { return zichtbaarVan("imgbeest", 1, 20); }
};

QTEST_MAIN(TwintigtelTest)
#include "test_twintigtel.moc"
