// Pictures of the start screen, the choice board, the chooser, the drill
// menus and the credits.
#include <QPainter>
#include <QPainterPath>

#include "assets/catalogue.h"

namespace rekenbord::assets {

namespace {

using Paint = QImage (*)(QSize);

// Builds a recipe from a name, a size and a painter, with no fourth field of extra sizes as the
// shared list sometimes adds. Paint is a plain function pointer, so only lambdas that capture
// nothing can be passed here.
PictureRecipe plain(const char* name, QSize size, Paint paint)
{
    return {QString::fromUtf8(name), size, paint};
}

// Bright Twemoji colours the recipes tint to.
constexpr const char* red = "#DD2E44";
constexpr const char* darkRed = "#A0041E";
constexpr const char* blue = "#3B88C3";
constexpr const char* darkBlue = "#2A6797";
constexpr const char* yellow = "#FFCC4D";
constexpr const char* orange = "#F4900C";
constexpr const char* lightOrange = "#FFAC33";
constexpr const char* green = "#77B255";
constexpr const char* darkGreen = "#5C913B";
// The pale hair tone used for the boy of the second child picture and for the teacher.
constexpr const char* fairHair = "#FFF3C8";

// A board in a wooden frame with rounded corners; the frame shows a few
// lighter grain lines along its length.
void woodenBoard(QPainter& p, QRectF outer, qreal frame, qreal radius, QColor board)
{
    // The painter state is saved so that the clip, antialiasing, pen and brush set here do not
    // carry into what the caller draws next; wijzerprent goes on drawing on the same painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wood = colour(0x2A5A8B);
    // The frame is the outer rounded rectangle minus the inner one. The inner corners use a
    // quarter of the radius, so the board's corners are tighter than the frame's.
    QPainterPath ring;
    ring.addRoundedRect(outer, radius, radius);
    const QRectF inner = outer.adjusted(frame, frame, -frame, -frame);
    QPainterPath hole;
    hole.addRoundedRect(inner, radius / 4, radius / 4);
    ring = ring.subtracted(hole);
    p.fillPath(ring, wood);
    // Clipping to the ring keeps the grain lines on the wood where their rounded corners would
    // otherwise cross onto the board.
    p.setClipPath(ring);
    p.setPen(QPen(wood.lighter(135), 1));
    p.setBrush(Qt::NoBrush);
    // Each grain line is the outer outline inset by 30, 55 and 80 % of the frame, its radius
    // shrinking by half the inset. For the school board (frame 14, radius 18) that gives insets
    // 4.2, 7.7 and 11.2 with radii 15.9, 14.15 and 12.4.
    for (qreal k : {0.3, 0.55, 0.8}) {
        const qreal d = frame * k;
        p.drawRoundedRect(outer.adjusted(d, d, -d, -d), radius - d / 2, radius - d / 2);
    }
    // The clip has to go before the board is filled. The board lies wholly inside the hole cut
    // from the ring, so with the clip still on none of it would show.
    p.setClipping(false);
    p.setPen(Qt::NoPen);
    p.setBrush(board);
    p.drawRoundedRect(inner, radius / 4, radius / 4);
    p.restore();
}

QImage schoolbord(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    // The frame takes the whole image, 354×250 in the list, which leaves a green board of 326×222
    // inside a 14-pixel frame.
    woodenBoard(p, QRectF(0, 0, s.width(), s.height()), 14, 18, colour(0x008000));
    return img;
}

QImage ijslolly(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The bar spans x 9 to 23 and y 1 to 23, centred on x 16 of the 32-pixel icon.
    const QRectF bar(9, 1, 14, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(colour(0x64A0D2));
    // The stick is painted before the bar and starts 2 px above the bar's bottom, so its top end
    // is hidden. With bar.bottom() at 23 it starts at y 21 with a height of 10, reaching down to y
    // 31.
    p.drawRoundedRect(QRectF(14, bar.bottom() - 2, 4, 32 - bar.bottom() + 1), 2, 2);
    // Rounded at the top, square at the bottom.
    QPainterPath shape;
    const qreal r = bar.width() / 2;
    // The outline runs up the left side to y 8 (top plus r, with r 7). The arc then sweeps from
    // 180° back through 90° to 0° over the top, and the path comes down the right side.
    shape.moveTo(bar.left(), bar.bottom());
    shape.lineTo(bar.left(), bar.top() + r);
    shape.arcTo(QRectF(bar.left(), bar.top(), 2 * r, 2 * r), 180, -180);
    shape.lineTo(bar.right(), bar.bottom());
    shape.closeSubpath();
    p.setClipPath(shape);
    // Three equal bands of 22/3 ≈ 7.33 px, blue, white and red from the top. The clip gives the
    // top band the rounded shape.
    const qreal band = bar.height() / 3;
    p.fillRect(QRectF(bar.left(), bar.top(), bar.width(), band), colour(0x0000FF));
    p.fillRect(QRectF(bar.left(), bar.top() + band, bar.width(), band), Qt::white);
    p.fillRect(QRectF(bar.left(), bar.top() + 2 * band, bar.width(), band), colour(0xFF0000));
    // The outline is stroked with the clip off. Clipped, the half of the 1-pixel pen that lies
    // outside the shape would be cut away.
    p.setClipping(false);
    p.setPen(QPen(colour(0x404040), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return img;
}

QImage wapenschild(QSize s) { return figure(emojiSvg("1f6e1"), s); }

QImage schoolembleem(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The disc is three pixels less than the short side, which leaves room for half of the 3-pixel
    // pen on each side. At 109×114 the disc is 106 across and placed at (1.5, 4).
    const qreal d = std::min(s.width(), s.height()) - 3;
    const QRectF disc((s.width() - d) / 2, (s.height() - d) / 2, d, d);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(disc);
    // The emoji is rendered into the disc shrunk by 14 % of its diameter on every side: about 14.8
    // px at 106, leaving a square near 76 px. It is turned to grey and then laid on the white
    // disc.
    p.drawImage(0, 0, greyscale(renderSvg(emojiSvg("1f3eb"), s, disc.adjusted(d * .14, d * .14, -d * .14, -d * .14))));
    return img;
}

// --- the board drawings of the choice board -------------------------------

QImage ark(QSize s)
{
    // A wooden hull without its paddle, the hut standing in it as the cabin.
    const QByteArray canoe = recolour(without(emojiSvg("1f6f6"), {"#FFAC33", "#FFCC4D"}), {{"#DD2E44", "#A0522D"}});
    // The house comes first in the string, so the hull painted after it covers its lower part. At
    // scale .53 the house is about 19 units wide.
    return renderSvg(svgDrawing(placed(emojiSvg("1f6d6"), "translate(8.3 1.2) scale(.53)") + svgBody(canoe)), s);
}

QImage hond(QSize s)
{
    // Uses the shared dog's yellow tints but leaves out its dark-brown swap; the collar is laid on
    // top.
    const QByteArray dog = recolour(emojiSvg("1f415"), {{"#D99E82", yellow}, {"#C1694F", "#E8A93A"}, {"#F4C7B5", "#FFE8B6"}});
    const QByteArray collar = R"(<path fill="none" stroke="#DD2E44" stroke-width="1.8" stroke-linecap="round" d="M9.4 13.2 15 10.2"/>)"
                              R"(<circle cx="11.4" cy="13.6" r=".9" fill="#FFCC4D"/>)";
    return renderSvg(over(dog, collar), s);
}

QImage ballonnen(QSize s)
{
    const QByteArray balloon = emojiSvg("1f388");
    // Three copies of one balloon, tinted by swapping its red. The blue and yellow copies are
    // turned 24° either way about (18, 34). The red one comes last and is not turned, so it hangs
    // in front.
    const QByteArray fan = placed(recolour(balloon, {{"#BB1A34", blue}}), "rotate(-24 18 34) translate(3 3) scale(.78)")
        + placed(recolour(balloon, {{"#BB1A34", yellow}}), "rotate(24 18 34) translate(5 3) scale(.78)")
        + placed(recolour(balloon, {{"#BB1A34", red}}), "translate(4 0) scale(.8)");
    return renderSvg(svgDrawing(fan), s);
}

QImage huis(QSize s)
{
    return renderSvg(recolour(emojiSvg("1f3e0"), {{"#FFE8B6", "#AA8DD8"}, {"#FFCC4D", "#9266CC"}, {"#A0041E", red}}), s);
}

QImage viskom(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The bowl is inset by 1.5 px so the 1-pixel outline falls on whole pixels, and it starts at y
    // 3.5 to leave room for the rim. On 32×32 it spans x 1.5 to 30.5 and y 3.5 to 31.
    const QRectF bowl(1.5, 3.5, s.width() - 3, s.height() - 4.5);
    QPainterPath water;
    water.addEllipse(bowl);
    p.fillPath(water, QColor("#BBDDF5"));
    // Weed and fish are clipped to the water, so their edges stop at the glass.
    p.setClipPath(water);
    p.drawImage(0, 0, renderSvg(emojiSvg("1f33f"), s, QRectF(3, 12, 16, 18)));
    p.drawImage(0, 0, renderSvg(emojiSvg("1f41f"), s, QRectF(9, 9, 18, 18)));
    // The glass is stroked after the clip is lifted, so its outline is whole. The rim then takes
    // the grey pen still set and a paler fill; it is 40 % of the width across and runs from y 2 to
    // 6.
    p.setClipping(false);
    p.setPen(QPen(colour(0x808080), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(bowl);
    p.setBrush(QColor("#E1F0FB"));
    p.drawEllipse(QRectF(s.width() * .3, 2, s.width() * .4, 4));
    return img;
}

QImage kat(QSize s)
{
    const QByteArray cat = recolour(emojiSvg("1f431"), {{"#FFCC4D", orange}, {"#F18F26", "#C1571A"}});
    const QByteArray collar = R"(<path fill="none" stroke="#FFE14D" stroke-width="2.8" d="M7.5 30.2Q18 37.2 28.5 30.2"/>)"
                              R"(<circle cx="18" cy="34.4" r="1.3" fill="#FFE14D"/>)";
    // Scaled by .85 the cat is 30.6 units wide, and shifting it by (36 − 30.6)/2 = 2.7 centres it.
    // The collar's curve dips to y 33.7 in the middle, just above the bell at 34.4.
    return renderSvg(svgDrawing(placed(cat, "translate(2.7 0) scale(.85)") + collar), s);
}

QImage bloem(QSize s)
{
    return renderSvg(recolour(emojiSvg("1f33c"), {{"#F4900C", yellow}, {"#CCD6DD", orange}, {"#E1E8ED", lightOrange}}), s);
}

QImage computer(QSize s)
{
    return renderSvg(recolour(emojiSvg("1f5a5"),
                              {{"#CCD6DD", green}, {"#9AAAB4", darkGreen}, {"#E1E8ED", "#A6D388"}, {"#5DADEC", yellow}}),
                     s);
}

QImage spaarvarken(QSize s)
{
    // The coin stands behind the pig's back, so its lower half disappears
    // into the slot.
    const QByteArray slot = R"(<path fill="#292F33" d="M15.2 12.6h8.6a.6.6 0 0 1 0 1.2h-8.6a.6.6 0 0 1 0-1.2z"/>)";
    // String order is paint order: coin, then pig, then slot. At scale .31 the coin spans about y
    // 3.5 to 14.7, so the pig covers its lower part, and the slot at y 12.6 to 13.8 sits where the
    // coin goes in.
    return renderSvg(svgDrawing(placed(emojiSvg("1fa99"), "translate(14 3.5) scale(.31)") + svgBody(emojiSvg("1f416")) + slot), s);
}

QImage ijshoorntje(QSize s)
{
    return renderSvg(recolour(emojiSvg("1f366"), {{"#FFE8B6", "#FFE94D"}, {"#FFD983", "#F2C500"}}), s);
}

QImage muis(QSize s) { return renderSvg(recolour(emojiSvg("1f401"), {{"#CCD6DD", green}}), s); }

QImage kasteel(QSize s)
{
    // recolour works on the SVG text, so the three-digit #269 is matched as written, in a pair of
    // its own, and ends at the same dark purple as #66757F.
    return renderSvg(recolour(emojiSvg("1f3f0"), {{"#CCD6DD", "#B99AE6"},
                                                  {"#AAB8C2", "#9B72D6"},
                                                  {"#8899A6", "#7A50B8"},
                                                  {"#66757F", "#553788"},
                                                  {"#269", "#553788"},
                                                  {"#F2F9FF", "#EDE4FA"}}),
                     s);
}

QImage pakje(QSize s)
{
    return renderSvg(recolour(emojiSvg("1f381"), {{"#DA2F47", "#FFD43B"}, {"#FDD888", red}, {"#FCAB40", darkRed}}), s);
}

// Each key includes the start of the path's d attribute, so only the path whose fill is followed
// by d="M5.685 changes. Other #FFCC4D fills keep their colour.
QImage pot(QSize s)
{
    // The light band round the belly turns blue; the rim under the lid stays with the pot.
    return renderSvg(recolour(emojiSvg("1f36f"), {{R"(#FFCC4D" d="M5.685)", R"(#3B88C3" d="M5.685)"}, {"#BE1931", "#D67A0A"}}), s);
}

// The pairs apply in order. The red eyes first become dark grey, and then the blue face takes that
// red. In the other order the eye pair would catch the face's new red as well.
QImage robot(QSize s)
{
    // Eyes first, so the face can take their red.
    const QByteArray head = recolour(emojiSvg("1f916"), {{"#DD2E44", "#292F33"}, {"#55ACEE", red}, {"#3B88C3", "#BE1931"}, {"#269", darkRed}});
    const QByteArray spring =
        R"(<path fill="none" stroke="#66757F" stroke-width="1.3" stroke-linejoin="round" d="M18 25.5l-4 1.2 8 1.6-8 1.6 8 1.6-8 1.6 4 1.2"/>)"
        R"(<path fill="#292F33" d="M12 34h12v2H12z"/>)";
    const QByteArray arm =
        R"(<path fill="none" stroke="#66757F" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round" d="M30 15.5h3.3v4.5"/>)"
        R"(<path fill="none" stroke="#66757F" stroke-width="1.1" stroke-linecap="round" d="M33.3 20l-1.6 2.2M33.3 20l1.6 2.2"/>)";
    // At scale .69 the head is about 24.8 units across; shifting it by 5.6 centres it. It ends
    // near y 24.8, just above the spring, which zigzags down from 25.5 to about 34.3 onto its dark
    // base at 34–36.
    return renderSvg(svgDrawing(placed(head, "translate(5.6 0) scale(.69)") + spring + arm), s);
}

QImage kiepwagen(QSize s)
{
    // The closed load box becomes an open tipper, tilted up at the front.
    const QByteArray tipper = R"(<path fill="#8899A6" d="M17.5 24.5l1.2-6.5h1.4l-1.2 6.5z"/>)"
                              R"(<path fill="#E06A10" d="M14.2 19.6 34.6 24.6 36 12.2 12.8 7.3z"/>)"
                              R"(<path fill="#C1571A" d="M12.8 7.3 36 12.2l-.2 1.6-23-4.7z"/>)";
    // without drops the element holding the load box, found by the start of its d attribute. The
    // tipper's strut, side and rim are then laid over the recoloured truck.
    const QByteArray truck = without(emojiSvg("1f69a"), {R"(d="M32 8H17)"});
    return renderSvg(over(recolour(truck, {{"#FFCC4D", lightOrange}, {"#DD2E44", orange}}), tipper), s);
}

QImage uil(QSize s) { return renderSvg(recolour(emojiSvg("1f989"), {{"#C1694F", "#FFE8B6"}}), s); }

QImage vliegtuig(QSize s)
{
    return renderSvg(recolour(emojiSvg("1f6e9"), {{"#BE1931", orange}, {"#EA596E", lightOrange}}), s);
}

// --- the children on the choice board --------------------------------------

QImage kinderprent1(QSize s)
{
    const QByteArray girl = recolour(emojiSvg("1f9cd-200d-2640-fe0f"), {{"#9268CA", red}});
    const QByteArray crown = recolour(emojiSvg("1f451"), {{"#FFCC4D", "#FFF0A0"}, {"#F4900C", "#F5D84E"}, {"#FFAC33", "#EFD070"}});
    // Two pigtails sticking out from the sides of the head, tied with bows.
    const QByteArray pigtails = R"svg(<ellipse cx="13.7" cy="3.9" rx=".7" ry="2" transform="rotate(38 13.7 3.9)" fill="#FFAC33"/>)svg"
                                R"svg(<ellipse cx="22.5" cy="3.9" rx=".7" ry="2" transform="rotate(-38 22.5 3.9)" fill="#FFAC33"/>)svg";
    const QByteArray bows = R"(<path fill="#3B88C3" d="M14.6 2.2l.9.9-.9.9-.9-.9zm7 0 .9.9-.9.9-.9-.9z"/>)";
    // The pigtails come before the body, so the head covers their roots. The crown is about 5.9
    // units wide at scale .165, centred near x 18, and reaches above y 0, so the viewBox starts 6
    // units up.
    return figure(svgDrawing(pigtails + svgBody(girl) + bows + placed(crown, "translate(15.1 -3.6) scale(.165)"), QRectF(0, -6, 36, 42)), s);
}

QImage kinderprent2(QSize s)
{
    // The green shirt turns white and the hair turns pale. pick keeps only the tie's red parts,
    // which are scaled to a fifth and set on the shirt front.
    const QByteArray boy = recolour(emojiSvg("1f6b6-200d-2642-fe0f"), {{"#77B255", "#F5F8FA"}, {"#FFAC33", fairHair}});
    const QByteArray tie = pick(emojiSvg("1f454"), {"#DD2E44", "#A0041E"});
    const QByteArray nose = R"(<ellipse cx="14.6" cy="4.6" rx="1.2" ry=".85" fill="#FFDC5D" stroke="#E8B730" stroke-width=".2"/>)";
    const QByteArray shirtEdge = R"(<path fill="none" stroke="#CCD6DD" stroke-width=".3" d="M17.3 8.2 16.2 20.6"/>)";
    return figure(svgDrawing(svgBody(boy) + shirtEdge + "<g transform=\"translate(14.9 7.2) scale(.2)\">" + tie + "</g>" + nose), s);
}

QImage kinderprent3(QSize s)
{
    // Trousers become bare legs under short blue shorts; the hair a black bob.
    const QByteArray girl = recolour(emojiSvg("1f9cd"), {{"#FA743E", red}, {"#FFAC33", "#292F33"}, {"#4289C1", "#FFDC5D"}});
    // The bob is drawn before the body, behind the head. The trousers' blue was turned to skin
    // colour above; the shorts are added after recolour, so they bring that blue back over the
    // upper legs.
    const QByteArray bob = R"(<path fill="#292F33" d="M15 4a3.1 3.5 0 0 1 6.2 0v4.2h-6.2z"/>)";
    const QByteArray shorts = R"(<path fill="#4289C1" d="M14.3 20.1h7.3v5.9h-3.3l-.3-1.9-.4 1.9h-3.3z"/>)";
    return figure(svgDrawing(bob + svgBody(girl) + shorts), s);
}

QImage kinderprent4(QSize s)
{
    return figure(recolour(emojiSvg("1f64b-1f3fe-200d-2642-fe0f"), {{"#4289C1", "#99AAB5"}, {"#2A6797", "#66757F"}}), s);
}

QImage kinderprent5(QSize s)
{
    // Both the green shirt and the blue trousers become orange. The robe, a trapezoid from y 9.2
    // to 35.1, is drawn first, so the body stays over it.
    const QByteArray body = recolour(emojiSvg("1f9cd-1f3fd-200d-2642-fe0f"), {{"#77B255", orange}, {"#4289C1", orange}});
    const QByteArray robe = R"(<path fill="#F4900C" d="M14.3 9.2h7.4l2.1 25.9H12.2z"/>)";
    const QByteArray head = recolour(emojiSvg("1f473"), {{"#E6E7E8", "#55ACEE"},
                                                         {"#D1D3D4", blue},
                                                         {"#FFDC5D", "#D4AB88"},
                                                         {"#F9CA55", "#CC9B7A"},
                                                         {"#FFAC33", "#963B22"},
                                                         {"#FA743E", orange},
                                                         {"#DD551F", "#D67A0A"}});
    // The turban head is about 11.9 units wide at scale .33, centred on x 18, and rises above y 0,
    // so the viewBox starts 2 units higher.
    return figure(svgDrawing(robe + svgBody(body) + placed(head, "translate(12.1 -1.1) scale(.33)"), QRectF(0, -2, 36, 38)), s);
}

QImage kinderprent6(QSize s)
{
    // The wizard without his hat, in a long patterned robe down to the ground,
    // a crest of red feathers on his head and his staff grown to full length.
    const QByteArray person = without(emojiSvg("1f9d9"), {R"(d="M25.765)", "<ellipse", "<circle", R"(d="M5 36H3V11.862)"});
    const QByteArray feather = recolour(emojiSvg("1fab6"), {{"#D99E82", red}, {"#C1694F", "#BE1931"}, {"#662113", darkRed}});
    QByteArray crest;
    // Read from right to left, each transform turns the feather 45° back about (18, 18), moves the
    // point (18, 39.2) to the origin, scales it, fans it out by its angle and sets it at (18, 15).
    // The middle, largest feather comes last, so it lies on top.
    for (const char* transform :
         {"translate(18 15) rotate(-40) scale(.34) translate(-18 -39.2) rotate(-45 18 18)",
          "translate(18 15) rotate(40) scale(.34) translate(-18 -39.2) rotate(-45 18 18)",
          "translate(18 15) rotate(-20) scale(.39) translate(-18 -39.2) rotate(-45 18 18)",
          "translate(18 15) rotate(20) scale(.39) translate(-18 -39.2) rotate(-45 18 18)",
          "translate(18 15) scale(.42) translate(-18 -39.2) rotate(-45 18 18)"})
        crest += placed(feather, transform);
    // The robe runs from y 33 to 63, below the emoji's 36-unit square. It has two zigzag bands, a
    // row of four diamonds, a green seam and two feet; the viewBox (0, −10, 36, 76) makes room for
    // it and for the crest above.
    const QByteArray robe = R"(<path fill="#FA743E" d="M5.3 33h25.7l2.5 30H3z"/>)"
                            R"(<path fill="none" stroke="#FFCC4D" stroke-width="1.2" d="M4.2 40l2.4-2.5 2.4 2.5 2.4-2.5 2.4 2.5 2.4-2.5 2.4 2.5 2.4-2.5 2.4 2.5 2.4-2.5 2.4 2.5 2.4-2.5 2.4 2.5"/>)"
                            R"(<path fill="none" stroke="#FFCC4D" stroke-width="1.2" d="M3.6 55l2.6-2.5 2.6 2.5 2.6-2.5 2.6 2.5 2.6-2.5 2.6 2.5 2.6-2.5 2.6 2.5 2.6-2.5 2.6 2.5 2.6-2.5 2.6 2.5"/>)"
                            R"(<path fill="#3B88C3" d="M8 47.5l1.5-1.5 1.5 1.5-1.5 1.5zm6 0 1.5-1.5 1.5 1.5-1.5 1.5zm6 0 1.5-1.5 1.5 1.5-1.5 1.5zm6 0 1.5-1.5 1.5 1.5-1.5 1.5z"/>)"
                            R"(<path fill="#5C913B" d="M17 33h2v30h-2z"/>)"
                            R"(<path fill="#292F33" d="M11 62.5h5v2h-5zm9 0h5v2h-5z"/>)";
    // The staff comes first in the drawing, so the robe and the person pass in front of it.
    const QByteArray staff = R"(<path fill="#D99E82" d="M3 4h2v60.5H3z"/>)";
    // Unlike the other children, this picture gets a cream ground before the figure is drawn over
    // it.
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor("#FBEFD5"));
    QPainter p(&img);
    p.drawImage(0, 0, figure(svgDrawing(staff + robe + svgBody(person) + crest, QRectF(0, -10, 36, 76)), s));
    return img;
}

// --- the chooser, the drill menus and the credits ---------------------------

QImage wijzerprent(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    // The board takes the left two-thirds of the width and 80 % of the height, starting at (4, 8).
    // For 365×234 that is about 243×187.
    woodenBoard(p, QRectF(4, 8, s.width() * 2 / 3, s.height() * .8), 12, 12, colour(0xC0C0C0));
    // The teacher without his own board, in a blue suit, one arm out to the
    // board beside him.
    const QByteArray teacher = recolour(without(emojiSvg("1f468-200d-1f3eb"), {"#D99E82", "#5C913B", R"(fill="#FFF")"}),
                                        {{"#E1E8ED", blue}, {"#99AAB5", darkBlue}, {"#FFAC33", fairHair}});
    // The arm is joined to the teacher before he is moved, so it shifts with him.
    const QByteArray arm = R"(<path fill="#3B88C3" d="M10.5 31.5 3.4 24.2l2.2-2.1 7.6 6.8z"/>)"
                           R"(<circle cx="3.3" cy="22.6" r="1.9" fill="#FFDC5D"/>)";
    // The viewBox is widened to the image's shape, 36 × 365/234 ≈ 56.2 units. The teacher moves
    // right by the extra 20.2, so he stands at the right edge beside the board.
    const qreal width = 36.0 * s.width() / s.height();
    const QByteArray transform = QStringLiteral("translate(%1 0)").arg(width - 36).toUtf8();
    p.drawImage(0, 0, renderSvg(svgDrawing(placed(over(teacher, arm), transform.constData()), QRectF(0, 0, width, 36)), s));
    return img;
}

// Turns a sign's dark grey to green; the plus and the minus both go through here.
QImage greenSign(const QByteArray& sign, QSize s) { return renderSvg(recolour(sign, {{"#31373D", "#00C000"}}), s); }

// The viewBox (2.5, 0.5, 14, 20) crops the emoji to a single paw, and black replaces its brown.
QImage pootafdruk(QSize s)
{
    // Only the upper paw of the pair.
    return figure(svgDrawing(svgBody(recolour(emojiSvg("1f43e"), {{"#662113", "#000000"}})), QRectF(2.5, .5, 14, 20)), s);
}

// Turning 50° about (28, 34) swings the dog out of its 36-unit square, so the viewBox is widened
// by 10 on every side.
QImage mascotte(QSize s)
{
    // Turned about the hind feet until it stands up on them, nose in the air.
    return figure(svgDrawing(placed(emojiSvg("1f429"), "rotate(50 28 34)"), QRectF(-10, -10, 56, 56)), s);
}

QImage herder(QSize s)
{
    // The wizard's base: brown robe and hat, and his staff bent into a crook.
    const QByteArray crook =
        R"(<path fill="none" stroke="#D99E82" stroke-width="2" stroke-linecap="round" d="M4 35V6.5a2.6 2.6 0 0 1 5.2 0v1.3"/>)";
    // without removes the staff and the circle, and the blue robe becomes two browns. The hand's
    // path is then picked once more and laid over the crook.
    const QByteArray shepherd = recolour(without(emojiSvg("1f9d9-200d-2642-fe0f"), {R"(d="M5 36H3V11.862)", "<circle"}),
                                         {{"#4289C1", "#8B5A2B"}, {"#2A6797", "#6B3E1F"}});
    // The hand that holds it stays in front of the crook.
    return renderSvg(over(shepherd, crook + pick(shepherd, {R"(d="M7 30.5)"})), s);
}

QImage zon(QSize s)
{
    const QByteArray sun = recolour(emojiSvg("1f31e"), {{"#F4900C", "#F4511E"}});
    const QByteArray cloud = recolour(emojiSvg("2601"), {{"#CCD6DD", "#8899A6"}, {"#E1E8ED", "#AAB8C2"}});
    // The viewBox keeps 36 units of width and takes the image's shape for its height: 36 × 174/168
    // ≈ 37.3. Two grey-shaded clouds sit low on the left and right, over the sun.
    const qreal height = 36.0 * s.height() / s.width();
    return renderSvg(svgDrawing(svgBody(sun) + placed(cloud, "translate(-1.5 17) scale(.62)") + placed(cloud, "translate(14 20.5) scale(.64)"),
                                QRectF(0, 0, 36, height)),
                     s);
}

} // namespace

// Every entry goes through plain. The emoji lambdas capture nothing, so each converts to Paint,
// and most drawings use the 32×32 icon size.
QList<PictureRecipe> shellPictures()
{
    const QSize icon(32, 32);
    return {
        plain("wapenschild", {150, 180}, wapenschild),
        plain("schoolembleem", {109, 114}, schoolembleem),
        plain("tekening ark", icon, ark),
        plain("tekening hond", icon, hond),
        plain("tekening vis", icon, [](QSize s) { return emoji("1f420", s); }),
        plain("tekening ballonnen", icon, ballonnen),
        plain("tekening bij", icon, [](QSize s) { return emoji("1f41d", s); }),
        plain("tekening huis", icon, huis),
        plain("tekening maan", icon, [](QSize s) { return emoji("1f319", s); }),
        plain("tekening viskom", icon, viskom),
        plain("tekening kat", icon, kat),
        plain("tekening bloem", icon, bloem),
        plain("tekening hart", icon, [](QSize s) { return emoji("1fa77", s); }),
        plain("tekening computer", icon, computer),
        plain("tekening appel", icon, [](QSize s) { return emoji("1f34f", s); }),
        plain("tekening ijslolly", icon, ijslolly),
        // Twemoji's traffic light already has all three lamps lit.
        plain("tekening verkeerslicht", icon, [](QSize s) { return emoji("1f6a6", s); }),
        plain("tekening spaarvarken", icon, spaarvarken),
        plain("tekening ijshoorntje", icon, ijshoorntje),
        plain("tekening sneeuwman", icon, [](QSize s) { return emoji("26c4", s); }),
        plain("tekening schotel", icon, [](QSize s) { return emoji("1f6f8", s); }),
        plain("tekening boom", icon, [](QSize s) { return emoji("1f333", s); }),
        plain("tekening muis", icon, muis),
        plain("tekening kasteel", icon, kasteel),
        plain("tekening pakje", icon, pakje),
        plain("tekening lieveheersbeestje", icon, [](QSize s) { return emoji("1f41e", s); }),
        plain("tekening pot", icon, pot),
        plain("tekening robot", icon, robot),
        plain("tekening kiepwagen", icon, kiepwagen),
        plain("tekening berenkop", icon, [](QSize s) { return emoji("1f43b", s); }),
        plain("tekening ster", icon, [](QSize s) { return emoji("2b50", s); }),
        // Twemoji's note is already a pair of quavers joined by a beam.
        plain("tekening muzieknoot", icon, [](QSize s) { return emoji("1f3b5", s); }),
        plain("tekening eend", icon, [](QSize s) { return emoji("1f424", s); }),
        plain("tekening uil", icon, uil),
        plain("tekening vliegtuig", icon, vliegtuig),
        plain("schoolbord", {354, 250}, schoolbord),
        plain("kinderprent 1", {200, 431}, kinderprent1),
        plain("kinderprent 2", {212, 275}, kinderprent2),
        plain("kinderprent 3", {150, 388}, kinderprent3),
        plain("kinderprent 4", {250, 277}, kinderprent4),
        plain("kinderprent 5", {100, 319}, kinderprent5),
        plain("kinderprent 6", {227, 400}, kinderprent6),
        plain("wijzerprent", {365, 234}, wijzerprent),
        plain("plus (groen)", {16, 16}, [](QSize s) { return greenSign(emojiSvg("2795"), s); }),
        plain("min (groen)", {16, 16}, [](QSize s) { return greenSign(emojiSvg("2796"), s); }),
        plain("pootafdruk", {27, 27}, pootafdruk),
        plain("mascotte", {41, 50}, mascotte),
        plain("herder", icon, herder),
        plain("zon", {168, 174}, zon),
    };
}

} // namespace rekenbord::assets
