// Pictures that recur in several families of windows.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <utility>

#include "assets/catalogue.h"
#include "common/getalbeeld.h"

namespace rekenbord::assets {

namespace {

constexpr const char* yellow = "#FFCC4D";
constexpr const char* darkYellow = "#E8A93A";
constexpr const char* paleYellow = "#FFE8B6";
constexpr const char* red = "#DD2E44";
constexpr const char* ink = "#292F33";

QImage groeneauto(QSize s)
{
    return renderSvg(recolour(emojiSvg("1f699"), {{"#3B88C3", "#00C000"}, {"#55ACEE", "#5ED35E"}}), s);
}

QImage tovenaar(QSize s)
{
    // The hand that does not hold the staff goes up beside the hat.
    const QByteArray arm = R"(<path fill="#2A6797" d="M24.5 29.5 29.6 15l4 1.3-3.6 15.2z"/>)"
                           R"(<circle cx="31.8" cy="13.6" r="2.4" fill="#FFDC5D"/>)";
    return renderSvg(over(emojiSvg("1f9d9-200d-2642-fe0f"), arm), s);
}

QImage vraagteken(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour(0x808080), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1));
    p.drawImage(0, 0, renderSvg(emojiSvg("2753"), s, QRectF(s.width() * .2, s.height() * .17, s.width() * .6, s.height() * .66)));
    return img;
}

// --- arrows ------------------------------------------------------------------

// A triangle with its base along the whole top edge and its apex at the
// bottom centre; the small one is the same drawing at its own size.
QImage pijl(QSize s)
{
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour(0x800000), 1));
    p.setBrush(colour(0xFF0000));
    const QPointF corners[] = {{0.5, 0.5}, {s.width() - 0.5, 0.5}, {s.width() / 2.0, s.height() - 0.5}};
    p.drawPolygon(corners, 3);
    return img;
}

QImage pijlOmhoog(QSize s) { return pijl(s).mirrored(false, true); }

// The block arrow, laid out along its own axis so that it points any of the
// four ways. The light stays at the upper left whichever way it points: a
// turned copy would carry its lit edges round to the shaded side.
QImage pijl3D(QSize s, Qt::ArrowType way)
{
    const bool upright = way == Qt::UpArrow || way == Qt::DownArrow;
    const bool tipAtEnd = way == Qt::RightArrow || way == Qt::DownArrow;
    const int length = upright ? s.height() : s.width();
    const qreal half = (upright ? s.width() : s.height()) / 2.0;
    // The head is the front half and the full breadth; the shaft is 40 % of
    // the breadth, rounded to whole pixels on both sides so it stays centred.
    const int neck = length / 2;
    const qreal halfShaft = std::round(half * .4);
    const auto inside = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= s.width() || y >= s.height())
            return false;
        const int along = upright ? y : x;
        const int fromTip = tipAtEnd ? length - 1 - along : along;
        const qreal offAxis = std::abs((upright ? x : y) + .5 - half);
        return offAxis <= (fromTip < neck ? (fromTip + 1) * half / neck : halfShaft);
    };
    const auto outline = [&](int x, int y) {
        return !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
    };
    const auto face = [&](int x, int y) { return inside(x, y) && !outline(x, y); };
    // The bevel lies along the edges that face the light: what the face
    // loses when it is pushed 2 px down and right, 2 px deep, across a slant
    // as well as along a straight edge.
    const auto lit = [&](int x, int y) {
        if (face(x - 2, y - 2))
            return false;
        for (const QPoint d : {QPoint(0, 2), QPoint(2, 0), QPoint(1, 2), QPoint(2, 1)})
            if (!face(x - d.x(), y - d.y()))
                return true;
        return false;
    };

    QImage img = blank(s);
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (!inside(x, y))
                continue;
            if (outline(x, y))
                img.setPixelColor(x, y, colour(0x800000));
            else if (lit(x, y))
                img.setPixelColor(x, y, colour(0xFF0000));
            else
                img.setPixelColor(x, y, (x / 2 + y / 2) % 2 ? colour(0xC0C0C0) : QColor(Qt::white));
        }
    }
    return img;
}

// --- number images -------------------------------------------------------------

// The cells of a number image: the first and last pixel of each column and of
// each row. Filled cells are solid blue; empty ones are outlined, or left out.
struct Cells {
    int left[5], right[5];
    int top[2], bottom[2];
};

