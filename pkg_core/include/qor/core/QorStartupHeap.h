#pragma once

#include <cstddef>

// The reservation needs the C library's own allocator: a sanitizer's takes no such advice.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define QOR_STARTUP_HEAP_RESERVES 1
#endif

namespace qor {

// The heap the start-up allocates from. Before its first frame the window touches a few MiB of
// heap that the process has not touched before, and each first touch of a 4 KiB page is a page
// fault: on a virtual machine ten microseconds or more. Reserved in one step and backed by 2 MiB
// pages where the kernel offers them on request, those MiB take a handful of faults instead of
// hundreds.
class QorStartupHeap
{
public:
    // How far the heap grows in one step, from the reservation on.
    static constexpr std::size_t kReserve = std::size_t(8) << 20;
    // The largest block served from the heap, the window's backing store among them; a larger
    // one is a mapping of its own.
    static constexpr std::size_t kLargestBlock = std::size_t(4) << 20;

    // Grows the heap by kReserve now and asks for 2 MiB pages over it. Call it first in main,
    // before the application object; only the first call reserves. Where the C library or the
    // kernel offers neither, allocation goes on as before.
    static void reserve();
};

} // namespace qor
