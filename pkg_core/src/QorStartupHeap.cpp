#include "qor/core/QorStartupHeap.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#ifdef QOR_STARTUP_HEAP_RESERVES
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qor {

#ifdef QOR_STARTUP_HEAP_RESERVES
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;

// The block kept below the first huge page; never given back.
void* keptBelowHugePages = nullptr;

std::uintptr_t heapEnd()
{
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

void reserveNow()
{
    if (mallopt(M_TOP_PAD, int(QorStartupHeap::kReserve)) == 0 ||
        mallopt(M_MMAP_THRESHOLD, int(QorStartupHeap::kLargestBlock)) == 0)
        return;
    // The heap grows once its free end is used up, and by the reserve from now on: allocate until
    // it has, then give the blocks back. The free end left by the start of the process is far
    // smaller than these blocks together.
    const std::uintptr_t before = heapEnd();
    std::array<void*, 16> blocks{};
    std::size_t taken = 0;
    while (taken < blocks.size() && heapEnd() == before)
        blocks[taken++] = std::malloc(std::size_t(256) << 10);
    for (std::size_t i = 0; i < taken; ++i)
        std::free(blocks[i]);
    // Whole 2 MiB pages only: the kernel maps a huge page only where one fits entirely.
    const std::uintptr_t end = heapEnd();
    const std::uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = end & ~(kHugePage - 1);
    if (last <= first || madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) != 0)
        return;
    // Blocks are cut from the free end upwards: a block kept over the stretch below the first
    // huge page makes the next ones start on it. Only its first page is ever touched.
    const std::uintptr_t freeEnd = end - mallinfo2().keepcost;
    constexpr std::uintptr_t kChunkHeader = 2 * sizeof(std::size_t);
    if (freeEnd + kChunkHeader < first) {
        void* const below = std::malloc(first - freeEnd - kChunkHeader);
        if (reinterpret_cast<std::uintptr_t>(below) == freeEnd + kChunkHeader)
            keptBelowHugePages = below;
        else
            std::free(below);
    }
}

} // namespace
#endif

void QorStartupHeap::reserve()
{
#ifdef QOR_STARTUP_HEAP_RESERVES
    static std::once_flag reserved;
    std::call_once(reserved, reserveNow);
#endif
}

} // namespace qor
