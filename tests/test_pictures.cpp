// The picture catalogue: every picture draws at its size, and the pictures
// with a fixed recipe show the colours and places they are made of.
//
// Set REKENBORD_CONTACT_SHEET to a PNG path to get every picture on one sheet
// with its name, for looking them over.
#include <QtTest>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "common/colours.h"
#include "common/pictures.h"

using namespace rekenbord;

namespace {

// Renders the named picture and converts it to ARGB32, so pixel(), qAlpha and pixelColor read
// plain 32-bit values whatever the pixmap's own format is. The image equality at 795 relies on
// both sides going through this same conversion.
QImage image(const char* name) { return picture(QString::fromUtf8(name)).toImage().convertToFormat(QImage::Format_ARGB32); }

// Compares red, green and blue separately and ignores alpha. For example, (100,100,100) against
// (120,90,100) passes at the default 24. A tolerance of 0 demands the exact RGB.
bool near(QColor a, QColor b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Counts every pixel with any alpha at all, half-transparent edges included. The blank check at
// 613 compares this count with a twentieth of the area.
int opaquePixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

// How many fully opaque pixels are close to the colour.
int pixelsNear(const QImage& img, QColor c, int tolerance = 24)
{
    // Only fully opaque pixels count, so edges blended with the transparent ground drop out. At
    // tolerance 0 the count can be checked against an exact cell area, as at 759.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) == 255 && near(img.pixelColor(x, y), c, tolerance);
    return n;
}

// The columns and rows that hold opaque pixels.
QRect drawnPart(const QImage& img)
{
    // Starts as a null QRect. Uniting a null rect with a 1x1 rect gives that 1x1 rect, so the
    // first opaque pixel seeds the box and each later one widens it. A fully transparent image
    // leaves it null.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Works in two passes: first a layout of every name and its target rectangle, then the painting.
// The sheet's height is known only once the last row is placed.
void saveContactSheet(const QString& path)
{
    // Sorting keeps the order of the sheet the same from run to run, whatever order the catalogue
    // returns.
    QStringList names = pictureNames();
    names.sort();
    // Small pictures are shown larger, so their details can be judged; the
    // pictures flow in rows like words.
    const int width = 1000, label = 16, gap = 10;
    QList<QPair<QString, QRect>> places;
    QPoint at(gap, gap);
    int rowHeight = 0;
    for (const QString& name : names) {
        const QSize size = pictureSize(name);
        // Pictures up to 32 wide are zoomed 4 times, those up to 60 wide 2 times, and the rest are
        // shown as they are. For example, a 32-wide picture is shown 128 wide and a 50-wide one
        // 100 wide.
        const int zoom = size.width() <= 32 ? 4 : size.width() <= 60 ? 2 : 1;
        QSize shown = size * zoom;
        // The slot is at least 150 wide so the name above it has room. The picture itself is still
        // drawn at size times zoom (584), not at the slot's width.
        shown.setWidth(std::max(shown.width(), 150));
        // A picture whose slot would cross the right edge starts a new row. That row goes below
        // the tallest picture of the row before, plus the label strip and the gap.
        if (at.x() + shown.width() > width) {
            at = QPoint(gap, at.y() + rowHeight + label + gap);
            rowHeight = 0;
        }
        // The target is shifted down by the label height, which leaves the strip above it for the
        // name.
        places.append({name, QRect(at + QPoint(0, label), size * zoom)});
        at.rx() += shown.width() + gap;
        rowHeight = std::max(rowHeight, shown.height());
    }
    // The height is the last row's top plus its tallest picture, its label strip and the bottom
    // gap.
    QImage sheet(width, at.y() + rowHeight + label + gap, QImage::Format_ARGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    for (const auto& [name, target] : places) {
        // White goes under each picture so its transparent parts stand out from the grey sheet.
        p.fillRect(target, Qt::white);
        p.drawPixmap(target, picture(name));
        p.setPen(Qt::black);
        // The text baseline sits 4 px above the picture, inside its label strip.
        p.drawText(target.topLeft() + QPoint(0, -4), name);
    }
    p.end();
    // QImage picks the file format from the suffix of the path.
    sheet.save(path);
}

} // namespace

// Each slot reads pictures from the shared catalogue. Nothing here changes it, so the slots do not
// depend on their order.
class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureDrawsAtItsSize()
    {
        const QStringList names = pictureNames();
        // Without this lower bound, an empty catalogue would pass the loop below without checking
        // anything.
        QVERIFY(names.size() > 50);
        for (const QString& name : names) {
            const QPixmap pic = picture(name);
            QCOMPARE(pic.size(), pictureSize(name));
            // The threshold uses integer division. A 32x32 picture needs more than 51 pixels with
            // any alpha.
            QVERIFY2(opaquePixels(pic.toImage()) > pic.width() * pic.height() / 20, qPrintable(name + " is (nearly) blank"));
        }
        // QVERIFY and QCOMPARE return from the slot on failure, so the sheet is written only when
        // every picture has passed.
        if (const QString sheet = qEnvironmentVariable("REKENBORD_CONTACT_SHEET"); !sheet.isEmpty())
            saveContactSheet(sheet);
    }

    void iconsKeepTheirSmallSize()
    {
        for (const char* name : {"stopbord", "tovenaar"}) {
            // The icon must list both sizes among its own pixmaps, not only one of them.
            const QList<QSize> sizes = pictureIcon(name).availableSizes();
            QVERIFY2(sizes.contains(QSize(32, 32)), name);
            QVERIFY2(sizes.contains(QSize(16, 16)), name);
            // More than 40 of the 256 pixels of the 16x16 pixmap must show something.
            QVERIFY2(opaquePixels(pictureIcon(name).pixmap(16, 16).toImage()) > 40, name);
        }
    }

    void unknownNamesAreNotInTheCatalogue()
    {
        // The name with a trailing space is rejected, so lookup is by the exact string with no
        // trimming.
        QVERIFY(!hasPicture("stopbord "));
        QVERIFY(!hasPicture("tekening"));
        // The "kinderprent" series stops at 6: 7 is absent and 6 is present.
        QVERIFY(!hasPicture("kinderprent 7"));
        QVERIFY(hasPicture("kinderprent 6"));
        QVERIFY(hasPicture("plus (groen)"));
    }

    // In each row the wanted colour must cover at least atLeast opaque pixels, and the gone colour
    // must no longer appear at all.
    void tintsTakeTheirColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("gone");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("green car") << "groeneauto" << colour(0x00C000) << QColor("#3B88C3") << 150;
        QTest::newRow("green plus") << "plus (groen)" << colour(0x00C000) << QColor("#31373D") << 25;
        QTest::newRow("green minus") << "min (groen)" << colour(0x00C000) << QColor("#31373D") << 12;
        QTest::newRow("black paw") << "pootafdruk" << QColor(Qt::black) << QColor("#662113") << 150;
        QTest::newRow("yellow dog") << "tekening hond" << QColor("#FFCC4D") << QColor("#D99E82") << 100;
        QTest::newRow("purple house") << "tekening huis" << QColor("#AA8DD8") << QColor("#FFE8B6") << 100;
        QTest::newRow("green mouse") << "tekening muis" << QColor("#77B255") << QColor("#CCD6DD") << 100;
        QTest::newRow("orange plane") << "tekening vliegtuig" << QColor("#F4900C") << QColor("#BE1931") << 40;
        QTest::newRow("blue band") << "tekening pot" << QColor("#3B88C3") << QColor("#BE1931") << 20;
        QTest::newRow("yellow screen") << "tekening computer" << QColor("#FFCC4D") << QColor("#5DADEC") << 150;
        QTest::newRow("red parcel") << "tekening pakje" << QColor("#DD2E44") << QColor("#FDD888") << 200;
        QTest::newRow("grey shirt") << "kinderprent 4" << QColor("#99AAB5") << QColor("#4289C1") << 5000;
        QTest::newRow("brown shepherd") << "herder" << QColor("#8B5A2B") << QColor("#4289C1") << 80;
        QTest::newRow("yellow dog head") << "figuurtje 2" << QColor("#FFCC4D") << QColor("#D99E82") << 100;
        QTest::newRow("red-orange hair") << "figuurtje 3" << QColor("#E2571E") << QColor("#FFAC33") << 60;
        QTest::newRow("pinkish fox") << "figuurtje 5" << QColor("#F7A07E") << QColor("#F18F26") << 80;
        QTest::newRow("white cat") << "figuurtje 6" << QColor("#F5F8FA") << QColor("#FFCC4D") << 150;
        QTest::newRow("yellow bear") << "figuurtje 9" << QColor("#FFCC4D") << QColor("#C1694F") << 100;
        QTest::newRow("bear in profile") << "figuurtje 8" << QColor("#FFCC4D") << QColor("#C1694F") << 80;
        QTest::newRow("yellow hair") << "figuurtje 10" << QColor("#FFD21F") << QColor("#FFAC33") << 60;
    }
    void tintsTakeTheirColour()
    {
        QFETCH(QString, name);
        QFETCH(QColor, wanted);
        QFETCH(QColor, gone);
        QFETCH(int, atLeast);
        const QImage img = image(qPrintable(name));
        // The failure message prints the count actually found, so a threshold that is set too high
        // shows by how much.
        QVERIFY2(pixelsNear(img, wanted, 10) >= atLeast, qPrintable(QString::number(pixelsNear(img, wanted, 10))));
        // The tighter tolerance of 6 catches only pixels that stayed very close to the replaced
        // colour.
        QCOMPARE(pixelsNear(img, gone, 6), 0);
    }

    void paintedRecipesStandWhereTheyShould()
    {
        const QImage lolly = image("tekening ijslolly");
        QCOMPARE(lolly.pixelColor(16, 5), colour(0x0000FF));
        QCOMPARE(lolly.pixelColor(16, 12), QColor(Qt::white));
        QCOMPARE(lolly.pixelColor(16, 19), colour(0xFF0000));
        QCOMPARE(lolly.pixelColor(16, 27), colour(0x64A0D2));
        // Row 16 is transparent at its left edge, outside the lolly.
        QCOMPARE(qAlpha(lolly.pixel(2, 16)), 0);

        const QImage board = image("schoolbord");
        QCOMPARE(board.pixelColor(177, 125), colour(0x008000));
        QCOMPARE(board.pixelColor(177, 1), colour(0x2A5A8B));
        QCOMPARE(qAlpha(board.pixel(0, 0)), 0); // rounded corner

        const QImage disc = image("vraagteken");
        // The top of the disc is sampled with a wide tolerance, because its edge pixel may be
        // blended.
        QVERIFY(near(disc.pixelColor(16, 0), colour(0x808080), 40));
        QCOMPARE(disc.pixelColor(5, 16), QColor(Qt::white));
        QCOMPARE(qAlpha(disc.pixel(0, 0)), 0);
        QVERIFY(pixelsNear(disc, QColor("#BE1931")) > 30);

        const QImage emblem = image("schoolembleem");
        QCOMPARE(emblem.pixelColor(54, 58).red(), emblem.pixelColor(54, 58).green()); // grey
        // More than 600 opaque pixels near black at tolerance 30 means the emblem carries a
        // substantial dark drawing.
        QVERIFY(pixelsNear(emblem, Qt::black, 30) > 600);

        const QImage pointer = image("wijzerprent");
        QCOMPARE(pointer.pixelColor(60, 100), colour(0xC0C0C0));
    }

    // The cells of every number image, sampled at their centres: the first K
    // in number-image order filled, the rest outlined (or, on the small cards,
    // left out), and the gaps between the cells white, for the split lines.
    void numberImagesFillTheirCellsInOrder_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<QList<int>>("bottoms");
        QTest::addColumn<bool>("outlined");
        // There are five columns and two rows of cells, and every bound is inclusive. For example,
        // getalbeeld place 3 is column 1, row 1, which gives (97,106)-(149,164).
        QTest::newRow("getalbeeld") << "getalbeeld " << QList<int>{20, 97, 174, 251, 328} << QList<int>{72, 149, 226, 303, 380}
                                    << QList<int>{23, 106} << QList<int>{81, 164} << true;
        QTest::newRow("getalbeeld klein") << "getalbeeld klein " << QList<int>{5, 24, 43, 63, 82} << QList<int>{18, 37, 56, 76, 95}
                                          << QList<int>{6, 26} << QList<int>{20, 41} << true;
        QTest::newRow("getalkaart") << "getalkaart " << QList<int>{2, 22, 42, 62, 82} << QList<int>{17, 37, 57, 77, 97}
                                    << QList<int>{4, 23} << QList<int>{19, 38} << false;
    }
    void numberImagesFillTheirCellsInOrder()
    {
        QFETCH(QString, prefix);
        QFETCH(QList<int>, lefts);
        QFETCH(QList<int>, rights);
        QFETCH(QList<int>, tops);
        QFETCH(QList<int>, bottoms);
        QFETCH(bool, outlined);
        // The names blue and navy are the ones this test gives these two colour values.
        const QColor blue = colour(0xFF0000), navy = colour(0x800000), white = Qt::white;
        // Column by column, the top cell before the bottom one.
        const auto column = [](int place) { return place / 2; };
        // Places go down each column before moving on: place 0 is column 0 top, 1 is column 0
        // bottom, 2 is column 1 top. With k=3, places 0, 1 and 2 are filled.
        const auto row = [](int place) { return place % 2; };
        for (int k = 1; k <= 10; ++k) {
            const QImage img = image(qPrintable(prefix + QString::number(k)));
            for (int place = 0; place < 10; ++place) {
                const int c = column(place), r = row(place);
                // QRect built from two points includes both corners, so topLeft and bottomRight
                // are the cell's outermost pixels.
                const QRect cell(QPoint(lefts[c], tops[r]), QPoint(rights[c], bottoms[r]));
                const QString where = QStringLiteral("%1%2, place %3").arg(prefix).arg(k).arg(place);
                if (place < k) {
                    // The centre and both corners must all be blue, so the fill reaches the cell's
                    // edges.
                    QVERIFY2(img.pixelColor(cell.center()) == blue && img.pixelColor(cell.topLeft()) == blue
                                 && img.pixelColor(cell.bottomRight()) == blue,
                             qPrintable(where));
                } else {
                    QVERIFY2(img.pixelColor(cell.center()) == white, qPrintable(where));
                    // An empty cell has a navy border when outlined. On the getalkaart cards
                    // nothing is drawn there, so its corners stay white.
                    const QColor edge = outlined ? navy : white;
                    QVERIFY2(img.pixelColor(cell.topLeft()) == edge && img.pixelColor(cell.bottomRight()) == edge, qPrintable(where));
                }
                // Just outside the cell is white ground.
                QVERIFY2(img.pixelColor(cell.left() - 1, cell.center().y()) == white, qPrintable(where));
                // Together with the line above and the two below, this checks one pixel past each
                // side of the cell for white ground. That keeps the split lines between cells
                // visible.
                QVERIFY2(img.pixelColor(cell.right() + 1, cell.center().y()) == white, qPrintable(where));
                QVERIFY2(img.pixelColor(cell.center().x(), cell.top() - 1) == white, qPrintable(where));
                QVERIFY2(img.pixelColor(cell.center().x(), cell.bottom() + 1) == white, qPrintable(where));
            }
            // Nothing blue but the filled cells.
            int filledArea = 0;
            for (int place = 0; place < k; ++place)
                filledArea += (rights[column(place)] - lefts[column(place)] + 1) * (bottoms[row(place)] - tops[row(place)] + 1);
            // An exact match at tolerance 0 proves two things: the filled cells are blue edge to
            // edge, and no blue lies anywhere else. For example, one getalbeeld column-0 cell
            // gives 53 x 59 = 3127.
            QCOMPARE(pixelsNear(img, blue, 0), filledArea);
        }
    }

