#include "common/pictures.h"

#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QImage>
#include <cstring>

namespace rekenbord {
namespace {

struct Entry {
    QList<QPair<QSize, QByteArray>> renderings; // the first at the picture's own size
    QSize size;
    QPixmap pixmap;
    QIcon icon;
    bool decoded = false;
};

QHash<QString, Entry> readCatalogue()
{
    QFile f(QString::fromLatin1(catalogueResource));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("The picture catalogue is not in the program");
    QDataStream in(&f);
    quint32 magic = 0, count = 0;
    in >> magic >> count;
    if (magic != catalogueMagic)
        qFatal("The picture catalogue in the program is damaged");
    QHash<QString, Entry> t;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        Entry e;
        in >> name >> e.size >> e.renderings;
        t.insert(name, std::move(e));
    }
    if (in.status() != QDataStream::Ok || t.size() != int(count))
        qFatal("The picture catalogue in the program is damaged");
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
    if (!e.decoded) {
        e.decoded = true;
        for (const auto& [size, packed] : e.renderings) {
            const QByteArray raw = qUncompress(packed);
            if (size.isEmpty() || raw.size() != qsizetype(size.width()) * size.height() * 4)
                qFatal("The picture %s in the catalogue is damaged", qPrintable(name));
            QImage img(size, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < size.height(); ++y)
                std::memcpy(img.scanLine(y), raw.constData() + qsizetype(y) * size.width() * 4, size.width() * 4);
            const QPixmap p = QPixmap::fromImage(std::move(img));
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

} // namespace rekenbord
