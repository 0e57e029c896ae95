/*
 * Builds the table of nineteen drill designs once: addition sets every member of a row,
 * subtraction and the two WithField helpers each take a design and change a few members, and with
 * applies one row's own changes last. Rows are values, so a change to one row never reaches
 * another. drillDesigns keeps the result in a function-local static, so every reference it hands
 * out stays valid for the rest of the program.
 */
#include "exercises/drills/drill_table.h"

#include <QLatin1String>

namespace rekenbord {

namespace {

using Centre = DrillDesign::Centre;

// Rating thresholds, high to low, shared by every row except frmsom100, which sets its own.
constexpr std::array<int, 7> gewoneGrenzen{24, 21, 18, 15, 12, 9, 6};

// The base row names every member of DrillDesign; C++20 designated initializers must follow the
// struct's declaration order, so a new member goes at its matching place in this list.
DrillDesign addition(const char* name, int heightTw, Centre centre, ProblemGenerator problem, bool reseeds,
                     int problemWidthTw)
{
    return {
        .name = name, .menu = "frmbasis", .heightTw = heightTw, .centre = centre,
        .hidesBeforeEnablingMenu = false,
        .problem = problem, .reseeds = reseeds, .fallStepTw = 20, .grenzen = gewoneGrenzen, .lowercaseSuper = false,
        .columnShiftTw = {0, 0}, .wideClock = false, .wideTime = false, .problemWidthTw = problemWidthTw,
        .logoTw = {9600, 5520}, .logoName = "Image8", .answerTopTw = 4980, .answerHeightTw = 795,
        .coverWidthTw = 5775, .vandaagTopTw = 270, .instructionTw = std::nullopt, .startFace = 0xC000C0,
        .tipOnWipe = false, .field = std::nullopt,
    };
}

// Subtraction starts from the addition row and changes only the menu and the layout of the
// right-hand column, clock and logo; the menu string frmbasis2 is also what
// DrillDesign::subtraction() tests.
DrillDesign subtraction(const char* name, int heightTw, Centre centre, ProblemGenerator problem, bool reseeds,
                        int problemWidthTw, bool lowercaseSuper)
{
    DrillDesign d = addition(name, heightTw, centre, problem, reseeds, problemWidthTw);
    d.menu = "frmbasis2";
    d.lowercaseSuper = lowercaseSuper;
    d.columnShiftTw = {480, 0};
    d.wideClock = true;
    d.logoTw = {9480, 5760};
    return d;
}

// The addition help drills share the place of the right-hand column and the wide clock.
DrillDesign additionWithField(DrillDesign d, int memoWidthTw, bool higherInFront)
{
    // The addition field shifts the column by 360 where subtraction shifts it by 480; the rest of
    // the field setup differs from subtraction in hint position, resume colour and the
    // higherInFront choice passed in.
    d.columnShiftTw = {360, 0};
    d.wideClock = true;
    d.logoTw = {9480, 5760};
    d.field = FieldDesign{.addition = true, .memoWidthTw = memoWidthTw, .resumeFace = 0x00FF00, .hintLeftTw = 1320,
                          .higherInFront = higherInFront};
    return d;
}

// Keeps the column shift (480, 0) of the subtraction row it receives unless a row overrides it, as
// mintrain20 does; it lowers and enlarges the answer box and sets the field to subtraction with
// the higher number in front.
DrillDesign subtractionWithField(DrillDesign d, int memoWidthTw, Bgr resumeFace)
{
    d.answerTopTw = 4920;
    d.answerHeightTw = 855;
    d.field = FieldDesign{.addition = false, .memoWidthTw = memoWidthTw, .resumeFace = resumeFace, .hintLeftTw = 1560,
                          .higherInFront = true};
    return d;
}

// Applies one row's own changes to a copy, so a tweak can follow the helpers without a helper of
// its own.
template <class F>
DrillDesign with(DrillDesign d, F change)
{
    change(d);
    return d;
}

// The count 19 is written here, in drillDesigns and in its declaration; all must match the rows,
// and an extra row does not compile.
std::array<DrillDesign, 19> makeDesigns()
{
    namespace p = problems;
    return {{
        addition("frmde", 6270, Centre::Load, p::frmde, true, 3255),
        addition("frmhe", 6285, Centre::Load, p::frmhe, true, 3135),
        with(addition("frmtene", 6270, Centre::Activation, p::frmtene, true, 3375),
             [](DrillDesign& d) { d.answerTopTw = 4920; }),
        addition("teleen", 6270, Centre::Activation, p::teleen, true, 3135),
        with(addition("teltien", 6270, Centre::Activation, p::teltien, true, 2775),
             [](DrillDesign& d) { d.logoTw = {9600, 5640}; }),
        with(addition("frmsom10", 6180, Centre::Load, p::frmsom10, true, 3975),
             [](DrillDesign& d) { d.fallStepTw = 30; }),
        with(additionWithField(addition("train20", 6285, Centre::LoadAndActivation, p::train20, false, 2895), 4335,
                               true),
             [](DrillDesign& d) {
                 d.hidesBeforeEnablingMenu = true;
                 d.wideTime = true;
             }),
        with(additionWithField(addition("train40", 6255, Centre::Activation, p::train40, true, 3135), 4095, false),
             [](DrillDesign& d) {
                 d.hidesBeforeEnablingMenu = true;
                 d.answerTopTw = 4920;
             }),
        with(additionWithField(addition("train100", 6270, Centre::Load, p::train100, true, 3015), 4095, false),
             [](DrillDesign& d) {
                 // Overrides the column shift additionWithField just set; with runs after the
                 // helpers, so its values win.
                 d.columnShiftTw = {360, 120};
                 d.tipOnWipe = true;
             }),

        subtraction("frmminsom10", 6270, Centre::Load, p::frmminsom10, true, 3975, true),
        with(subtraction("frmsom100", 6285, Centre::FirstShowing, p::frmsom100, false, 3975, true),
             [](DrillDesign& d) {
                 d.logoName = "Image2";
                 d.grenzen = {21, 19, 16, 13, 10, 7, 4};
             }),
        with(subtraction("frmmindt", 6225, Centre::FirstShowing, p::frmmindt, false, 3135, true),
             [](DrillDesign& d) { d.logoName = "Image2"; }),
        with(subtraction("frmminde", 6270, Centre::Load, p::frmminde, true, 2775, false),
             [](DrillDesign& d) { d.coverWidthTw = 5655; }),
        with(subtractionWithField(subtraction("mintrain20", 6285, Centre::Load, p::mintrain20, false, 2775, true),
                                  3975, 0x80FF80),
             [](DrillDesign& d) { d.columnShiftTw = {360, 0}; }),
        with(subtractionWithField(subtraction("mintrain30", 6270, Centre::Load, p::mintrain30, true, 3015, true),
                                  4095, 0x80FF80),
             [](DrillDesign& d) {
                 d.vandaagTopTw = 240;
                 // These lines rely on field holding a value, which subtractionWithField set
                 // before with runs.
                 d.field->frameWidthTw = 5895;
                 d.field->frameHeightTw = 4455;
             }),
        with(subtractionWithField(subtraction("mintrain40", 6255, Centre::Load, p::mintrain40, true, 3255, false),
                                  3855, 0x00FF00),
             [](DrillDesign& d) { d.instructionTw = QPoint(6720, 600); }),
        subtractionWithField(subtraction("mintrain50", 6285, Centre::Load, p::mintrain50, false, 3015, true), 3855,
                             0x00FF00),
        with(subtractionWithField(subtraction("mintrain60", 6285, Centre::Load, p::mintrain60, true, 2895, true),
                                  4095, 0x00FF00),
             [](DrillDesign& d) {
                 d.logoTw = {9600, 5760};
                 d.startFace = 0xFF00FF;
             }),
        subtractionWithField(subtraction("mintrain70", 6270, Centre::Load, p::mintrain70, false, 3015, true), 3975,
                             0x00FF00),
    }};
}

} // namespace

// Compares the text of menu, not the pointer, so the result holds whatever literal a row's menu
// points to.
bool DrillDesign::subtraction() const { return QLatin1String(menu) == QLatin1String("frmbasis2"); }

const std::array<DrillDesign, 19>& drillDesigns()
{
    // Built on the first call only; the C++ rules for function-local statics make that
    // initialisation happen once, even with concurrent callers.
    static const std::array<DrillDesign, 19> designs = makeDesigns();
    return designs;
}

} // namespace rekenbord