    void digitCardsShowTheirNumber()
    {
        QList<QImage> cards;
        for (int k = 1; k <= 10; ++k) {
            const QImage card = image(qPrintable("getalprent " + QString::number(k)));
            // The card's left edge is sampled for its frame colour.
            QCOMPARE(card.pixelColor(0, 20), colour(0x808080));
            QCOMPARE(card.pixelColor(13, 2), colour(0xFF0000)); // the band
            // The number in dark blue below the band, within the leaf.
            const QImage below = card.copy(1, 9, 25, 23);
            QVERIFY2(pixelsNear(below, colour(0x800000), 30) > 25, qPrintable(QString::number(k)));
            // The two-pixel strip at the foot holds no dark blue even at tolerance 60, so the
            // number stays above it.
            QCOMPARE(pixelsNear(card.copy(0, 31, 27, 2), colour(0x800000), 60), 0);
            // Each card is compared with every earlier one, so no two numbers share an image.
            for (const QImage& other : cards)
                QVERIFY(other != card);
            cards.append(card);
        }
        // Both digits of 10 stand on the leaf, narrowed to fit.
        const QImage ten = image("getalprent 10");
        // Dark blue in a 9-wide strip at the left and another at the right shows two separate
        // digits.
        QVERIFY(pixelsNear(ten.copy(1, 9, 9, 23), colour(0x800000), 30) > 10);
        QVERIFY(pixelsNear(ten.copy(17, 9, 9, 23), colour(0x800000), 30) > 10);
    }

