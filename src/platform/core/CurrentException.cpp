#include "platform/core/CurrentException.h"

#include <cxxabi.h>

#include <cstdlib>

namespace brannoc {

UncaughtError describeCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        const char* const symbol = typeid(error).name();
        const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                          std::free);
        return {name ? name.get() : symbol, *error.what() ? error.what() : "unknown error"};
    } catch (...) {
        return {"unknown", "unknown error"};
    }
}

}  // namespace brannoc
