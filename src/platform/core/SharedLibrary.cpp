#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

namespace brannoc {

SharedLibrary::SharedLibrary(const std::string& fileName)
    // Its own names stay out of the others' way, and every function is bound now rather than at its first call.
    : _handle(dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle) {
        const char* reason = dlerror();
        _error = reason ? reason : fileName + " did not open";
    }
}

void* SharedLibrary::symbol(const char* name) {
    if (!_handle)
        return nullptr;
    void* found = dlsym(_handle, name);
    if (!found && _error.empty())
        _error = std::string("The library has no function ") + name;
    return found;
}

}  // namespace brannoc
