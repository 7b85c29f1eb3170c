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
    constexpr int LARGE_BLOCK_BYTES = 1 << 20;
    // A fixed threshold also stops the allocator from raising it to the size of each large block freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

}  // namespace brannoc
