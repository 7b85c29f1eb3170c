#include "platform/host/ProcessMemory.h"

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fstream>

namespace brannoc {

std::optional<ProcessMemory> processMemory() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    std::int64_t shared = 0;
    const long pageBytes = sysconf(_SC_PAGESIZE);
    if (!(statm >> size >> resident >> shared) || pageBytes <= 0)
        return std::nullopt;
    return ProcessMemory{.totalBytes = resident * pageBytes, .privateBytes = (resident - shared) * pageBytes};
}

void returnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    // 64 kB: the vertices and indices that the driver copies for each frame, a block of 100 to 150 kB in a battle whose
    // size changes from frame to frame while the last frame's is still drawn, would otherwise be laid in the heap,
    // which grows at its top a little with each new size all through the battle. A fixed threshold also stops the
    // allocator from raising it to the size of each large block freed.
    constexpr int LARGE_BLOCK_BYTES = 1 << 16;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    // Each large block freed before this, a file read or a picture decoded at the start, has raised the size of free
    // room that the heap keeps at its top to twice its own, and fixing the threshold above leaves it there: the room
    // freed below it when a scene ends would then stay resident for good. Twice the threshold, as the allocator keeps.
    mallopt(M_TRIM_THRESHOLD, 2 * LARGE_BLOCK_BYTES);
#endif
}

}  // namespace brannoc
