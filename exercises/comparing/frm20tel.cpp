#include "exercises/comparing/frm20tel.h"

#include <QGroupBox>
#include <QRegularExpression>

#include "common/getalbeeld.h"
#include "common/maker.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/registry.h"

namespace rekenbord {

namespace {

constexpr Bgr lichtoranje = 0x95CAFF; // the window at rest
constexpr Bgr oranje = 0x0080FF;      // the ten, and the sum
constexpr Bgr grijs = 0x808080;
constexpr Bgr veld = 0x00C000;
constexpr Bgr juist = 0x00E600;
constexpr Bgr fout = 0x2020FF;

// The places of both frames; a frame's ten animals form a number image.
constexpr getalbeeld::Tienvak tienvak{{360, 1560, 2760, 3840, 5160}, {360, 1320}, 480, 480};
// The unit squares, a number image on the grey ground.
constexpr getalbeeld::Tienvak eenhedenbeeld{{7080, 7980, 8880, 9780, 10680}, {1320, 1920}, 555, 495};

// Where each animal stands on the field, imgbeest(1..20).
constexpr std::array<QPoint, Frm20tel::dieren> veldplaatsen = {{
    {7920, 4440}, {1680, 5280}, {5760, 6120}, {8880, 4800}, {5040, 5160},
    {6720, 6000}, {9840, 4200}, {9240, 6120}, {11040, 5040}, {9960, 5160},
    {360, 5280},  {960, 6120},  {2520, 6000}, {3960, 6120}, {11040, 4080},
    {6840, 4560}, {7560, 5640}, {2760, 5160}, {8280, 5640}, {11040, 6000},
}};

// The place of imgtel(k) in its frame. In the frame "10" the fourth column
// holds 8 above 7; all ten always show together there.
int plaatsInFrame(int k)
{
    if (k == 7)
        return 7;
    if (k == 8)
        return 6;
    return (k - 1) % 10;
}

// The pose imgtel(k) shows: the animal's own, but 17 and 18 trade theirs.
int poseInFrame(int k) { return k == 17 ? 18 : k == 18 ? 17 : k; }

QByteArray hamster(int pose) { return "hamster " + QByteArray::number(pose); }

void achtergrond(QWidget* w, Bgr c) { Declared<QWidget>(w).background(c); }
void vakkleuren(QLineEdit* vak, Bgr grond, Bgr tekstkleur) { Declared<QLineEdit>(vak).background(grond).textColour(tekstkleur); }

// A number as a child may write the total: a whole number, with blanks, a
// sign or leading zeros, or one with a decimal point ("15.0", "15.", ".5").
// Such a text stays in the box as typed and is judged as text; only what is
// no number at all becomes "0". Nothing here turns the text into a value.
bool isGeschrevenGetal(QStringView typed)
{
    static const QRegularExpression metPunt(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?([0-9]+\\.[0-9]*|\\.[0-9]+)")));
    return isGetal(typed) || metPunt.match(typed.trimmed().toString()).hasMatch();
}

} // namespace

Frm20tel::Frm20tel() : Window({"frm20tel", QStringLiteral("Ordenen tot 20"), Border::Sizable, 11880, 7935, lichtoranje})
{
    const Bgr inkt = bgrOf(windowText());

    // Front to back: the buttons, the text box and the frames above all the rest.
    cmdstop_ = button("cmdstop", {960, 7080, 1815, 735}).picture("stopbord").face(0x000080).tip(QStringLiteral("stop !")).hidden();
    cmdper10_ = button("cmdper10", {3120, 7080, 1815, 735}, QStringLiteral("eerst 10")).font("Arial", 21.75).face(geel).hidden();
    cmdrest_ = button("cmdrest", {3120, 7080, 1815, 735}).font("Arial", 21.75).face(geel).hidden();
    cmdstart_ = button("cmdstart", {5440, 7080, 1815, 735}).picture("raket").face(0xC000C0);
    cmdcontrol_ = button("cmdcontrol", {7680, 7080, 1815, 735}).picture(hamster(14).constData()).face(0x008000).hidden();
    cmd10_ = button(indexed("cmd10", 0), {6720, 480, 4815, 495}, QStringLiteral("10")).font("Arial", 15.75).face(oranje).hidden();
    txtuitkomst_ = textBox("txtuitkomst", {10560, 2880, 975, 855}).font("Arial", 36).align(Qt::AlignCenter).hidden();
    vakkleuren(txtuitkomst_, wit, zwart);

    frame1_[0] = captionFrame(indexed("Frame1", 0), {120, 360, 6135, 2295}, QStringLiteral("10"));
    frame1_[1] = captionFrame(indexed("Frame1", 1), {120, 2760, 6135, 2175}, QStringLiteral("naar 20"));
    for (QGroupBox* f : frame1_)
        Declared<QGroupBox>(f).background(bgrOf(buttonFace()));
    for (int k = 1; k <= dieren; ++k) {
        QGroupBox* in = frame1_[k <= 10 ? 0 : 1];
        imgtel_[size_t(k)] = image(indexed("imgtel", k), tienvak.at(plaatsInFrame(k)), hamster(poseInFrame(k)).constData(), in).hidden();
    }

    // The sum, with the stroke in front of its "=".
    line1_ = &line("Line1", 10200, 3000, 9960, 3600);
    line1_->colour(wit).width(5);
    line1_->hide();
    auto somlabel = [this](const char* naam, int links, const QString& tekst) {
        return label(QString::fromLatin1(naam), {links, 2880, 975, 855}, tekst)
            .background(oranje).textColour(wit).font("Arial", 36).align(Qt::AlignCenter).hidden().get();
    };
    lblgelijk_ = somlabel("lblgelijk", 9600, QStringLiteral("="));
    lbl10_ = somlabel("lbl10", 6720, QStringLiteral("10"));
    lblplus_ = somlabel("lblplus", 7680, QStringLiteral("+"));
    lblE_ = somlabel("lblE", 8640, {});
    lbluitkomst_ = label("lbluitkomst", {10920, 7080, 975, 855})
                       .background(oranje).textColour(wit).font("Arial", 36).align(Qt::AlignCenter).hidden();
    image("Image2", {11280, 7440, 480, 420}, "weblogo").tip(makerWebAddress());

    // The units as squares on their grey ground.
    for (int i = 1; i <= vierkantjes; ++i) {
        shp1_[size_t(i)] = &shape(indexed("shp1", i), eenhedenbeeld.at(i - 1)).fill(bgrOf(windowBackground())).border(inkt);
        shp1_[size_t(i)]->hide();
    }
    shape2_ = &shape("Shape2", {6720, 1080, 4815, 1575}, Shape::RoundedRectangle).fill(grijs).border(inkt);
    shape2_->hide();

    // The animals on the green field, and the bar at the bottom.
    for (int k = 1; k <= dieren; ++k) {
        const QPoint p = veldplaatsen[size_t(k - 1)];
        imgbeest_[size_t(k)] = image(indexed("imgbeest", k), {p.x(), p.y(), 480, 480}, hamster(k).constData()).hidden();
    }
    shape("Shape3", {0, 5040, 6375, 1935}).fill(veld).border(veld);
    shape("Shape1", {6360, 3960, 5535, 3015}).fill(veld).border(veld);
    shape("Shape4", {0, 6960, 11895, 975}).fill(0x0040C0).border(inkt);

    onClick(cmdstart_, [this] { start(); });
    onClick(cmdper10_, [this] { eerst10(); });
    onClick(cmdrest_, [this] { rest(); });
    onClick(cmdcontrol_, [this] { controle(); });
    onClick(cmdstop_, [this] { stop(); });
    onClick(txtuitkomst_, [this] { txtuitkomst_->setText(QString()); });
}

void Frm20tel::load() { centreer(); }

void Frm20tel::herstel()
{
    for (int k = 1; k <= dieren; ++k) {
        imgbeest_[size_t(k)]->hide();
        imgtel_[size_t(k)]->hide();
    }
    cmd10_->hide();
    for (int i = 1; i <= vierkantjes; ++i)
        shp1_[size_t(i)]->hide();
    shape2_->hide();
    txtuitkomst_->hide();
    lbluitkomst_->setText(QString());
    lblplus_->hide();
    lblE_->hide();
    lblE_->setText(QString());
    lbl10_->hide();
    lbl10_->setText(QStringLiteral("10"));
    lblgelijk_->hide();
    for (QGroupBox* f : frame1_)
        Declared<QGroupBox>(f).background(bgrOf(buttonFace()));
    achtergrond(this, lichtoranje);
    vakkleuren(txtuitkomst_, wit, zwart);
    txtuitkomst_->setText(QString());
    line1_->hide();
}

void Frm20tel::start()
{
    cmdstart_->hide();
    cmdstop_->hide();
    herstel();
    tiental_ = 10;
    reseed();
    eenheden_ = qint16(trekgetal(10));
    totaal_ = qint16(tiental_ + eenheden_);
    for (int k = 1; k <= totaal_; ++k)
        imgbeest_[size_t(k)]->show();
    cmdper10_->show();
}

void Frm20tel::eerst10()
{
    cmdper10_->hide();
    for (int k = 1; k <= 10; ++k) {
        imgtel_[size_t(k)]->show();
        imgbeest_[size_t(k)]->hide();
    }
    cmd10_->show();
    lbl10_->show();
    lbl10_->setText(QStringLiteral("10"));
    Declared<QGroupBox>(frame1_[0]).background(oranje);
    cmdrest_->show();
    cmdrest_->setText(QStringLiteral(" dan ") + tekst(eenheden_));
}

void Frm20tel::rest()
{
    cmdrest_->hide();
    for (int k = 11; k <= totaal_ && k <= dieren; ++k) {
        imgtel_[size_t(k)]->show();
        imgbeest_[size_t(k)]->hide();
    }
    for (int i = 1; i <= eenheden_ && i <= vierkantjes; ++i)
        shp1_[size_t(i)]->show();
    shape2_->show();
    lblplus_->show();
    lblE_->show();
    lblE_->setText(tekst(eenheden_));
    lblgelijk_->show();
    txtuitkomst_->show();
    txtuitkomst_->setFocus();
    txtuitkomst_->setText(QString());
    lbluitkomst_->setText(tekst(totaal_));
    Declared<QGroupBox>(frame1_[1]).background(grijs);
    cmdcontrol_->show();
}

// The total is judged as it is written: "015", "15 " or "15.0" is not how
// fifteen is written, even though it reads as fifteen.
void Frm20tel::controle()
{
    if (!isGeschrevenGetal(txtuitkomst_->text()))
        txtuitkomst_->setText(QStringLiteral("0"));
    const bool goed = lbluitkomst_->text() == txtuitkomst_->text();
    vakkleuren(txtuitkomst_, oranje, wit);
    if (goed) {
        achtergrond(this, juist);
    } else {
        achtergrond(this, fout);
        line1_->show();
    }
    cmdcontrol_->hide();
    cmdstart_->show();
    cmdstop_->show();
}

void Frm20tel::stop()
{
    showWindow("frmkiesbasis");
    hideWindow(this);
    herstel();
    cmdstart_->show();
    cmdstop_->show();
}

void registerTwintigtel(Registry& r)
{
    r.add("frm20tel", [] { return new Frm20tel; });
}

} // namespace rekenbord
