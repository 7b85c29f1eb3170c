#include "platform/host/ProcessMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace brannoc {
namespace {

constexpr std::int64_t MB = 1 << 20;
constexpr std::int64_t PAGE_BYTES = 4096;

std::int64_t privateBytes() {
    const auto memory = processMemory();
    return memory ? memory->privateBytes : 0;
}

// A large block freed before the window opens, as the start's reads and decodes do, teaches the allocator to keep twice
// its size free at the top of its heap. Many small blocks, a scene's documents and nodes, freed when the scene ends
// must still leave the process as large as before them. Declared first, to run before the setting is made. Only the
// system's own allocator keeps such a heap: the address checker's holds freed blocks back on purpose, and other
// systems' allocators take no such setting.
#if !defined(__SANITIZE_ADDRESS__) && defined(__GLIBC__)
TEST(ProcessMemory, SmallBlocksFreedAtTheHeapsTopAreHandedBackAfterALargeOne) {
    ASSERT_TRUE(processMemory()) << "the system says how much memory a process holds";
    {
        auto block = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(8 * MB));
        volatile char* const pages = block.get();
        pages[0] = 1;
    }
    returnLargeBlocksAtOnce();
    const std::int64_t before = privateBytes();
    constexpr std::size_t SMALL_BYTES = 1000;
    std::vector<std::unique_ptr<char[]>> blocks(static_cast<std::size_t>(6 * MB) / SMALL_BYTES);
    for (auto& block : blocks) {
        block = std::make_unique_for_overwrite<char[]>(SMALL_BYTES);
        volatile char* const bytes = block.get();
        bytes[0] = 1;
    }
    EXPECT_GE(privateBytes() - before, 5 * MB);
    for (auto& block : blocks)
        block.reset();
    EXPECT_LT(privateBytes() - before, MB);
}
#endif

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
