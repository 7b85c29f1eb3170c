#include "platform/host/ProcessMemory.h"

#include <unistd.h>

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

}  // namespace brannoc
