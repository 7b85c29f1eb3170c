/*
 * Turns a type's mangled name into a readable one and strips the qualifiers in front.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace brannoc {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    // Falls back to the mangled name when demangling fails.
    const std::string name = demangled ? demangled.get() : type.name();
    // Searches back from the first "<", so colons inside template arguments do not count:
    // "a::Box<b::C>" gives "Box<b::C>". With no colon, npos + 1 is 0 and the name stays whole.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace brannoc
