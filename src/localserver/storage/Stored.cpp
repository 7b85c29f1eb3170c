#include "localserver/storage/Stored.h"

#include <algorithm>

namespace brannoc::localserver::stored {

std::string_view takeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

}  // namespace brannoc::localserver::stored
