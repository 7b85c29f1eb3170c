#include "platform/host/extensions/DeviceIdentityStandIn.h"

#include "platform/core/NamedStore.h"
#include "platform/core/Random.h"

namespace brannoc {
namespace {

constexpr std::size_t ID_DIGITS = 64;

}  // namespace

Value DeviceIdentityStandIn::invoke(const ExtensionCall& call) {
    if (call.function != "getRecoveryId")
        throw ExtensionError("Unknown function: " + call.function);

    NamedStore& store = NamedStore::open("device_identity");
    if (!store.data().has("id"))
        store.data().set("id", secureRandomHex(ID_DIGITS));
    // An id that would change at the next start is worse than none.
    return store.flush() ? store.data()["id"] : Value();
}

}  // namespace brannoc
