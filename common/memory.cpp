#include "common/memory.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>

namespace rekenbord {
namespace {

constexpr std::size_t megabyte = 1024 * 1024;

// Grows the heap by a block of `bytes`, in large pages where the system has
// them, and gives the block back to the heap, where the windows find it;
// `write` brings its pages in now rather than at their first use.
void growHeap(std::size_t bytes, bool write)
{
    auto* block = static_cast<char*>(std::malloc(bytes));
    if (!block)
        return;
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t large = 2 * megabyte;
    const std::uintptr_t begin = (std::uintptr_t(block) + large - 1) & ~(large - 1);
    const std::uintptr_t end = (std::uintptr_t(block) + bytes) & ~(large - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
    if (write)
        std::memset(block, 0, bytes);
    std::free(block);
}

} // namespace

void prepareWindowMemory()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * megabyte);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() * screen->devicePixelRatio() : QSize(1024, 768);
    growHeap(std::size_t(size.width()) * std::size_t(size.height()) * 4 + 2 * megabyte, false);
    QTimer::singleShot(500, QCoreApplication::instance(), [] { growHeap(8 * megabyte, true); });
}

} // namespace rekenbord
