#include "exercises/worksheets/werkblad.h"

#include "common/maker.h"
#include "common/pictures.h"
#include "common/random.h"
#include "common/registry.h"
#include "exercises/worksheets/frmtelafE.h"
#include "exercises/worksheets/frmtelop.h"
#include "exercises/worksheets/frmtelopEgemengd.h"
#include "exercises/worksheets/frmtelopTE.h"
#include "exercises/worksheets/frmtrekafTE.h"

namespace rekenbord {

namespace {

constexpr Bgr blad = 0xD6D6D6;
constexpr Bgr paneel = 0x808000;   // the signs, the verdicts and the score panel
constexpr Bgr lichtgroen = 0xC0FFC0;
constexpr Bgr lichtblauw = 0xFF8080;

constexpr int rijhoogte = 720;
constexpr int hoogte = 675;
// Sums 1 to 10 fill the left column, 11 to 20 the right one.
constexpr int rij(int i) { return i <= 10 ? i : i - 10; }
constexpr int top(int i) { return rijhoogte * (rij(i) - 1); }
constexpr int kolom(int i) { return i <= 10 ? 0 : 5400; }

// The reward of each row, the same in both columns.
constexpr const char* stripkop[10] = {"figuurtje 1", "stripkop 2", "figuurtje 2", "stripkop 4", "figuurtje 4",
                                      "figuurtje 5", "figuurtje 6", "figuurtje 7", "figuurtje 8", "figuurtje 9"};

const QString prima = QStringLiteral(" prima ");

void achtergrond(QLabel* l, Bgr c) { Declared<QLabel>(l).background(c); }

// The sign and equals boxes and the second numbers are part of the printed
// sum: what the child types there would change the sum on screen but not the
// sum that is judged, so they take no typing. A click still takes the focus
// there, so that digits typed next change nothing rather than an answer out
// of the child's sight; Tab goes from answer to answer only.
template <class W>
void vast(Declared<W>& box)
{
    box.readOnly();
    box->setFocusPolicy(Qt::ClickFocus);
}

} // namespace

Som trekEenheid(int som)
{
    if (som == 12)
        return {trekgetal(7), 0};
    if (som == 19)
        return {trekgetal0(7) + 2, 0};
    return {trekgetal(9), 0};
}

Som trekVerschil(int)
{
    Som s;
    s.a = trekgetal(9);
    s.b = trekgetal(9);
    if (s.a + s.b <= 9 && s.b <= s.a)
        return s;
    do {
        s.b = trekgetal(9);
        s.a = trekgetal(9);
    } while (!(s.a + s.b <= 9 && s.b < s.a));
    return s;
}

Som trekOptelling(int)
{
    Som s;
    s.a = trekgetal(9);
    s.b = trekgetal(9);
    while (s.a + s.b > 9) {
        s.b = trekgetal(9);
        s.a = trekgetal(9);
    }
    return s;
}

Werkblad::Werkblad(const Bladsoort& soort)
    : Window({soort.name, soort.caption, Border::Sizable, 12000, 7680, blad}), soort_(soort)
{
    if (soort_.tovenaar)
        setWindowIcon(pictureIcon("tovenaar"));

    cmdstart_ = button("cmdstart", {10800, 4200, 1095, 735}).picture("raket").face(0xFF00FF).tip(QStringLiteral("START"));
    cmdcontrole_ = button("cmdcontrole", {10800, 5040, 1095, 735})
                       .picture("groeneauto").face(0x80FF80).tip(QStringLiteral("CONTROLE")).hidden();
    cmdstop_ = button("cmdstop", {10800, 5880, 1095, 735}).picture("stopbord").face(0x000080).hidden();
    image("Image1", {11160, 6840, 480, 420}, "weblogo").tip(makerWebAddress());

    // Each check button lies in front of its verdict label.
    for (int i = 1; i <= sommen; ++i)
        cmdvraag_[std::size_t(i - 1)] = button(QStringLiteral("cmdvraag%1").arg(i), {kolom(i) + 2880, top(i), 975, hoogte})
                                            .picture("vraagteken").face(groen).hidden();
    for (int i = 1; i <= sommen; ++i)
        lbloordeel_[std::size_t(i - 1)] = label(indexed("lbloordeel", i - 1), {kolom(i) + 2880, top(i), 975, hoogte})
                                              .background(paneel).textColour(wit).font("Arial", 14.25, Bold | Italic)
                                              .align(Qt::AlignHCenter | Qt::AlignTop);

    // The rewards stand on two rounded strips.
    for (int i = 1; i <= sommen; ++i) {
        const int k = i - 1;
        const int kopTop = soort_.kopBovenaan.contains(k) ? top(i) : top(i) + 120;
        imggroen_[std::size_t(k)] = image(indexed("imggroen", k), {i <= 10 ? 4200 : 9480, kopTop, 480, 480},
                                          stripkop[rij(i) - 1]).hidden();
    }
    shape("Shape1", {3960, 0, 855, 7215}, Shape::RoundedRectangle).fill(lichtblauw);
    shape("Shape2", {9360, 0, 855, 7215}, Shape::RoundedRectangle).fill(lichtblauw);

    // The score panel: the count over the fixed 20, on one backdrop.
    lblmemo_ = label("lblmemo", {10800, 120, 1095, 615})
                   .background(paneel).textColour(wit).font("Arial", 14.25).align(Qt::AlignHCenter | Qt::AlignTop).wrap();
    lblteller_ = label("lblteller", {10800, 960, 1095, 855})
                     .background(paneel).textColour(wit).font("Arial", 27.75).align(Qt::AlignHCenter | Qt::AlignTop);
    line("Line1", 10800, 2160, 11880, 2160).width(6).colour(0xE0E0E0);
    label("lbltotaal", {10800, 2400, 1095, 855}, QStringLiteral("20"))
        .background(paneel).textColour(wit).font("Arial", 27.75).align(Qt::AlignHCenter | Qt::AlignTop);
    label("lblmemo2", {10800, 3360, 1095, 615}, QStringLiteral("juist"))
        .background(paneel).textColour(wit).font("Arial", 14.25).align(Qt::AlignHCenter | Qt::AlignTop);
    label("Label1", {10800, 0, 1095, 4095}).background(paneel);

    // The sums, row by row; of two neighbouring boxes the right one lies in front.
    for (int i = 1; i <= sommen; ++i) {
        const int k = i - 1, r = rij(i), x = kolom(i);
        const double tekengrootte = i <= 10 ? 15.75 : 20.25;
        txtantwoord_[std::size_t(k)] = textBox(indexed("txtantwoord", i), {x + 1920, top(i), 855, hoogte})
                                           .font("Arial", 20.25, Bold).align(Qt::AlignCenter);
        auto is = textBox(indexed("txtteken", i <= 10 ? r + 9 : r + 29), {x + 1440, top(i), 495, hoogte}, QStringLiteral("="))
                      .background(paneel).textColour(wit).font("Arial", tekengrootte).align(Qt::AlignCenter);
        vast(is);
        auto tweede = textBox(indexed("txtgetal2", k), {x + 960, top(i), 495, hoogte})
                          .background(wit).textColour(0x404040).font("Arial", 15.75).align(Qt::AlignCenter);
        vast(tweede);
        auto teken = textBox(indexed("txtteken", i <= 10 ? r - 1 : r + 19), {x + 480, top(i), 495, hoogte},
                             QString::fromLatin1(soort_.teken))
                         .background(paneel).textColour(wit).font("Arial", tekengrootte).align(Qt::AlignCenter);
        vast(teken);
        txtgetal1_[std::size_t(k)] = textBox(indexed("txtgetal1", k), {x, top(i), 495, hoogte})
                                         .background(lichtgroen).textColour(zwart).font("Arial", 15.75)
                                         .align(Qt::AlignCenter).disabled();
        txtgetal2_[std::size_t(k)] = tweede;
        txtteken_[std::size_t(i <= 10 ? r - 1 : r + 19)] = teken;
        txtteken_[std::size_t(i <= 10 ? r + 9 : r + 29)] = is;
    }

    shape("Shape4", {4920, 0, 375, 7335}).fill(rood);
    shape("Shape3", {10320, 0, 375, 7335}).fill(rood);
    shape("Shape5", {0, 7320, 11895, 255}).fill(rood);

    QList<QWidget*> volgorde(txtantwoord_.begin(), txtantwoord_.end());
    volgorde << cmdstart_ << cmdcontrole_;
    for (QPushButton* b : cmdvraag_)
        volgorde << b;
    volgorde << cmdstop_;
    focusOrder(volgorde);

    onClick(cmdstart_, [this] { start(); });
    onClick(cmdcontrole_, [this] { controleauto(); });
    onClick(cmdstop_, [this] { stop(); });
    for (int i = 1; i <= sommen; ++i) {
        onClick(vraagknop(i), [this, i] { controleer(i); });
        connect(antwoordvak(i), &QLineEdit::textChanged, this, [this, i] { veranderd(i); });
        onClick(antwoordvak(i), [this, i] { antwoordvak(i)->clear(); });
    }
}

void Werkblad::laadstappen()
{
    centreer();
    nulTeller();
    lblmemo_->setText(QStringLiteral(" je ") + QStringLiteral(" maakt "));
}

void Werkblad::load()
{
    laadstappen();
    if (soort_.herstelBijLaden)
        herstel();
}

void Werkblad::activation()
{
    if (soort_.laadstappenBijActivering)
        laadstappen();
}

// The count starts again at 0: from here on each sum counts once more when it
// is checked right.
void Werkblad::nulTeller()
{
    aantaljuist_ = 0;
    geteld_.fill(false);
    lblteller_->setText(tekst(0));
}

void Werkblad::start()
{
    herstel();
    cmdstart_->hide();
    // The car comes once the last sum of a column has an answer.
    cmdcontrole_->hide();
    antwoordvak(1)->setFocus();
    reseed();
    for (int i = 1; i <= sommen; ++i) {
        const std::size_t k = std::size_t(i - 1);
        som_[k] = soort_.trekregel(i);
        txtgetal2_[k]->setText(tekst(soort_.tiental2 + som_[k].b));
        txtgetal1_[k]->setText(tekst(soort_.tiental1 + som_[k].a));
    }
    for (std::size_t k = 0; k < sommen; ++k) {
        const int eerste = soort_.tiental1 + som_[k].a;
        const int tweede = soort_.tiental2 + som_[k].b;
        oplossing_[k] = qint16(qstrcmp(soort_.teken, "+") == 0 ? eerste + tweede : eerste - tweede);
    }
    bladStaat_ = true;
}

void Werkblad::controleauto()
{
    for (QPushButton* b : cmdvraag_)
        b->show();
    cmdcontrole_->hide();
    for (QLineEdit* vak : txtantwoord_)
        if (vak->text().isEmpty())
            vak->setText(QStringLiteral("0"));
}

void Werkblad::controleer(int i)
{
    const std::size_t k = std::size_t(i - 1);
    QLineEdit* vak = antwoordvak(i);
    if (!isGetal(vak->text()))
        vak->setText(QStringLiteral("0"));
    // Judged by value as typed, so a number too large for any answer is
    // simply wrong and never wraps round to a right one.
    antwoord_[k] = leesGetal(vak->text());
    vraagknop(i)->hide();

    // A sheet without drawn sums has nothing to judge: no praise, no count.
    if (bladStaat_) {
        if (*antwoord_[k] == oplossing_[k]) {
            lbloordeel_[k]->setText(prima);
            // Praise never stands on the red of an earlier wrong try.
            achtergrond(lbloordeel_[k], paneel);
            imggroen_[k]->show();
            if (!geteld_[k]) {
                geteld_[k] = true;
                lblteller_->setText(tekst(++aantaljuist_));
            }
        } else {
            achtergrond(lbloordeel_[k], kleurfout);
            const Som s = som_[k];
            lbloordeel_[k]->setText(tekst(s.a) + QStringLiteral(" %1 ").arg(QLatin1String(soort_.teken)) + tekst(s.b)
                                     + QStringLiteral(" = "));
            // A sum found wrong again loses its reward and its place in the count.
            imggroen_[k]->hide();
            if (geteld_[k]) {
                geteld_[k] = false;
                lblteller_->setText(tekst(--aantaljuist_));
            }
        }
    }

    if (i == 10 || i == 20) {
        cmdstart_->show();
        cmdstop_->show();
    }
}

void Werkblad::stop()
{
    herstel();
    // The sheet is blank now, so the next visit must be able to begin one.
    // STOP can be clicked while START is hidden: it stays up through a START
    // made with box 1 already empty.
    cmdstart_->show();
    if (soort_.autoWegBijStop)
        cmdcontrole_->hide();
    showWindow("frmkiesbasis");
    hideWindow(this);
}

// Box 10 and box 20 end a column: typing there brings the car. Typing in box
// 1 begins the sheet anew, so the check and the way out wait.
void Werkblad::veranderd(int i)
{
    if (i == 1) {
        cmdcontrole_->hide();
        cmdstop_->hide();
    }
    if (i == 10 || i == 20)
        cmdcontrole_->show();
}

void Werkblad::herstel()
{
    bladStaat_ = false;
    nulTeller();
    for (QLineEdit* vak : txtgetal1_)
        vak->clear();
    for (QLineEdit* vak : txtgetal2_)
        vak->clear();
    for (QLabel* kop : imggroen_)
        kop->hide();
    for (QLabel* l : lbloordeel_)
        l->clear();
    for (QLabel* l : lbloordeel_)
        achtergrond(l, paneel);
    for (QLineEdit* vak : txtantwoord_)
        vak->clear();
    for (QPushButton* b : cmdvraag_)
        b->hide();
}

void registerWorksheets(Registry& r)
{
    for (const Bladsoort* s : {&frmtelop(), &frmtelafE(), &frmtrekafTE(), &frmtelopEgemengd(), &frmtelopTE()})
        r.add(QString::fromLatin1(s->name), [s] { return new Werkblad(*s); });
}

} // namespace rekenbord
