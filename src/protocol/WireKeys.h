#pragma once

// A list of a record's keys, as the protocol names them beside the record: those of a request that every answer to it
// repeats, or those that a repeat of a request under the same id must bring alike.

#include <span>
#include <string_view>

namespace brannoc {

using WireKeys = std::span<const std::string_view>;

}  // namespace brannoc
