// The picture catalogue: every picture draws at its size, and the pictures
// with a fixed recipe show the colours and places they are made of.
//
// Set REKENBORD_CONTACT_SHEET to a PNG path to get every picture on one sheet
// with its name, for looking them over.
#include <QtTest>

#include <QIcon>
#include <QImage>
#include <QPainter>

#include "common/colours.h"
#include "common/pictures.h"

using namespace rekenbord;

namespace {

QImage image(const char* name) { return picture(QString::fromUtf8(name)).toImage().convertToFormat(QImage::Format_ARGB32); }

bool near(QColor a, QColor b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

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
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) == 255 && near(img.pixelColor(x, y), c, tolerance);
    return n;
}

// The columns and rows that hold opaque pixels.
QRect drawnPart(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

void saveContactSheet(const QString& path)
{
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
        const int zoom = size.width() <= 32 ? 4 : size.width() <= 60 ? 2 : 1;
        QSize shown = size * zoom;
        shown.setWidth(std::max(shown.width(), 150));
        if (at.x() + shown.width() > width) {
            at = QPoint(gap, at.y() + rowHeight + label + gap);
            rowHeight = 0;
        }
        places.append({name, QRect(at + QPoint(0, label), size * zoom)});
        at.rx() += shown.width() + gap;
        rowHeight = std::max(rowHeight, shown.height());
    }
    QImage sheet(width, at.y() + rowHeight + label + gap, QImage::Format_ARGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    for (const auto& [name, target] : places) {
        p.fillRect(target, Qt::white);
        p.drawPixmap(target, picture(name));
        p.setPen(Qt::black);
        p.drawText(target.topLeft() + QPoint(0, -4), name);
    }
    p.end();
    sheet.save(path);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureDrawsAtItsSize()
    {
        const QStringList names = pictureNames();
        QVERIFY(names.size() > 50);
        for (const QString& name : names) {
            const QPixmap pic = picture(name);
            QCOMPARE(pic.size(), pictureSize(name));
            QVERIFY2(opaquePixels(pic.toImage()) > pic.width() * pic.height() / 20, qPrintable(name + " is (nearly) blank"));
        }
        if (const QString sheet = qEnvironmentVariable("REKENBORD_CONTACT_SHEET"); !sheet.isEmpty())
            saveContactSheet(sheet);
    }

    void iconsKeepTheirSmallSize()
    {
        for (const char* name : {"stopbord", "tovenaar"}) {
            const QList<QSize> sizes = pictureIcon(name).availableSizes();
            QVERIFY2(sizes.contains(QSize(32, 32)), name);
            QVERIFY2(sizes.contains(QSize(16, 16)), name);
            QVERIFY2(opaquePixels(pictureIcon(name).pixmap(16, 16).toImage()) > 40, name);
        }
    }

    void unknownNamesAreNotInTheCatalogue()
    {
        QVERIFY(!hasPicture("stopbord "));
        QVERIFY(!hasPicture("tekening"));
        QVERIFY(!hasPicture("kinderprent 7"));
        QVERIFY(hasPicture("kinderprent 6"));
        QVERIFY(hasPicture("plus (groen)"));
    }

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
    }
    void tintsTakeTheirColour()
    {
        QFETCH(QString, name);
        QFETCH(QColor, wanted);
        QFETCH(QColor, gone);
        QFETCH(int, atLeast);
        const QImage img = image(qPrintable(name));
        QVERIFY2(pixelsNear(img, wanted, 10) >= atLeast, qPrintable(QString::number(pixelsNear(img, wanted, 10))));
        QCOMPARE(pixelsNear(img, gone, 6), 0);
    }

    void paintedRecipesStandWhereTheyShould()
    {
        const QImage lolly = image("tekening ijslolly");
        QCOMPARE(lolly.pixelColor(16, 5), colour(0x0000FF));
        QCOMPARE(lolly.pixelColor(16, 12), QColor(Qt::white));
        QCOMPARE(lolly.pixelColor(16, 19), colour(0xFF0000));
        QCOMPARE(lolly.pixelColor(16, 27), colour(0x64A0D2));
        QCOMPARE(qAlpha(lolly.pixel(2, 16)), 0);

        const QImage board = image("schoolbord");
        QCOMPARE(board.pixelColor(177, 125), colour(0x008000));
        QCOMPARE(board.pixelColor(177, 1), colour(0x2A5A8B));
        QCOMPARE(qAlpha(board.pixel(0, 0)), 0); // rounded corner

        const QImage disc = image("vraagteken");
        QVERIFY(near(disc.pixelColor(16, 0), colour(0x808080), 40));
        QCOMPARE(disc.pixelColor(5, 16), QColor(Qt::white));
        QCOMPARE(qAlpha(disc.pixel(0, 0)), 0);
        QVERIFY(pixelsNear(disc, QColor("#BE1931")) > 30);

        const QImage emblem = image("schoolembleem");
        QCOMPARE(emblem.pixelColor(54, 58).red(), emblem.pixelColor(54, 58).green()); // grey
        QVERIFY(pixelsNear(emblem, Qt::black, 30) > 600);

        const QImage pointer = image("wijzerprent");
        QCOMPARE(pointer.pixelColor(60, 100), colour(0xC0C0C0));
    }

    void figuresFillTheirPicture()
    {
        // The globe is as high as the logo and centred in its width.
        const QRect globe = drawnPart(image("weblogo"));
        QCOMPARE(globe.top(), 0);
        QCOMPARE(globe.bottom(), 27);
        QVERIFY(globe.left() >= 2 && globe.right() <= 29);
        QVERIFY(std::abs(globe.left() - (31 - globe.right())) <= 1);

        // The children fill their picture from top to foot (or, the slender
        // ones, from side to side) on a transparent ground; the last has a
        // ground of its own.
        for (const char* name : {"kinderprent 1", "kinderprent 2", "kinderprent 3", "kinderprent 4", "kinderprent 5"}) {
            const QImage img = image(name);
            const QRect part = drawnPart(img);
            const bool high = part.top() <= 1 && part.bottom() >= img.height() - 2;
            const bool wide = part.left() <= 1 && part.right() >= img.width() - 2;
            QVERIFY2(high || wide, name);
            QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(img.pixel(img.width() - 1, img.height() - 1)), 0);
        }
        const QImage six = image("kinderprent 6");
        QCOMPARE(opaquePixels(six), six.width() * six.height());
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
