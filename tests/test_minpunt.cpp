// Dots and circles: the table of 58 problems, each shown as the number image
// of its start with dots for what is left and circles for what was taken; the
// child clicks the start, the check row confirms or strikes it, and ten
// answers earn the teddy bears.
#include <QSet>
#include <QtTest>
#include <cmath>

#include "common/activation.h"
#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/widgets.h"
#include "common/window.h"
#include "exercises/subtraction/stippentabel.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const char* const venster = "frmminpunt";
constexpr Bgr teal = 0x808000;
constexpr Bgr paars = 0x800080;

QWidget* win() { return testkit::window(venster); }
template <class T = QWidget>
T* ctl(const QString& name) { return testkit::control<T>(venster, name); }
QLabel* lbl(const char* name) { return ctl<QLabel>(QString::fromLatin1(name)); }
QString tekstVan(const char* name) { return lbl(name)->text(); }
bool zichtbaar(const char* name) { return ctl(QString::fromLatin1(name))->isVisible(); }
QPushButton* getal(int k) { return ctl<QPushButton>(QStringLiteral("cmdlinks%1").arg(k)); }
void klik(const char* name) { testkit::click(ctl(QString::fromLatin1(name))); }

// A control array as one word: x shown, - hidden.
QString rij(const char* name, int count = 10)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += ctl(indexed(name, i))->isVisible() ? u'x' : u'-';
    return s;
}
QString getallenrij()
{
    QString s;
    for (int k = 0; k <= 10; ++k)
        s += getal(k)->isVisible() ? u'x' : u'-';
    return s;
}
// Places from..to-1 shown.
QString plaatsen(int from, int to) { return QString(from, u'-') + QString(to - from, u'x') + QString(10 - to, u'-'); }

QColor rand(const char* shape) { return *ctl<Shape>(QString::fromLatin1(shape))->borderColour(); }
QColor vulling(const char* shape) { return *ctl<Shape>(QString::fromLatin1(shape))->fillColour(); }
QColor achter(const char* label) { return lbl(label)->palette().color(QPalette::Window); }

// The score panel: fill, outline and the backs of its labels in one colour.
void verwachtPaneel(QColor kleur, QColor omtrek)
{
    QCOMPARE(vulling("Shape4"), kleur);
    QCOMPARE(rand("Shape4"), omtrek);
    for (const char* l : {"lblteller", "lbltotaal", "lblmemo2"})
        QCOMPARE(achter(l), kleur);
}

void open()
{
    showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmdminpunt");
    QVERIFY(testkit::shown(venster));
}

// The bear draws problem n.
void trek(int n)
{
    scriptRandom({(n + 0.5) / stippen::aantal});
    klik("cmdstart");
    scriptRandom({});
}

// The start of problem n, as the child would work it out from the picture.
int startVan(int n) { return stippen::stippensom(n)->start; }

QString begintekst()
{
    return QStringLiteral("start en maak 10 oefeningen, klik op het beertje , kijk hoeveel stippen er eerst waren. ");
}

// Nothing of a problem, its answer or the reward on screen.
void verwachtKlaar(bool stop)
{
    QCOMPARE(tekstVan("lblstartgetal"), QStringLiteral("?"));
    QCOMPARE(tekstVan("lblaf"), QString());
    QVERIFY(!zichtbaar("lblsom") || tekstVan("lblsom").isEmpty());
    QCOMPARE(rij("imgbol"), plaatsen(0, 0));
    QCOMPARE(rij("shpkring"), plaatsen(0, 0));
    QCOMPARE(rij("imgbeer", 19), QString(19, u'-'));
    for (const char* c : {"Shape3", "lblsom2", "lblgelijk2", "lblgetal1", "lblplus3", "lblgetal2", "Line1", "Line2"})
        QVERIFY2(!zichtbaar(c), c);
    QCOMPARE(getallenrij(), QString(11, u'-'));
    QCOMPARE(rand("Shape1"), colour(paars));
    QCOMPARE(tekstVan("lblteller"), QStringLiteral("0"));
    QCOMPARE(tekstVan("lbltotaal"), QStringLiteral("0"));
    QCOMPARE(tekstVan("lblstartinfo"), begintekst());
    QVERIFY(zichtbaar("cmdstart"));
    QVERIFY(!zichtbaar("cmdnieuw"));
    QCOMPARE(zichtbaar("cmdstop"), stop);
}

