#include "exercises/splitting/frmsplitsrij.h"

#include <QFrame>
#include <QStringList>

#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"
#include "exercises/splitting/splitting.h"

namespace rekenbord {

namespace {

using namespace splitsen;

// Not the pure green: the balls of the given part have their own shade.
constexpr Bgr balgroen = 0x00FB00;
constexpr Bgr juist = 0x626200; // dark teal
constexpr Bgr fout = kleurfout;

constexpr int rijTop(int i) { return 1320 + 600 * i; }

// The order in which the part values deel1 .. deel10 fill the rows.
constexpr int rijVolgorde[FrmSplitsrij::rijen] = {2, 1, 4, 3, 6, 5, 7, 8, 9, 10};

// The fact family of the splitting N = L + P, as the child reads it after a
// right answer: both sums, both ways of splitting N, both differences.
QString splitsfeiten(const QString& L, int vriendje, int getal)
{
    const QString P = tekst(vriendje);
    const QString N = tekst(getal);
    return QStringList{
        L + " + " + P + " = " + N,
        P + " + " + L + " = " + N,
        QString(),
        N + " = " + P + " + " + L,
        N + " = " + L + " + " + P,
        QString(),
        L + " = " + N + " - " + P,
        P + " = " + N + " - " + L,
    }.join(regel);
}

void achtergrond(QLineEdit* vak, Bgr c) { Declared<QLineEdit>(vak).background(c); }
void tekstkleur(QLineEdit* vak, Bgr c) { Declared<QLineEdit>(vak).textColour(c); }

} // namespace

FrmSplitsrij::FrmSplitsrij()
    : Window({"frmsplitsrij", QStringLiteral("splitsing memoriseren"), Border::Sizable, 11880, 7800, bgrOf(buttonFace())})
{
    const Bgr inkt = bgrOf(windowText());

    cmdstop_ = button("cmdstop", {120, 6600, 1575, 915}).picture("stopbord").face(0x000080).tip(QStringLiteral("stop !"));
    for (int i = 0; i < rijen; ++i)
        cmdeen_[i] = button(indexed("cmdeen", i), {7560, rijTop(i), 735, 615}).picture("vraagteken").hidden();
    for (int i = 0; i < rijen; ++i) {
        txtsplis_[i] = textBox(indexed("txtsplis", i), {6360, rijTop(i), 615, 615})
                           .font("Arial", 21.75)
                           .align(Qt::AlignCenter)
                           .background(bgrOf(windowBackground()))
                           .textColour(inkt)
                           .hidden();
    }
    cmdstart_ = button("cmdstart", {2040, 6600, 1575, 915}).picture("raket").face(0xC000C0);
    image("Image2", {11280, 7320, 480, 420}, "weblogo").tip(makerWebAddress());
    // Both arrows run from the number down to the two columns; the right
    // shaft crosses the number label, in front of it.
    Line* line4 = &line("Line4", 6720, 360, 6720, 1320).width(3).colour(inkt);
    lblgetal_ = label("lblgetal", {4680, 120, 2175, 735})
                    .font("Arial", 36)
                    .align(Qt::AlignHCenter | Qt::AlignTop)
                    .background(oranje)
                    .textColour(zwart);
    Line* line1 = &line("Line1", 4560, 360, 4560, 1320).width(3).colour(inkt);
    shape("Shape5", {3960, 0, 4455, 975}).fill(oranje).border(inkt);
    Line* line6 = &line("Line6", 6360, 1080, 6720, 1320).width(3).colour(inkt);
    Line* line5 = &line("Line5", 7080, 1080, 6720, 1320).width(3).colour(inkt);
    Line* line3 = &line("Line3", 4920, 1080, 4560, 1320).width(3).colour(inkt);
    Line* line2 = &line("Line2", 4200, 1080, 4560, 1320).width(3).colour(inkt);
    pijlen_ = {line1, line2, line3, line4, line5, line6};
    for (Line* l : pijlen_)
        l->hide();

    for (int k = 0; k <= splitsen::ballen; ++k) {
        Shape& bol = shape(indexed("shpbol", k), splitsen::bolPlaats(k), Shape::Circle).border(inkt);
        if (k > 0)
            bol.fill(grijs);
        bol.hide();
        shpbol_[k] = &bol;
    }
    lblmemo_ = label(indexed("lblmemo", 0), {9000, 720, 2535, 5655})
                   .font("Arial", 21.75)
                   .align(Qt::AlignHCenter | Qt::AlignTop)
                   .background(oranje)
                   .textColour(zwart);
    for (int i = 0; i < rijen; ++i) {
        auto l = label(indexed("lblsplits", i), {4320, rijTop(i), 615, 615})
                     .font("Arial", 21.75)
                     .align(Qt::AlignHCenter | Qt::AlignTop)
                     .background(oranje)
                     .textColour(zwart)
                     .singleBorder()
                     .hidden();
        lblsplits_[i] = l;
    }
    shape("Shape1", {360, 600, 3135, 1215}).fill(lichtgeel).border(inkt);
    shape("Shape2", {0, 0, 3855, 7815}).fill(lichtgeel).border(inkt);
    shape("Shape3", {3960, 480, 4455, 7815}).fill(lichtgroen).border(inkt);
    shape("Shape4", {8520, 0, 3375, 7815}).fill(oranje).border(inkt);

    QList<QWidget*> order{cmdstart_};
    for (int i = 0; i < rijen; ++i)
        order << txtsplis_[i] << cmdeen_[i];
    order << cmdstop_;
    focusOrder(order);

    onClick(cmdstart_, [this] { start(); });
    for (int i = 0; i < rijen; ++i) {
        onClick(cmdeen_[i], [this, i] { controleer(i); });
        connect(txtsplis_[i], &QLineEdit::textChanged, this, [this, i] { tekstGewijzigd(i); });
        onClick(txtsplis_[i], [this, i] { klikInVak(i); });
    }
    onClick(cmdstop_, [this] {
        herstel();
        showWindow("frmkiesbasis");
        hideWindow(this);
    });
}

void FrmSplitsrij::start()
{
    herstel();
    reseed();
    for (int d = 0; d < rijen; ++d)
        deel_[d] = d + 1;
    getal_ = trekgetal(9);
    lblgetal_->setText(tekst(getal_));
    for (int i = 0; i <= getal_; ++i)
        lblsplits_[i]->show();
    for (int i = 0; i <= getal_; ++i)
        txtsplis_[i]->show();
    txtsplis_[0]->setFocus();
    for (Line* l : pijlen_)
        l->show();
    begrensdelen();
    zetdelen();
}

// A part larger than N cannot be split off N; it is brought down to N - 1.
void FrmSplitsrij::begrensdelen()
{
    for (int& d : deel_)
        if (d > getal_)
            d = getal_ - 1;
}

void FrmSplitsrij::zetdelen()
{
    for (int i = 0; i < rijen; ++i)
        lblsplits_[i]->setText(tekst(deel_[rijVolgorde[i] - 1]));
}

void FrmSplitsrij::controleer(int rij)
{
    QLineEdit* vak = txtsplis_[rij];
    lblmemo_->clear();
    if (!isGetal(vak->text()))
        vak->setText(QStringLiteral("0"));
    tekstkleur(vak, wit);

    const QString gegeven = lblsplits_[rij]->text();
    const int deel = gegeven.toInt();
    vriendje_ = getal_ - deel;
    // Compared by value as typed: "03" is 3, and a number too long for any
    // whole number is simply not the vriendje.
    if (*leesGetal(vak->text()) == vriendje_) {
        achtergrond(vak, juist);
        lblmemo_->setText(splitsfeiten(gegeven, vriendje_, getal_));
    } else {
        achtergrond(vak, fout);
    }

    for (int k = 1; k <= getal_; ++k) {
        shpbol_[k]->fill(k <= deel ? balgroen : grijs);
        shpbol_[k]->show();
    }
    cmdeen_[rij]->hide();
}

void FrmSplitsrij::tekstGewijzigd(int rij)
{
    cmdeen_[rij]->show();
    tekstkleur(txtsplis_[rij], zwart);
    for (int k = 1; k <= splitsen::ballen; ++k)
        shpbol_[k]->fill(grijs);
    verbergBallen(splitsen::ballen);
}

void FrmSplitsrij::klikInVak(int rij)
{
    txtsplis_[rij]->clear();
    achtergrond(txtsplis_[rij], wit);
    for (QPushButton* knop : cmdeen_)
        knop->hide();
    lblmemo_->clear();
    verbergBallen(getal_);
}

void FrmSplitsrij::verbergBallen(int tot)
{
    for (int k = 1; k <= tot; ++k)
        shpbol_[k]->hide();
}

// Back to the start state. The balls follow from the boxes: they only show
// after a check, which leaves text in its box, so emptying the boxes hides them.
void FrmSplitsrij::herstel()
{
    for (QLabel* l : lblsplits_) {
        l->clear();
        l->hide();
    }
    for (QLineEdit* vak : txtsplis_) {
        vak->clear();
        achtergrond(vak, wit);
        vak->hide();
    }
    for (QPushButton* knop : cmdeen_)
        knop->hide();
    lblmemo_->clear();
    for (Line* l : pijlen_)
        l->hide();
    lblgetal_->clear();
}

void registerSplitsrij(Registry& r)
{
    r.add("frmsplitsrij", [] { return new FrmSplitsrij; });
}

} // namespace rekenbord