constexpr Cells kaartCells{{2, 22, 42, 62, 82}, {17, 37, 57, 77, 97}, {4, 23}, {19, 38}};
constexpr Cells grootCells{{20, 97, 174, 251, 328}, {72, 149, 226, 303, 380}, {23, 106}, {81, 164}};
constexpr Cells kleinCells{{5, 24, 43, 63, 82}, {18, 37, 56, 76, 95}, {6, 26}, {20, 41}};

QImage numberImage(QSize s, const Cells& cells, int k, bool outlineEmpty)
{
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    for (int place = 0; place < getalbeeld::places; ++place) {
        const int c = getalbeeld::column(place), r = getalbeeld::row(place);
        const QRect cell(QPoint(cells.left[c], cells.top[r]), QPoint(cells.right[c], cells.bottom[r]));
        if (getalbeeld::filled(k, place)) {
            p.fillRect(cell, colour(0xFF0000));
        } else if (outlineEmpty) {
            p.fillRect(cell, colour(0x800000));
            p.fillRect(cell.adjusted(1, 1, -1, -1), Qt::white);
        }
    }
    return img;
}

// A calendar leaf: a blue band at the top with two binding rings, the number
// below it.
QImage getalprent(QSize s, int k)
{
    QImage img = blank(s);
    QPainter p(&img);
    p.fillRect(img.rect(), colour(0x808080));
    p.fillRect(img.rect().adjusted(1, 1, -1, -1), Qt::white);
    const QRect band(1, 1, s.width() - 2, 7);
    p.fillRect(band, colour(0xFF0000));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::NoBrush);
    for (qreal x : {s.width() * .3, s.width() * .7})
        p.drawEllipse(QPointF(x, band.center().y() + .5), 1.6, 1.6);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    QPainterPath digits;
    digits.addText(0, 0, font, QString::number(k));
    const QRectF room(2, band.bottom() + 2, s.width() - 4, s.height() - band.bottom() - 4);
    QRectF shape = digits.boundingRect();
    // Two digits do not fit side by side at full width: they are narrowed.
    const qreal narrow = std::min(1.0, (room.width() - 2) / shape.width());
    QTransform t;
    t.translate(room.center().x(), room.center().y());
    t.scale(narrow, 1);
    t.translate(-shape.center().x(), -shape.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(colour(0x800000));
    p.drawPath(t.map(digits));
    return img;
}

// --- the bridge sign -----------------------------------------------------------

