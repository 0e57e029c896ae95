// Hostile typed text: every text box of every window the program knows gets
// empty and blank text, huge and wrapping numbers, letters, signs, other
// scripts' digits, emoji, control characters and pasted pages, set and typed,
// and is then sent through the window's own buttons. Nothing may crash, the
// window stays usable, and a read-only box keeps its text. The parser every
// window checks typed answers with is fuzzed against a plain description of
// what a number is.
#include <QtTest>

#include <QClipboard>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <limits>

#include "common/numbers.h"
#include "common/registry.h"
#include "common/seams.h"
#include "common/widgets.h"
#include "common/window.h"
#include "monkey.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

// The text boxes of a window (not those of a child window it holds).
QList<QWidget*> textBoxes(QWidget* window)
{
    QList<QWidget*> boxes;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<TextArea*>(c))
            continue;
        QWidget* owner = c->parentWidget();
        while (owner && owner != window && !Registry::instance().knows(owner->objectName()))
            owner = owner->parentWidget();
        if (owner == window)
            boxes << c;
    }
    return boxes;
}

bool readOnly(QWidget* box)
{
    if (auto* l = qobject_cast<QLineEdit*>(box))
        return l->isReadOnly();
    return static_cast<TextArea*>(box)->isReadOnly();
}

QString textOf(QWidget* box) { return box->property("text").toString(); }
void setTextOf(QWidget* box, const QString& t) { box->setProperty("text", t); }

// A button may have left the window (its stop): the child comes back to it.
void showAgain(QWidget* w)
{
    if (w->isVisible())
        return;
    showWindow(w->objectName());
    testkit::settle();
}

// A click into the box, as a child gives it the keyboard; false where the
// box does not take it (disabled, or something lies in front of it).
bool clickInto(QWidget* box)
{
    if (!box->isVisible() || !box->isEnabled())
        return false;
    monkey::clickAt(box);
    return box->window()->focusWidget() == box;
}

// Into the box through the window system: all selected, the text typed, Enter.
void typeInto(QWidget* box, const QString& text)
{
    if (!clickInto(box))
        return;
    QTest::keyClick(box->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    monkey::type(box, text.left(300) + QLatin1Char('\n'));
}

void pasteInto(QWidget* box, const QString& text)
{
    if (!clickInto(box))
        return;
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box->window()->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    testkit::settle();
}

// What counts as a number, said plainly: blanks, an optional sign, the
// digits 0-9, blanks. Its size from the digits themselves.
struct Reference {
    bool isNumber = false;
    bool tooLarge = false;
    qint64 value = 0;
};

Reference reference(const QString& text)
{
    // Unicode properties: a blank is any of the script's blanks, as in trimming.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)([0-9]+)\\s*$"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = number.match(text);
    Reference r;
    if (!m.hasMatch())
        return r;
    r.isNumber = true;
    QString digits = m.captured(2);
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    const bool negative = m.captured(1) == QLatin1String("-");
    r.tooLarge = digits.size() > 10 || digits.toLongLong() > std::numeric_limits<qint32>::max();
    if (r.tooLarge)
        r.value = negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    else
        r.value = negative ? -digits.toLongLong() : digits.toLongLong();
    return r;
}

// A window with one answer box and its check, and a read-only box.
class Proef : public Window {
public:
    Proef(QStringList& typed, QStringList& checked)
        : Window({"frmproef", QStringLiteral("proef"), Border::Sizable, 6000, 4000, 0xFFFFFF})
    {
        QLineEdit* answer = textBox("txtantwoord", {240, 240, 1500, 400});
        textBox("txtvraag", {240, 840, 1500, 400}, QStringLiteral("3 + 4")).readOnly();
        QPushButton* check = button("cmdcontrole", {2400, 240, 1200, 600}, QStringLiteral("?"));
        button("cmdstop", {2400, 1200, 1200, 600}, QStringLiteral("stop"));
        onClick(check, [answer, &checked] { checked << answer->text(); });
        connect(answer, &QLineEdit::textChanged, this, [&typed](const QString& t) { typed << t; });
    }
};

} // namespace

class TypedInputTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        scriptMessageBox([this](QWidget*, const QString&, const QString&) { ++boxes_; });
        boxes_ = 0;
    }

    void everyTextBoxSurvivesHostileText_data()
    {
        QTest::addColumn<QString>("window");
        testkit::startFresh();
        for (const QString& name : Registry::instance().names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextBoxSurvivesHostileText()
    {
        QFETCH(QString, window);
        if (window == u"MDIForm2")
            QSKIP("The main window holds no text box of its own.");
        fuzz(window);
    }

    // The fuzz itself, on a window of its own: a writable box whose check
    // button reads it, and a read-only box beside it.
    void theFuzzReachesEveryBoxAndCheck()
    {
        QStringList typed, checked;
        Registry::instance().add(QStringLiteral("frmproef"), [&typed, &checked] {
            return new Proef(typed, checked);
        });
        fuzz(QStringLiteral("frmproef"));
        QVERIFY(!QTest::currentTestFailed());
        // Every text went to the check (set), and was typed key by key.
        for (const QString& text : monkey::hostileTexts())
            QVERIFY2(checked.contains(text), qPrintable(text.left(20)));
        QVERIFY(typed.contains(QStringLiteral("00")));
        QVERIFY(typed.contains(QStringLiteral("7\U0001F600")));
        QVERIFY(typed.contains(QString(10000, QLatin1Char('7'))));
    }

    // What the parser's own table leaves out.
    void typedNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plus sign") << "+5" << true << qint64(5);
        QTest::newRow("blank after the sign") << "- 5" << false << qint64(0);
        QTest::newRow("two signs") << "--5" << false << qint64(0);
        QTest::newRow("plus minus") << "+-5" << false << qint64(0);
        QTest::newRow("exponent") << "1e3" << false << qint64(0);
        QTest::newRow("hexadecimal") << "0x10" << false << qint64(0);
        QTest::newRow("one half") << QStringLiteral("\u00BD") << false << qint64(0);
        QTest::newRow("full-width seven") << QStringLiteral("\uFF17") << false << qint64(0);
        QTest::newRow("superscript two") << QStringLiteral("\u00B2") << false << qint64(0);
        QTest::newRow("right-to-left mark") << QStringLiteral("\u200F7") << false << qint64(0);
        QTest::newRow("emoji") << QStringLiteral("7\U0001F600") << false << qint64(0);
        QTest::newRow("no-break spaces") << QStringLiteral("\u00A07\u00A0") << true << qint64(7);
        QTest::newRow("line break after") << "7\r\n" << true << qint64(7);
        QTest::newRow("nul") << QString(QChar(0)) << false << qint64(0);
        QTest::newRow("largest that fits") << "2147483647" << true << qint64(2147483647);
        QTest::newRow("negative largest") << "-2147483647" << true << qint64(-2147483647);
        QTest::newRow("10000 digits") << QString(10000, QLatin1Char('9')) << true << std::numeric_limits<qint64>::max();
        QTest::newRow("10000 zeros") << QString(10000, QLatin1Char('0')) << true << qint64(0);
    }
    void typedNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, isNumber);
        QFETCH(qint64, value);
        const auto n = leesGetal(typed);
        QCOMPARE(n.has_value(), isNumber);
        if (n)
            QCOMPARE(n->value, value);
    }

    // Random texts, most of them nearly numbers, against the reference.
    void theParserAgreesWithAPlainReference()
    {
        const QString pieces[] = {
            QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("+"),
            QStringLiteral("-"), QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\r\n"),
            QStringLiteral("\u00A0"), QStringLiteral("\u3000"), QStringLiteral("a"), QStringLiteral("e"),
            QStringLiteral("."), QStringLiteral("\u0663"), QStringLiteral("\uFF17"), QStringLiteral("\u00BD"),
            QStringLiteral("\U0001F600"), QString(QChar(0)), QStringLiteral("\u200F"),
        };
        const int digitsAndSigns = 6;
        QRandomGenerator rng(20240314);
        for (int i = 0; i < 50000; ++i) {
            QString text;
            const int length = rng.bounded(0, 30);
            for (int k = 0; k < length; ++k) {
                // Mostly digits and signs, so that many texts are numbers.
                const int piece = rng.bounded(4) ? rng.bounded(digitsAndSigns) : rng.bounded(int(std::size(pieces)));
                text += pieces[piece];
            }
            const Reference want = reference(text);
            const auto got = leesGetal(text);
            QVERIFY2(got.has_value() == want.isNumber, qPrintable(QStringLiteral("\"%1\"").arg(text)));
            if (!got)
                continue;
            QVERIFY2(got->tooLarge == want.tooLarge && got->value == want.value,
                     qPrintable(QStringLiteral("\"%1\": %2").arg(text).arg(got->value)));
            // A number too large is never a small answer, whatever it wraps to.
            if (want.tooLarge)
                QVERIFY(!(*got == 0) && !(*got == 7) && !(*got == -1));
        }
    }

private:
    void fuzz(const QString& window)
    {
        showWindow(window);
        testkit::settle();
        QWidget* w = Registry::instance().window(window);
        const bool wasUsable = monkey::usable(w);
        const QList<QWidget*> boxes = textBoxes(w);

        for (QWidget* box : boxes) {
            if (!readOnly(box) || !box->isVisible())
                continue;
            // The child cannot change what the program wrote there.
            const QString before = textOf(box);
            typeInto(box, QStringLiteral("7a\u0663 "));
            pasteInto(box, QString(10000, QLatin1Char('7')));
            QCOMPARE(textOf(box), before);
        }

        bool writable = false;
        for (QWidget* box : boxes)
            writable = writable || !readOnly(box);
        if (!writable)
            return;

        const QStringList hostile = monkey::hostileTexts();
        for (const QString& text : hostile) {
            const QString shown = text.left(20);
            for (QWidget* box : textBoxes(w)) {
                if (readOnly(box))
                    continue;
                showAgain(w);
                setTextOf(box, text);
                testkit::settle();
                if (box->isVisible() && w->isVisible()) {
                    typeInto(box, text);
                    if (text.size() > 300)
                        pasteInto(box, text);
                }
                if (wasUsable)
                    QVERIFY2(monkey::usable(w), qPrintable(box->objectName() + " after \"" + shown + "\""));
            }
            // Each of the window's buttons with the text in every box: the
            // checks take it as a child's answer.
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                showAgain(w);
                if (!b->isVisible() || !b->isEnabled())
                    continue;
                for (QWidget* box : textBoxes(w))
                    if (!readOnly(box))
                        setTextOf(box, text);
                monkey::clickAt(b);
                const QString why = monkey::strandedReason();
                QVERIFY2(why.isEmpty(), qPrintable(b->objectName() + " after \"" + shown + "\": " + why));
            }
            showAgain(w);
        }
        if (!boxes.isEmpty())
            qInfo("%s: %lld text boxes, %d message boxes", qPrintable(window), qlonglong(boxes.size()), boxes_);
    }

    int boxes_ = 0;
};

QTEST_MAIN(TypedInputTest)
#include "test_typed_input.moc"