    void arrowsPointTheirWay()
    {
        // The flat arrows: base along the top, apex at the bottom centre.
        for (const char* name : {"pijl breed", "pijl klein"}) {
            const QImage img = image(name);
            const int w = img.width(), h = img.height();
            // The exact colour is checked a third of the way down the middle.
            QVERIFY2(near(img.pixelColor(w / 2, h / 3), colour(0xFF0000), 0), name);
            // The top middle pixel is fully opaque, which confirms the base lies along the top.
            QVERIFY2(qAlpha(img.pixel(w / 2, 0)) == 255, name);
            QVERIFY2(qAlpha(img.pixel(w / 2, h - 1)) > 0, name);
            // The lower corners are transparent, so the arrow narrows towards its apex.
            QVERIFY2(qAlpha(img.pixel(1, h - 2)) == 0 && qAlpha(img.pixel(w - 2, h - 2)) == 0, name);
        }
        // mirrored(false, true) flips the image vertically, so the upward arrow must be that exact
        // flip, pixel for pixel.
        QCOMPARE(image("pijl klein omhoog"), image("pijl klein").mirrored(false, true));
    }

    // The block arrow, one drawing for the four ways it points, lit from the
    // upper left whichever way that is.
    void blockArrowsPointTheirWayLitFromTheUpperLeft_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("towards");
        QTest::newRow("left") << "pijl 3D links" << QPoint(-1, 0);
        QTest::newRow("right") << "pijl 3D rechts" << QPoint(1, 0);
        QTest::newRow("up") << "pijl 3D omhoog" << QPoint(0, -1);
        QTest::newRow("down") << "pijl 3D omlaag" << QPoint(0, 1);
    }
    void blockArrowsPointTheirWayLitFromTheUpperLeft()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, towards);
        const QImage img = image(qPrintable(name));
        QCOMPARE(img.size(), QSize(32, 32));
        const QColor navy = colour(0x800000), blue = colour(0xFF0000), grey = colour(0xC0C0C0), white = Qt::white;
        // Anything outside the image counts as not solid, so pixels on the image's border become
        // outline.
        const auto solid = [&](int x, int y) { return img.rect().contains(x, y) && qAlpha(img.pixel(x, y)) == 255; };
        const auto outline = [&](int x, int y) {
            // Outline means a solid pixel with at least one of its four neighbours not solid.
            return solid(x, y) && !(solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1));
        };
        const auto face = [&](int x, int y) { return solid(x, y) && !outline(x, y); };
        const auto where = [](int x, int y) { return QStringLiteral("at %1, %2").arg(x).arg(y); };

        // The point: the line of pixels at the tip's end holds only its two
        // middle pixels; the head's back spans the whole breadth, the shaft's
        // end less than half of it.
        const bool upright = towards.x() == 0;
        // For upright arrows a line is a row, for sideways arrows a column. The count is the
        // arrow's breadth across that line.
        const auto across = [&](int line) {
            int n = 0;
            for (int i = 0; i < 32; ++i)
                n += upright ? solid(i, line) : solid(line, i);
            return n;
        };
        const int tip = towards.x() + towards.y() < 0 ? 0 : 31, back = 31 - tip;
        const int headsBack = tip == 0 ? 15 : 16;
        QCOMPARE(across(tip), 2);
        QVERIFY(upright ? solid(15, tip) && solid(16, tip) : solid(tip, 15) && solid(tip, 16));
        QCOMPARE(across(headsBack), 32);
        QVERIFY(across(back) >= 10 && across(back) <= 14);

        // Crisp pixels: the outline navy, and inside it only the blue bevel
        // and the chequer. The bevel lies within 2 px below or right of the
        // outline, never along the lower or right edges.
        QList<QPoint> chequer;
        int bevel = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Every pixel is either fully transparent or fully opaque, so no blending may
                // appear anywhere.
                QVERIFY2(qAlpha(img.pixel(x, y)) == 0 || solid(x, y), qPrintable(where(x, y)));
                if (!solid(x, y))
                    continue;
                const QColor c = img.pixelColor(x, y);
                if (outline(x, y)) {
                    QVERIFY2(c == navy, qPrintable(where(x, y)));
                } else if (c == blue) {
                    ++bevel;
                    bool belowOrRightOfTheEdge = false;
                    for (int dy = 0; dy <= 2; ++dy)
                        for (int dx = 0; dx <= 2; ++dx)
                            belowOrRightOfTheEdge |= (dx || dy) && !face(x - dx, y - dy);
                    QVERIFY2(belowOrRightOfTheEdge, qPrintable(where(x, y)));
                } else {
                    // Whatever is neither outline nor bevel has to be one of the two chequer
                    // colours. These pixels are kept for the check at 898.
                    QVERIFY2(c == white || c == grey, qPrintable(where(x, y)));
                    chequer.append(QPoint(x, y));
                }
            }
        }
        QVERIFY(bevel > 40);

        // Along every straight upper or left edge the bevel is 2 px deep (but
        // where the head shades the corner it makes with the shaft, or the
        // outline on the other side comes closer), and where the outline
        // turns a corner open to the upper left (a step of a slant that faces
        // the light) the pixel inside it is lit.
        int straight = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (!outline(x, y))
                    continue;
                // An upper edge pixel is outline with nothing solid above it. Five of them in a
                // row, centred on x, make a straight stretch.
                const auto upper = [&](int i) { return outline(i, y) && !solid(i, y - 1); };
                const auto left = [&](int i) { return outline(x, i) && !solid(x - 1, i); };
                if (upper(x - 2) && upper(x - 1) && upper(x) && upper(x + 1) && upper(x + 2)) {
                    ++straight;
                    for (const int k : {1, 2})
                        QVERIFY2(!face(x, y + k) || img.pixelColor(x, y + k) == blue, qPrintable(where(x, y)));
                }
                if (left(y - 2) && left(y - 1) && left(y) && left(y + 1) && left(y + 2)) {
                    ++straight;
                    for (const int k : {1, 2})
                        QVERIFY2(!face(x + k, y) || img.pixelColor(x + k, y) == blue, qPrintable(where(x, y)));
                }
                // An outline pixel with nothing to its left and nothing above it is a corner open
                // to the upper left. The face pixel diagonally inside it must be lit.
                if (!solid(x - 1, y) && !solid(x, y - 1) && face(x + 1, y + 1))
                    QVERIFY2(img.pixelColor(x + 1, y + 1) == blue, qPrintable(where(x, y)));
            }
        }
        QVERIFY(straight > 10);

        // The face: white and light grey in 2 px squares.
        int whites = 0;
        for (const QPoint p : chequer)
            whites += img.pixelColor(p) == white;
        // Both colours must cover more than 80 pixels, so the face is neither plain white nor
        // plain grey.
        QVERIFY(whites > 80 && chequer.size() - whites > 80);
        const QPoint first = chequer.first();
        const QColor same = img.pixelColor(first), other = same == grey ? white : grey;
        bool squares = false;
        for (const int dx : {0, 1}) {
            for (const int dy : {0, 1}) {
                // This index alternates every 2 px in each direction. The four dx and dy offsets
                // try each alignment of the squares. For example, with dx=dy=0 the pixel (4,6)
                // gives (2+3)%2 = 1.
                const auto square = [&](QPoint p) { return ((p.x() + dx) / 2 + (p.y() + dy) / 2) % 2; };
                // One alignment is enough if under it every pixel has the first pixel's colour
                // exactly when it falls on a square of the same parity.
                squares |= std::all_of(chequer.begin(), chequer.end(), [&](QPoint p) {
                    return img.pixelColor(p) == (square(p) == square(first) ? same : other);
                });
            }
        }
        QVERIFY(squares);
    }

    void pencilsTakeTheirColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("tint");
        QTest::newRow("red") << "potlood rood" << colour(0x0000FF);
        QTest::newRow("green") << "potlood groen" << colour(0x00C000);
        QTest::newRow("yellow") << "potlood geel" << colour(0x00FFFF);
        QTest::newRow("blue") << "potlood blauw" << colour(0xFF0000);
    }
    void pencilsTakeTheirColour()
    {
        QFETCH(QString, name);
        QFETCH(QColor, tint);
        const QImage img = image(qPrintable(name));
        QCOMPARE(img.pixelColor(110, 20), tint);                          // the middle band
        // Comparing rgb() against the pixel makes both the opaque alpha and the exact shade from
        // QColor::lighter(150) part of the check.
        QCOMPARE(img.pixel(110, 6), tint.lighter(150).rgb());             // lighter at the top
        QCOMPARE(img.pixel(110, 35), tint.darker(150).rgb());             // darker at the bottom
        // The point is checked with a tolerance of 30, so small shading differences on the point
        // still pass.
        QVERIFY(near(img.pixelColor(3, 20), tint, 30));       // the point
        QCOMPARE(img.pixelColor(20, 20), colour(0x8CB4D2));   // bare wood
        QCOMPARE(qAlpha(img.pixel(3, 3)), 0);
        QCOMPARE(qAlpha(img.pixel(110, 1)), 0);
    }

    void paintedAndComposedPicturesShowTheirParts()
    {
        const QImage sign = image("brugbord");
        QCOMPARE(sign.pixelColor(30, 48), colour(0x0000FF)); // the rim along the base
        QCOMPARE(sign.pixelColor(30, 24), QColor(Qt::white));
        QVERIFY(pixelsNear(sign, Qt::black, 40) > 40);
        QVERIFY(pixelsNear(sign, colour(0xFF8000), 40) > 20);
        QCOMPARE(qAlpha(sign.pixel(2, 2)), 0);

        // One lamp lit, the others dark.
        const QColor redLamp("#DD2E44"), greenLamp("#77B255"), amber("#FFCC4D");
        const QImage stop = image("verkeerslicht rood"), go = image("verkeerslicht groen");
        QVERIFY(pixelsNear(stop, redLamp, 6) > 20);
        // At tolerance 6 the dark lamps show neither lit colour, so they must be drawn in other
        // shades.
        QCOMPARE(pixelsNear(stop, greenLamp, 6) + pixelsNear(stop, amber, 6), 0);
        QVERIFY(pixelsNear(go, greenLamp, 6) > 20);
        QCOMPARE(pixelsNear(go, redLamp, 6) + pixelsNear(go, amber, 6), 0);

        const QImage gong = image("gong");
        QCOMPARE(gong.pixelColor(6, 100), colour(0x808080)); // a post
        // Below the posts, near the foot, the picture is transparent.
        QCOMPARE(qAlpha(gong.pixel(30, 190)), 0);
        QVERIFY(pixelsNear(gong, colour(0x00C0FF), 40) > 500);

        // A red apple and a yellow one.
        const QImage apples = image("appels");
        QVERIFY(pixelsNear(apples.copy(0, 0, 30, 30), QColor("#DD2E44"), 10) > 150);
        QVERIFY(pixelsNear(apples.copy(34, 0, 30, 30), QColor("#FFCC4D"), 10) > 150);
        // The right-hand apple shows no trace of the green at tolerance 6.
        QCOMPARE(pixelsNear(apples.copy(34, 0, 30, 30), QColor("#77B255"), 6), 0);

        const QImage cover = image("afdekprent plus");
        QCOMPARE(cover.pixelColor(190, 2), QColor(Qt::black));
        // Fewer than half the pixels are exactly black, so the cover is not one solid black block.
        QVERIFY(pixelsNear(cover, Qt::black, 0) < cover.width() * cover.height() / 2);
    }

    void figuresFillTheirPicture()
    {
        // The globe is as high as the logo and centred in its width.
        const QRect globe = drawnPart(image("weblogo"));
        QCOMPARE(globe.top(), 0);
        // The globe's drawn part spans rows 0 through 27.
        QCOMPARE(globe.bottom(), 27);
        QVERIFY(globe.left() >= 2 && globe.right() <= 29);
        // The left and right margins differ by at most 1 px. For example, left 2 and right 29 give
        // margins of 2 and 2.
        QVERIFY(std::abs(globe.left() - (31 - globe.right())) <= 1);

        // The children fill their picture from top to foot (or, the slender
        // ones, from side to side) on a transparent ground; the last has a
        // ground of its own.
        for (const char* name : {"kinderprent 1", "kinderprent 2", "kinderprent 3", "kinderprent 4", "kinderprent 5"}) {
            const QImage img = image(name);
            const QRect part = drawnPart(img);
            // The drawn part counts as reaching an edge when it comes within 1 px of it. For
            // example, a top of 1 and a bottom of height-2 make it high.
            const bool high = part.top() <= 1 && part.bottom() >= img.height() - 2;
            const bool wide = part.left() <= 1 && part.right() >= img.width() - 2;
            QVERIFY2(high || wide, name);
            QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(img.pixel(img.width() - 1, img.height() - 1)), 0);
        }
        const QImage six = image("kinderprent 6");
        // Every pixel of this picture has some alpha, so it has no transparent ground at all.
        QCOMPARE(opaquePixels(six), six.width() * six.height());
    }
};

// QTEST_MAIN supplies the main function and an application object. Rendering QPixmap pictures
// needs that application object.
QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
