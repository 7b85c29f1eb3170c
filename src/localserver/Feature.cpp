/*
 * Makes a request repeatable by keeping a receipt of its answer under user, request name and id. A
 * repeat finds the receipt and gets the stored answer without running the work again.
 */
#include "localserver/Feature.h"

#include "protocol/Routing.h"

namespace brannoc::localserver {
namespace {

constexpr std::size_t MAX_REQUEST_ID_BYTES = 128;
constexpr char FIND_RECEIPT[] = "SELECT answer, params FROM receipts WHERE user = ? AND request = ? AND id = ?";

}  // namespace

TypedObject Feature::once(const Request& request, std::string_view id, WireKeys keys,
                          const std::function<TypedObject()>& work) {
    require(!id.empty() && id.size() <= MAX_REQUEST_ID_BYTES, RouteRefusal::InvalidRequestId);
    // Only the named parameters that are present go in, so leaving one out on a repeat counts as a
    // change.
    TypedObject asked;
    for (const std::string_view key : keys) {
        if (const TypedValue* value = request.params.find(key))
            asked.put(key, *value);
    }
    const std::string params = wire::encodeObject(asked);
    if (const auto receipt = db().first(FIND_RECEIPT, request.user, request.name, id)) {
        // Receipts written before they kept their parameters hold none.
        require(receipt->isNull(1) || receipt->text(1) == params, RouteRefusal::RequestIdConflict);
        return wire::decodeObject(receipt->text(0));
    }
    // The receipt is written only after the work returns, so it can hold the finished answer.
    TypedObject result = work();
    db().run("INSERT INTO receipts (user, request, id, answer, params) VALUES (?, ?, ?, ?, ?)", request.user,
             request.name, id, Blob{wire::encodeObject(result)}, Blob{params});
    return result;
}

}  // namespace brannoc::localserver
