/*
 * Serves the pictures of the built-in catalogue by name as pixmaps, icons and sizes. The first
 * call of any function reads the whole index into a table. An entry's renderings become pixmaps
 * over the read-only pixel data only when that name is first asked for, after which its offsets
 * are dropped. Any damaged header, index or rendering, or an unknown name, stops the program.
 */
#include "common/pictures.h"

#include <QDataStream>
#include <QHash>
#include <QImage>
#include <algorithm>

namespace rekenbord {
namespace {

struct Entry {
    QList<QPair<QSize, quint64>> renderings; // the first at the picture's own size
    QSize size;
    QPixmap pixmap;
    QIcon icon;
    bool made = false; // pixmap and icon
};

// Set by readCatalogue; every rendering's offset and length are checked against this aligned pixel
// area.
const char* pixelsStart = nullptr;
qsizetype pixelsLength = 0;

[[noreturn]] void damaged() { qFatal("The picture catalogue in the program is damaged"); }

QHash<QString, Entry> readCatalogue()
{
    const QByteArrayView all = builtCatalogue();
    QDataStream head(QByteArray::fromRawData(all.data(), std::min<qsizetype>(all.size(), 8)));
    quint32 magic = 0, indexLength = 0;
    head >> magic >> indexLength;
    if (head.status() != QDataStream::Ok || magic != catalogueMagic || indexLength > all.size() - 8)
        damaged();
    // Rounds the end of the index up to a multiple of 64: an index of 100 bytes ends at 108, so
    // pixels start at 128.
    const qsizetype pixelsAt = (8 + qsizetype(indexLength) + catalogueAlignment - 1) / catalogueAlignment * catalogueAlignment;
    if (pixelsAt > all.size())
        damaged();
    pixelsStart = all.data() + pixelsAt;
    pixelsLength = all.size() - pixelsAt;

    QDataStream in(QByteArray::fromRawData(all.data() + 8, indexLength));
    quint32 count = 0;
    in >> count;
    QHash<QString, Entry> t;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString name;
        Entry e;
        in >> name >> e.size >> e.renderings;
        t.insert(name, std::move(e));
    }
    // A duplicate name overwrites its entry, so the size check fails for duplicates as well as for
    // short reads.
    if (in.status() != QDataStream::Ok || t.size() != qsizetype(count))
        damaged();
    return t;
}

QHash<QString, Entry>& table()
{
    static QHash<QString, Entry> t = readCatalogue();
    return t;
}

Entry& entry(const QString& name)
{
    auto& t = table();
    auto it = t.find(name);
    if (it == t.end())
        qFatal("The picture catalogue has no picture called %s", qPrintable(name));
    Entry& e = *it;
    if (!e.made) {
        e.made = true;
        for (const auto& [size, at] : e.renderings) {
            const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
            // at is checked against pixelsLength before the subtraction, so the remaining length
            // is never negative; a 10×10 rendering needs 400 bytes.
            if (size.isEmpty() || at % catalogueAlignment != 0 || at > quint64(pixelsLength) || bytes > pixelsLength - qsizetype(at))
                qFatal("The picture %s in the catalogue is damaged", qPrintable(name));
            // Read-only pixels in the program's file: the pixmap paints from
            // them directly and never changes them.
            QImage img(reinterpret_cast<const uchar*>(pixelsStart + at), size.width(), size.height(), size.width() * 4,
                       QImage::Format_ARGB32_Premultiplied);
            const QPixmap p = QPixmap::fromImage(std::move(img), Qt::NoFormatConversion);
            // The first rendering has the picture's own size and becomes the pixmap; every
            // rendering goes into the icon.
            if (e.pixmap.isNull())
                e.pixmap = p;
            e.icon.addPixmap(p);
        }
        e.renderings.clear();
        if (e.pixmap.size() != e.size)
            qFatal("The picture %s does not have its size", qPrintable(name));
    }
    return e;
}

} // namespace

QPixmap picture(const QString& name) { return entry(name).pixmap; }
QIcon pictureIcon(const QString& name) { return entry(name).icon; }
QSize pictureSize(const QString& name) { return entry(name).size; }
bool hasPicture(const QString& name) { return table().contains(name); }
QStringList pictureNames() { return table().keys(); }

void bringPicturesIn()
{
    // Reads the catalogue first, so pixelsStart and pixelsLength are set before the loop.
    table();
    // One read per page maps the page for good.
    constexpr qsizetype page = 4096;
    volatile char seen = 0;
    for (qsizetype at = 0; at < pixelsLength; at += page)
        seen = seen ^ pixelsStart[at];
    (void)seen;
}

} // namespace rekenbord
