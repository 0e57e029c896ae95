#include "common/memory.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdint>
#include <cstdlib>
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
    if (write) {
        // One write per page brings it in; through a volatile pointer, since
        // the compiler may drop writes to a block that is freed at once.
        volatile char* page = block;
        for (std::size_t at = 0; at < bytes; at += 4096)
            page[at] = 0;
    }
    std::free(block);
}

} // namespace

void prepareWindowMemory()
{
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * megabyte);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() * screen->devicePixelRatio() : QSize(1024, 768);
    growHeap(std::size_t(size.width()) * std::size_t(size.height()) * 4 + 2 * megabyte, false);
}

void prepareMoreWindowMemory() { growHeap(16 * megabyte, true); }

} // namespace rekenbord
