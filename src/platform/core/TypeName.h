#pragma once

#include <string>
#include <typeinfo>

namespace brannoc {

/// A class's name without its namespaces, for logs and tools.
std::string typeName(const std::type_info& type);

}  // namespace brannoc