// Ten problems, the first `juist` of them answered right.
void reeks(int juist)
{
    for (int i = 0; i < 10; ++i) {
        const int n = (i * 7) % stippen::aantal;
        trek(n);
        testkit::click(getal(i < juist ? startVan(n) : (startVan(n) + 1) % 11));
    }
}

} // namespace

class MinpuntTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testkit::startFresh(); }

    // Every row of the table, from the rule each run of numbers follows: the
    // start, what is taken (rising from 0, or as given) and what is left.
    void stippentabel()
    {
        struct Reeks { int eerste, laatste, start; int (*af)(int); int (*over)(int); };
        const Reeks reeksen[] = {
            {0, 0, 1, [](int) { return 1; }, [](int) { return 0; }},
            {1, 1, 2, [](int) { return 1; }, [](int) { return 1; }},
            {2, 2, 2, [](int) { return 2; }, [](int) { return 0; }},
            {3, 7, 4, [](int n) { return n - 3; }, [](int n) { return 7 - n; }},
            {8, 13, 5, [](int n) { return n - 8; }, [](int n) { return 13 - n; }},
            {14, 20, 6, [](int n) { return n - 14; }, [](int n) { return 20 - n; }},
            {21, 28, 7, [](int n) { return n - 21; }, [](int n) { return 28 - n; }},
            {29, 35, 8, [](int n) { return n - 29; }, [](int n) { return 37 - n; }},
            {36, 36, 8, [](int) { return 8; }, [](int) { return 0; }},
            {37, 46, 9, [](int n) { return n - 37; }, [](int n) { return 46 - n; }},
            {47, 57, 10, [](int n) { return n - 47; }, [](int n) { return 57 - n; }},
        };
        int gezien = 0;
        for (const Reeks& r : reeksen) {
            for (int n = r.eerste; n <= r.laatste; ++n, ++gezien) {
                QCOMPARE(gezien, n);
                const auto som = stippen::stippensom(n);
                QVERIFY(som);
                QCOMPARE(som->start, r.start);
                QCOMPARE(som->af, r.af(n));
                QCOMPARE(som->over, r.over(n));
            }
        }
        QCOMPARE(gezien, stippen::aantal);
        for (int n : {-1, 58, 32767})
            QVERIFY(!stippen::stippensom(n));
    }

    void eersteKeer()
    {
        open();
        QVERIFY(testkit::centred(win()));
        QCOMPARE(win()->windowTitle(), QStringLiteral("Puntje min ... zichtbaar gemaakt"));
        verwachtKlaar(true);
        verwachtPaneel(colour(teal), windowText());
        QCOMPARE(tekstVan("lblmin"), QStringLiteral("-"));
        QCOMPARE(tekstVan("lblgelijk"), QStringLiteral("="));
        QCOMPARE(tekstVan("lblmemo2"), QStringLiteral("juist"));
    }

    // Each number the bear can draw lays out its problem: dots for what is
    // left, circles up to the start, both numbers in the problem row; the
    // start is the one right answer, and the check row writes it out.
    void elkeOpgave()
    {
        open();
        trek(47); // all ten dots, so every place must be cleared by the next
        for (int n = 0; n < stippen::aantal; ++n) {
            const auto som = *stippen::stippensom(n);
            trek(n);
            QCOMPARE(rij("imgbol"), plaatsen(0, som.over));
            QCOMPARE(rij("shpkring"), plaatsen(som.over, som.start));
            QCOMPARE(tekstVan("lblaf"), QString::number(som.af));
            QCOMPARE(tekstVan("lblsom"), QString::number(som.over));
            QVERIFY(zichtbaar("lblsom"));
            QCOMPARE(tekstVan("lblstartgetal"), QStringLiteral("?"));
            QCOMPARE(getallenrij(), QString(11, u'x'));
            QVERIFY(zichtbaar("cmdstart"));
            QVERIFY(!zichtbaar("cmdstop"));

            const int voor = tekstVan("lblteller").toInt();
            testkit::click(getal(som.start));
            QCOMPARE(tekstVan("lblteller").toInt(), voor + 1);
            QCOMPARE(rand("Shape1"), colour(teal));
            QCOMPARE(tekstVan("lblstartgetal"), QString::number(som.start));
            QCOMPARE(tekstVan("lblsom2") + tekstVan("lblgelijk2") + tekstVan("lblgetal1") + tekstVan("lblplus3") + tekstVan("lblgetal2"),
                     QStringLiteral("%1=%2+%3").arg(som.start).arg(som.over).arg(som.af));
            if (zichtbaar("cmdnieuw")) // ten answers: on with a new series
                klik("cmdnieuw");
        }
    }

    // The bear draws uniformly over the whole table, counting nothing until
    // an answer is given.
    void trekking()
    {
        open();
        QSet<QString> gezien;
        for (int i = 0; i < 3000 && gezien.size() < stippen::aantal; ++i) {
            klik("cmdstart");
            gezien.insert(tekstVan("lblaf") + u'-' + tekstVan("lblsom"));
        }
        QCOMPARE(gezien.size(), stippen::aantal);
        QCOMPARE(tekstVan("lbltotaal"), QStringLiteral("0"));
        QCOMPARE(tekstVan("lblteller"), QStringLiteral("0"));

        // The whole part of 58 times the draw, from the first to the last row.
        scriptRandom({0.0});
        klik("cmdstart");
        QCOMPARE(tekstVan("lblaf") + tekstVan("lblsom"), QStringLiteral("10"));
        scriptRandom({std::nextafter(1.0, 0.0)});
        klik("cmdstart");
        QCOMPARE(tekstVan("lblaf") + tekstVan("lblsom"), QStringLiteral("100"));
    }

    // A wrong number stands struck through in both rows; the right start is
    // not given away. The next problem takes every mark away again.
    void foutAntwoord_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("antwoord");
        QTest::newRow("7 - 4 = 3, answered 6") << 25 << 6;
        QTest::newRow("no start of 0") << 0 << 0;
        QTest::newRow("no start of 3") << 3 << 3;
        QTest::newRow("10 - 10 = 0, answered 0") << 57 << 0;
    }
    void foutAntwoord()
    {
        QFETCH(int, nummer);
        QFETCH(int, antwoord);
        open();
        trek(nummer);
        testkit::click(getal(antwoord));
        QCOMPARE(tekstVan("lblstartgetal"), QString::number(antwoord));
        QCOMPARE(tekstVan("lblsom2"), QString::number(antwoord));
        QCOMPARE(tekstVan("lblgetal1"), tekstVan("lblsom"));
        QCOMPARE(tekstVan("lblgetal2"), tekstVan("lblaf"));
        QVERIFY(zichtbaar("Line1"));
        QVERIFY(zichtbaar("Line2"));
        QCOMPARE(rand("Shape1"), colour(rood));
        verwachtPaneel(colour(rood), colour(rood));
        QCOMPARE(tekstVan("lblteller"), QStringLiteral("0"));
        QCOMPARE(tekstVan("lbltotaal"), QStringLiteral("1"));
        QCOMPARE(getallenrij(), QString(11, u'-'));
        QVERIFY(zichtbaar("cmdstart"));

        // The next problem: no strokes, the frame waits in purple, and the
        // panel is teal again, its outline too.
        trek(30);
        QVERIFY(!zichtbaar("Line1"));
        QVERIFY(!zichtbaar("Line2"));
        QVERIFY(!zichtbaar("Shape3"));
        QCOMPARE(rand("Shape1"), colour(paars));
        verwachtPaneel(colour(teal), windowText());
        QCOMPARE(tekstVan("lbltotaal"), QStringLiteral("1"));
    }

    // One bear for the first right answer and two for each further one; the
    // tenth problem stays on screen, and only the new series and the stop act.
    void reeksEinde_data()
    {
        QTest::addColumn<int>("juist");
        for (int j : {0, 1, 5, 6, 9, 10})
            QTest::addRow("%d right", j) << j;
    }
    void reeksEinde()
    {
        QFETCH(int, juist);
        open();
        reeks(juist);
        QCOMPARE(rij("imgbeer", 19), QString(std::max(0, 2 * juist - 1), u'x') + QString(19 - std::max(0, 2 * juist - 1), u'-'));
        QCOMPARE(tekstVan("lblteller"), QString::number(juist));
        QCOMPARE(tekstVan("lbltotaal"), QStringLiteral("10"));
        QCOMPARE(tekstVan("lblstartinfo"), QStringLiteral("\r\nstop\r\n of maak een nieuwe reeks "));
        QVERIFY(zichtbaar("cmdstop"));
        QVERIFY(zichtbaar("cmdnieuw"));
        QVERIFY(!zichtbaar("cmdstart"));
        QCOMPARE(getallenrij(), QString(11, u'-'));
        QVERIFY(zichtbaar("Shape3"));
        QVERIFY(zichtbaar("lblsom"));
        QVERIFY(!tekstVan("lblaf").isEmpty());
    }

    // A new series starts from the ready state without a way out, and with no
    // verdict left standing over "0" over "0", even after a wrong tenth answer.
    void nieuweReeks()
    {
        open();
        reeks(9);
        QCOMPARE(vulling("Shape4"), colour(rood));
        klik("cmdnieuw");
        verwachtKlaar(false);
        verwachtPaneel(colour(teal), windowText());

        // A whole new series brings the stop back.
        reeks(10);
        QVERIFY(zichtbaar("cmdstop"));
        QCOMPARE(rij("imgbeer", 19), QString(19, u'x'));
    }

    // Leaving clears the series; the next visit finds the ready state with
    // its way out.
    void wegEnTerug()
    {
        open();
        reeks(4);
        klik("cmdstop");
        QVERIFY(!testkit::shown(venster));
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::enabled("MDIForm2"));

        win()->move(0, 0);
        open();
        QVERIFY(testkit::centred(win()));
        verwachtKlaar(true);
        verwachtPaneel(colour(teal), windowText());
    }

    // Coming back to the window in the middle of a series starts the count
    // afresh and opens the way out; the open problem stays. Leaving from
    // there takes the number row along, so no click on the next visit can
    // answer a problem that is no longer shown.
    void terugMiddenInReeks()
    {
        open();
        trek(10);
        testkit::click(getal(5));
        trek(12);
        QCOMPARE(tekstVan("lbltotaal"), QStringLiteral("1"));

        noteActivated(testkit::window("frmkiesbasis"));
        noteActivated(win());
        QCOMPARE(tekstVan("lblteller"), QStringLiteral("0"));
        QCOMPARE(tekstVan("lbltotaal"), QStringLiteral("0"));
        QVERIFY(zichtbaar("cmdstop"));
        QCOMPARE(getallenrij(), QString(11, u'x'));
        QCOMPARE(tekstVan("lblaf"), QStringLiteral("4"));

        klik("cmdstop");
        QVERIFY(testkit::shown("frmkiesbasis"));
        open();
        verwachtKlaar(true);
    }
};

QTEST_MAIN(MinpuntTest)
#include "test_minpunt.moc"
