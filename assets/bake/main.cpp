// Runs every picture recipe once, at build time, and writes the pictures into
// the catalogue file the program carries. A recipe that draws nothing, draws
// at the wrong size or reuses a name stops the build.
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <cstdio>

#include "assets/catalogue.h"
#include "common/pictures.h"

namespace {

// The pixels as the program paints them, row by row: the program uses them
// where they lie in its file and has nothing to decode.
QByteArray pixelsOf(const QImage& img)
{
    const QImage pixels = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray raw;
    raw.reserve(pixels.width() * pixels.height() * 4);
    for (int y = 0; y < pixels.height(); ++y)
        raw.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    return raw;
}

void padToAlignment(QByteArray& bytes)
{
    bytes.append((rekenbord::catalogueAlignment - bytes.size() % rekenbord::catalogueAlignment) % rekenbord::catalogueAlignment, '\0');
}

bool drawsSomething(const QImage& img)
{
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                return true;
    return false;
}

int fail(const QString& why)
{
    std::fprintf(stderr, "Pictures: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return fail(QStringLiteral("usage: rekenbord_bake_pictures <catalogue file>"));

    const QList<rekenbord::assets::PictureRecipe> recipes = rekenbord::assets::allPictures();
    QByteArray index, pixels;
    QDataStream stream(&index, QIODevice::WriteOnly);
    stream << quint32(recipes.size());
    QSet<QString> names;
    for (const auto& r : recipes) {
        if (names.contains(r.name))
            return fail(QStringLiteral("%1 is in the catalogue twice").arg(r.name));
        names.insert(r.name);
        QList<QPair<QSize, quint64>> renderings;
        QList<QSize> sizes{r.size};
        sizes += r.extraSizes;
        for (const QSize& s : sizes) {
            const QImage img = r.paint(s);
            if (img.size() != s)
                return fail(QStringLiteral("%1 was drawn at the wrong size").arg(r.name));
            if (!drawsSomething(img))
                return fail(QStringLiteral("%1 is blank").arg(r.name));
            renderings << qMakePair(s, quint64(pixels.size()));
            pixels += pixelsOf(img);
            padToAlignment(pixels);
        }
        stream << r.name << r.size << renderings;
    }

    QByteArray out;
    QDataStream head(&out, QIODevice::WriteOnly);
    head << rekenbord::catalogueMagic << quint32(index.size());
    out += index;
    padToAlignment(out);
    out += pixels;

    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size())
        return fail(QStringLiteral("cannot write %1").arg(f.fileName()));
    return 0;
}
