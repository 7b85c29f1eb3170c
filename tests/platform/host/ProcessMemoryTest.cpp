#include "platform/host/ProcessMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace brannoc {
namespace {

constexpr std::int64_t MB = 1 << 20;
constexpr std::int64_t PAGE_BYTES = 4096;

std::int64_t privateBytes() {
    const auto memory = processMemory();
    return memory ? memory->privateBytes : 0;
}

// Pictures of several sizes come and go as scenes change: each one freed leaves the process as large as before it.
// The first, once freed, would otherwise teach the allocator to keep the later ones in its heap.
TEST(ProcessMemory, LargeBlocksFreedAreHandedBackAtOnce) {
    ASSERT_TRUE(processMemory()) << "the system says how much memory a process holds";
    returnLargeBlocksAtOnce();
    const std::int64_t before = privateBytes();
    for (const std::int64_t size : {24 * MB, 20 * MB, 16 * MB, 2 * MB}) {
        auto block = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
        // Each of its pages written, so that each is resident, through a pointer that the compiler keeps.
        volatile char* const pages = block.get();
        for (std::int64_t at = 0; at < size; at += PAGE_BYTES)
            pages[at] = 1;
        EXPECT_GE(privateBytes() - before, size - MB) << size / MB << " MB";
        block.reset();
        EXPECT_LT(privateBytes() - before, MB) << size / MB << " MB";
    }
}

}  // namespace
}  // namespace brannoc
