#include "localserver/Feature.h"

namespace brannoc::localserver {
namespace {

constexpr std::size_t MAX_REQUEST_ID_BYTES = 128;
constexpr char FIND_RECEIPT[] = "SELECT answer FROM receipts WHERE user = ? AND request = ? AND id = ?";

}  // namespace

TypedObject Feature::once(const Request& request, std::string_view id, const std::function<TypedObject()>& work) {
    require(!id.empty() && id.size() <= MAX_REQUEST_ID_BYTES, "invalid_request_id");
    if (const auto receipt = db().first(FIND_RECEIPT, request.user, request.name, id))
        return wire::decodeObject(receipt->text(0));
    TypedObject result = work();
    db().run("INSERT INTO receipts VALUES (?, ?, ?, ?)", request.user, request.name, id,
             Blob{wire::encodeObject(result)});
    return result;
}

bool Feature::isRepeat(const Request& request, std::string_view id) {
    return db().first(FIND_RECEIPT, request.user, request.name, id).has_value();
}

}  // namespace brannoc::localserver
