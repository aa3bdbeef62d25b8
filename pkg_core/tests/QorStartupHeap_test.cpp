#include "qor/core/QorStartupHeap.h"

#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>

#ifdef QOR_STARTUP_HEAP_RESERVES
#include <unistd.h>
#endif

namespace qor {

namespace {

// The flags the kernel keeps for the mapping that holds `address` ("hg": huge pages asked for).
QByteArray mappingFlags(std::uintptr_t address)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    bool inside = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        if (dash > 0 && space > dash && !line.startsWith("VmFlags")) {
            bool startRead = false;
            bool endRead = false;
            const std::uintptr_t start = line.left(dash).toULongLong(&startRead, 16);
            const std::uintptr_t end = line.mid(dash + 1, space - dash - 1).toULongLong(&endRead, 16);
            if (startRead && endRead)
                inside = start <= address && address < end;
        } else if (inside && line.startsWith("VmFlags:")) {
            return line.mid(8).trimmed();
        }
    }
    return {};
}

} // namespace

// In a process of its own, as CTest runs it: only the first reservation grows the heap.
TEST(QorStartupHeapTest, GrowsTheHeapInOneStepAndServesTheNextBlocksFromHugePages)
{
#ifdef QOR_STARTUP_HEAP_RESERVES
    const auto heapEnd = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t before = heapEnd();
    QorStartupHeap::reserve();
    const std::uintptr_t after = heapEnd();
    // By the reserve, less the free end it had.
    ASSERT_GT(after - before, QorStartupHeap::kReserve * 3 / 4);

    // The window's backing store (455 x 665 pixels) comes from the reserve, on a huge page: the
    // blocks allocated next no longer start below the first one.
    void* const backingStore = std::malloc(std::size_t(455) * 665 * 4);
    const auto at = reinterpret_cast<std::uintptr_t>(backingStore);
    EXPECT_TRUE(before <= at && at < after);
    if (QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"))) {
        EXPECT_TRUE(mappingFlags(at).split(' ').contains("hg")) << mappingFlags(at).toStdString();
    }
    std::free(backingStore);

    // A second call reserves nothing more.
    QorStartupHeap::reserve();
    EXPECT_EQ(heapEnd(), after);
#else
    GTEST_SKIP() << "The reservation needs the GNU C library's own allocator.";
#endif
}

} // namespace qor
