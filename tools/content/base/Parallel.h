// Spreads independent jobs over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace brannoc::content {

/// Runs `job` for each index below `count`. When jobs fail, the error of the lowest index is thrown.
void forEachInParallel(size_t count, const std::function<void(size_t)>& job);

}  // namespace brannoc::content
