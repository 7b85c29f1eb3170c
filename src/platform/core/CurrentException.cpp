/*
 * Rethrows the exception being handled to sort it by type; without one, the bare `throw` would end
 * the program.
 */
#include "platform/core/CurrentException.h"

#include "platform/core/TypeName.h"

namespace brannoc {

UncaughtError describeCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        return {typeName(typeid(error)), *error.what() ? error.what() : "unknown error"};
    } catch (...) {
        return {"unknown", "unknown error"};
    }
}

}  // namespace brannoc