QImage brugbord(QSize s)
{
    const qreal w = s.width(), h = s.height();
    const qreal rim = 6;
    QImage img = blank(s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sign;
    sign.moveTo(w / 2, rim / 2 + 1);
    sign.lineTo(w - rim / 2, h - rim / 2);
    sign.lineTo(rim / 2, h - rim / 2);
    sign.closeSubpath();
    p.setPen(QPen(colour(0x0000FF), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(sign);

    // The drawbridge: two road ends on piers over the water, the right leaf
    // raised.
    const qreal road = h * .7, water = h * .8;
    p.setPen(QPen(colour(0xFF8000), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * .24, water), QPointF(w * .76, water));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(w * .2, road, w * .28, 2.5));
    p.drawRect(QRectF(w * .62, road, w * .18, 2.5));
    p.drawRect(QRectF(w * .3, road, 2, water - road - 1));
    p.drawRect(QRectF(w * .64, road, 2, water - road - 1));
    p.save();
    p.translate(w * .62, road + 2.5);
    p.rotate(180 + 40);
    p.drawRect(QRectF(0, 0, w * .15, 2.5));
    p.restore();
    return img;
}

// --- the ten cartoon heads --------------------------------------------------------

QImage hond(QSize s)
{
    return renderSvg(recolour(emojiSvg("1f415"), {{"#D99E82", yellow}, {"#C1694F", darkYellow}, {"#F4C7B5", paleYellow}, {"#662113", "#A0522D"}}), s);
}

QImage meisje(QSize s)
{
    const QByteArray child = recolour(without(emojiSvg("1f9d2"), {"#662113"}), {{"#FFAC33", "#E2571E"}});
    const QByteArray bow = R"(<path fill="#55ACEE" d="M-3.2-2.4 0 0l-3.2 2.4zM3.2-2.4 0 0l3.2 2.4z"/><circle r="1" fill="#3B88C3"/>)";
    QByteArray bows;
    for (const char* at : {"translate(6.2 11) rotate(-30)", "translate(29.8 11) rotate(30)"})
        bows += QByteArray("<g transform=\"") + at + "\">" + bow + "</g>";
    QByteArray eyes;
    for (const char* x : {"14", "22"}) {
        eyes += QByteArray(R"(<ellipse cx=")") + x + R"(" cy="21" rx="2" ry="2.5" fill="#FFF"/>)";
        eyes += QByteArray(R"(<circle cx=")") + x + R"(" cy="21.5" r="1.4" fill="#292F33"/>)";
    }
    return renderSvg(over(child, bows + eyes), s);
}

QImage streepkat(QSize s)
{
    const QByteArray cat = recolour(emojiSvg("1f63a"), {{"#FFCC4D", "#FFAC33"}});
    const QByteArray stripes =
        R"(<path fill="none" stroke="#D9670A" stroke-width="1.3" stroke-linecap="round" )"
        R"(d="M18 4.2v4.6M14.3 4.8l1 3.6M21.7 4.8l-1 3.6M1.6 15.2l3.6 1M1.4 18.2l3.4.2M34.4 15.2l-3.6 1M34.6 18.2l-3.4.2"/>)";
    return renderSvg(over(cat, stripes), s);
}

QImage vosje(QSize s)
{
    const QByteArray fox = recolour(emojiSvg("1f98a"), {{"#F18F26", "#F7A07E"}, {"#F4900C", "#F08A6C"}});
    const QByteArray cap = recolour(emojiSvg("1f9e2"), {{"#1C6399", "#3B88C3"}, {"#50A5E6", "#55ACEE"}});
    return renderSvg(svgDrawing(svgBody(fox) + placed(cap, "translate(11.2 -.4) scale(.38)")), s);
}

QImage zwartwittekat(QSize s)
{
    const QByteArray cat = recolour(emojiSvg("1f431"), {{"#FFCC4D", "#F5F8FA"}, {"#F18F26", ink}, {"#FEE7B8", "#99AAB5"}, {"#E75A70", red}});
    const QByteArray patches = R"(<path fill="#292F33" d="M5.2 9.5c2.6-2.3 7.4-2.2 8.8.7.9 2-1.2 3.8-4 3.6-3-.2-6.5-2.1-4.8-4.3z)"
                               R"(M26.5 29.6c2.4-1.8 5-2.6 6.2-1.9-.9 1.6-3.3 3.6-6.2 5.1-.9-.9-.9-2.3 0-3.2z"/>)";
    const QByteArray nose = R"(<ellipse cx="18" cy="25.6" rx="2.7" ry="2" fill="#DD2E44"/>)";
    return renderSvg(over(cat, patches + nose), s);
}

// The bear in yellow fur; its bow grows into a red shirt.
QByteArray geleBeer()
{
    const QByteArray bear = recolour(emojiSvg("1f9f8"), {{"#C1694F", yellow}, {"#D99E82", paleYellow}, {"#662113", "#F4900C"}, {"#934035", darkYellow}});
    const QList<const char*> body = {R"(d="M25 22h)", R"(d="M23.667 20.458)", R"(d="M12.373 14)"};
    const QByteArray shirt = R"(<path fill="#DD2E44" d="M12.3 15.2q5.7 2.6 11.4 0l.6 10.6q-6.3 1.8-12.6 0z)"
                             R"(M12.4 14.2q-4.2 1.4-5.4 5.6l3.5 1.2q.8-2.8 2.2-3.6zm11.2 0q4.2 1.4 5.4 5.6l-3.5 1.2q-.8-2.8-2.2-3.6z"/>)";
    return svgDrawing(pick(bear, body) + shirt + svgBody(without(bear, QList<const char*>(body) << "#A0041E")));
}

QImage beerOpzij(QSize s)
{
    // Turned to the left: the far ear is hidden behind the head, the snout
    // sticks out on the near side, and the eyes are shut.
    const QByteArray bear = geleBeer();
    const QList<const char*> face = {R"(d="M18.058 9.563)", R"(d="m16.737 11.065)", R"(d="M18.087 14.138)"};
    const QByteArray head = without(bear, QList<const char*>(face) << R"(cx="11" cy="4")" << R"(cx="15" cy="8")" << R"(cx="21" cy="8")");
    const QByteArray snout = "<g transform=\"translate(-5.2 -.6)\">" + pick(bear, face) + "</g>";
    const QByteArray eye = R"(<path fill="none" stroke="#292F33" stroke-width=".8" stroke-linecap="round" d="M13.4 7.4q1.3 1.1 2.6 0"/>)";
    const QByteArray tilted = "<g transform=\"rotate(-22 18 16)\">" + svgBody(over(head, snout + eye)) + "</g>";
    return figure(svgDrawing(tilted, QRectF(-3, -3, 42, 42)), s);
}

QImage jongen(QSize s)
{
    const char* hair = "#FFD21F";
    const QByteArray boy = recolour(without(emojiSvg("1f466"), {"#C1694F"}), {{"#FFAC33", hair}});
    const QByteArray spikes = QByteArray(R"(<path fill=")") + hair
        + R"(" d="M4.2 12 2.4 2.6l5.4 3.6L9.6-1.6l4.6 5.2L18-3.2l3.6 6.8 4.8-5.4 1.8 7.6 5.6-3.4-1.4 9.6z"/>)";
    const QByteArray face = R"(<path fill="#C1694F" d="M19 25h-2a1 1 0 1 1 0-2h2a1 1 0 1 1 0 2z"/>)"
                            R"(<path fill="#664500" d="M11.6 27h12.8c0 3.7-2.9 6.4-6.4 6.4s-6.4-2.7-6.4-6.4z"/>)"
                            R"(<path fill="#FFF" d="M12.2 27h11.6l-.2 1.4H12.4z"/>)"
                            R"(<path fill="#E75A70" d="M14.6 31.8c.9-1 2.1-1.5 3.4-1.5s2.5.5 3.4 1.5c-.9.8-2.1 1.3-3.4 1.3s-2.5-.5-3.4-1.3z"/>)";
    return renderSvg(svgDrawing(spikes + svgBody(over(boy, face)), QRectF(-.5, -4, 37, 40)), s);
}

} // namespace

