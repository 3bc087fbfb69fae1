// SPDX-License-Identifier: MIT
#include "large_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::size_t LargePage = std::size_t{2} << 20;

std::uintptr_t largePageBelow(std::uintptr_t address) {
    return address & ~(LargePage - 1);
}

std::uintptr_t largePageAbove(std::uintptr_t address) {
    return largePageBelow(address + LargePage - 1);
}

struct Mapping {
    void* start;
    std::size_t length;
};

void unmap(void* mapping) {
    const auto* m = static_cast<Mapping*>(mapping);
    munmap(m->start, m->length);
    delete m;
}

// `bytes` rounded up to whole large pages, at an address on a large page's boundary, so that
// every part of it can be a large page; null if the system refuses the memory.
void* alignedToLargePages(std::size_t bytes) {
    const std::size_t wanted = bytes + LargePage;
    void* mapped =
        mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = largePageAbove(begin);
    if (aligned > begin)
        munmap(mapped, aligned - begin);
    const std::uintptr_t end = begin + wanted;
    if (end > aligned + bytes)
        munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
    void* start = reinterpret_cast<void*>(aligned);
    madvise(start, bytes, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    // Taken at once rather than a fault at a time; without large pages, still in one call.
    madvise(start, bytes, MADV_POPULATE_WRITE);
#endif
    return start;
}

} // namespace

QImage imageInLargePages(QSize size, QImage::Format format) {
    const QImage shape(1, 1, format);
    if (size.isEmpty() || shape.isNull())
        return QImage(size, format);
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * shape.depth() + 31) / 32) * 4;
    // Beyond any memory: Qt's image says so (a null image).
    if (bytesPerLine > std::numeric_limits<qsizetype>::max() / 2 / size.height())
        return QImage(size, format);
    const qsizetype bytes = bytesPerLine * size.height();
    const std::size_t rounded = largePageAbove(static_cast<std::size_t>(bytes));
    // Less than three quarters of the pages' memory used: an ordinary image wastes less.
    if (bytes <= 0 || static_cast<std::size_t>(bytes) * 4 < rounded * 3)
        return QImage(size, format);
    void* pixels = alignedToLargePages(rounded);
    if (!pixels)
        return QImage(size, format);
    return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine, format,
                  unmap, new Mapping{pixels, rounded});
}

void takeHeapInLargePages() {
    constexpr int Reserve = 64 << 20;
    // glibc's own padding of the heap's growth, put back once the reserve is taken: every later
    // growth padded by the reserve would fail under a limit of the program's data (ulimit -d).
    constexpr int GrowthPadding = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 2 * Reserve);
    mallopt(M_TOP_PAD, Reserve);
    // A block past the heap's end grows the heap by the reserve at once; the large pages are asked
    // for from there to the heap's new end. Growing it later would add memory the kernel treats
    // apart, in small pages.
    void* probe = std::malloc(LargePage);
    mallopt(M_TOP_PAD, GrowthPadding);
    if (!probe)
        return;
    const std::uintptr_t from = largePageAbove(reinterpret_cast<std::uintptr_t>(probe));
    std::free(probe);
    const std::uintptr_t to = largePageBelow(reinterpret_cast<std::uintptr_t>(sbrk(0)));
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}
