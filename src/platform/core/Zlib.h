#pragma once

#include <string>
#include <string_view>

namespace brannoc {

struct Inflated {
    enum class Status { Ok, Damaged, TooLarge };

    Status status = Status::Ok;
    std::string bytes;
};

std::string zlibCompress(std::string_view bytes);
/// Stops as soon as the output would pass `maxBytes`.
Inflated zlibInflate(std::string_view compressed, std::size_t maxBytes);

}  // namespace brannoc