QList<PictureRecipe> sharedPictures()
{
    const QSize icon(32, 32);
    QList<PictureRecipe> all = {
        {"stopbord", icon, [](QSize s) { return emoji("1f6d1", s); }, {QSize(16, 16)}},
        {"raket", icon, [](QSize s) { return emoji("1f680", s); }},
        {"groeneauto", icon, groeneauto},
        // The globe is square: scaled to the height and centred in the width.
        {"weblogo", {32, 28}, [](QSize s) { return emoji("1f310", s); }},
        {"tovenaar", icon, tovenaar, {QSize(16, 16)}},
        {"vraagteken", icon, vraagteken},
        {"pijl breed", {65, 37}, pijl},
        {"pijl klein", {23, 15}, pijl},
        {"pijl klein omhoog", {23, 15}, pijlOmhoog},
        {"brugbord", {60, 52}, brugbord},
        {"figuurtje 1", icon, [](QSize s) { return emoji("1f430", s); }},
        {"figuurtje 2", icon, hond},
        {"figuurtje 3", icon, meisje},
        {"figuurtje 4", icon, streepkat},
        {"figuurtje 5", icon, vosje},
        {"figuurtje 6", icon, zwartwittekat},
        {"figuurtje 7", icon, [](QSize s) { return emoji("1f42f", s); }},
        {"figuurtje 8", icon, beerOpzij},
        {"figuurtje 9", icon, [](QSize s) { return renderSvg(geleBeer(), s); }},
        {"figuurtje 10", icon, jongen},
    };
    for (const auto& [way, name] : {std::pair{Qt::LeftArrow, "links"}, std::pair{Qt::RightArrow, "rechts"},
                                    std::pair{Qt::UpArrow, "omhoog"}, std::pair{Qt::DownArrow, "omlaag"}})
        all.append({QString("pijl 3D ") + name, icon, [way](QSize s) { return pijl3D(s, way); }});
    for (int k = 1; k <= 10; ++k) {
        const QString n = QString::number(k);
        all.append({"getalkaart " + n, {100, 43}, [k](QSize s) { return numberImage(s, kaartCells, k, false); }});
        all.append({"getalbeeld " + n, {400, 200}, [k](QSize s) { return numberImage(s, grootCells, k, true); }});
        all.append({"getalbeeld klein " + n, {100, 50}, [k](QSize s) { return numberImage(s, kleinCells, k, true); }});
        all.append({"getalprent " + n, {27, 33}, [k](QSize s) { return getalprent(s, k); }});
    }
    return all;
}

} // namespace rekenbord::assets
