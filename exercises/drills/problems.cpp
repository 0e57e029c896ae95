/*
 * Generates the problems of the falling drills, one function per drill, each drawing from the
 * shared random generator through een and nul. Several generators repeat their draws in a loop
 * until the drill's rule holds; frmmindt limits its second number instead. make and written pack
 * the two written numbers, the answer and the display text into a Problem. A dot marks the missing
 * number, and a question mark after the equals sign asks for the result.
 */
#include "exercises/drills/problems.h"

#include "common/numbers.h"
#include "common/random.h"

namespace rekenbord::problems {

namespace {

// Draws in 1..n and 0..n-1.
int een(int n) { return trekgetal(n); }
int nul(int n) { return trekgetal0(n); }

// The placeholder written where the answer belongs.
const QString invulteken = QStringLiteral(".");

Problem make(int eerste, int tweede, int oplossing, QString tekst)
{
    // All values here are below 30, so narrowing to qint16 loses nothing.
    return {qint16(eerste), qint16(tweede), qint16(oplossing), std::move(tekst)};
}

// "a + b = ?" and the like: the two numbers with the fixed words between and after them.
Problem written(int eerste, const char* tussen, int tweede, const char* na, int oplossing)
{
    return make(eerste, tweede, oplossing,
                tekst(eerste) + QLatin1String(tussen) + tekst(tweede) + QLatin1String(na));
}

} // namespace

Problem frmde()
{
    const int u = een(9);
    const int eerste = 10 + u;
    // For u = 3: "13 + . = 20", answer 7.
    return written(eerste, " + . = ", 20, "", 20 - eerste);
}

Problem frmhe()
{
    const int u = nul(9);
    // u may be 0: "10 + . = 10", answer 0.
    return written(10, " + . = ", 10 + u, "", u);
}

Problem frmtene()
{
    const int u = een(9);
    return written(10, " + ", u, " = ?", 10 + u);
}

Problem teleen()
{
    int a, b;
    do {
        a = een(9);
        b = nul(9);
    } while (!(a + b < 10));
    return written(a, " + ", b, " = .", a + b);
}

Problem teltien()
{
    int a, b;
    do {
        a = een(9);
        b = een(9);
    } while (!(a + b < 10));
    // For a = 2, b = 5: "15 + 2 = .", answer 17.
    return written(10 + b, " + ", a, " = .", 10 + a + b);
}

Problem frmsom10()
{
    const int u = een(9);
    return written(u, " + . = ", 10, "", 10 - u);
}

Problem train20()
{
    // A second addend of 0 comes only from the first draw.
    int x = een(19);
    int y = nul(19);
    // Redraws until the sum is at most 20.
    while (x + y > 20) {
        x = een(19);
        y = een(19);
    }
    return written(x, " + ", y, " = .", x + y);
}

Problem train40()
{
    int e = een(9);
    int u = een(9);
    while (e + u >= 10) {
        e = een(9);
        u = een(9);
    }
    const int tweede = 10 + u;
    // The answer comes first: for e = 3, u = 4 the text is ".  = 3 + 14", answer 17.
    return make(e, tweede, e + tweede,
                invulteken + QLatin1String("  = ") + tekst(e) + QLatin1String(" + ") + tekst(tweede));
}

Problem train100()
{
    int a, b;
    do {
        a = een(9);
        b = een(9);
    } while (!(a + b > 10));
    return written(a, " + ", b, " = ?", a + b);
}

Problem frmmindt()
{
    const int eenheden = een(10);
    int b = een(9);
    // beperkaftrekker: the difference never drops below ten.
    if (b > eenheden)
        b = eenheden - 1;
    const int eerste = 10 + eenheden;
    return written(eerste, " - ", b, " = ?", eerste - b);
}

Problem frmsom100()
{
    const int a = nul(10);
    const int eerste = 10 + a;
    // For a = 4: ". = 14 - 10", answer 4.
    return make(eerste, 10, a,
                invulteken + QLatin1String(" = ") + tekst(eerste) + QLatin1String(" - ") + tekst(10));
}

Problem frmminsom10()
{
    const int u = een(9);
    // For u = 3: "3 = 10 - .", answer 7.
    return make(u, 10, 10 - u, tekst(u) + QLatin1String(" = ") + tekst(10) + QLatin1String(" - ") + invulteken);
}

Problem frmminde()
{
    // A first pair passes with equal numbers; a redraw does not.
    int a = een(9);
    int b = een(9);
    if (a < b) {
        do {
            a = een(9);
            b = nul(9);
        } while (!(a > b));
    }
    // For a = 7, b = 3: "7 - . = 3", answer 4.
    return written(a, " - . = ", b, "", a - b);
}

Problem mintrain20()
{
    int x, y;
    do {
        x = een(19);
        y = nul(19);
    } while (!(x >= y));
    return written(x, " - ", y, " = ?", x - y);
}

Problem mintrain30()
{
    int x = een(9);
    int y = nul(9);
    if (x < y) {
        do {
            x = een(9);
            y = nul(9);
        } while (!(x > y));
    }
    return written(x, " - ", y, " = .", x - y);
}

Problem mintrain40()
{
    int u = een(9);
    int s = een(9);
    while (u >= s) {
        u = een(9);
        s = nul(9);
    }
    const int eerste = 10 + u;
    return written(eerste, " - ", s, " = ?", eerste - s);
}

Problem mintrain50()
{
    int a, b;
    do {
        a = een(9);
        b = nul(9);
    } while (!(a >= b));
    // For a = 6, b = 2: "16 - 12 = ?", answer 4.
    return written(10 + a, " - ", 10 + b, " = ?", a - b);
}

Problem mintrain60()
{
    const int u = een(9);
    return written(20, " - ", u, " = ?", 20 - u);
}

Problem mintrain70()
{
    const int u = een(9);
    // For u = 3: "20 - 13 = ?", answer 7.
    return written(20, " - ", 10 + u, " = ?", 10 - u);
}

} // namespace rekenbord::problems
