#include "client/server/model/NameChangeQuota.h"

#include "platform/net/TypedObject.h"
#include "protocol/Account.h"

namespace brannoc {

// The four numbers are taken together or not at all, so the defaults of the struct never mix with
// a partial answer. The test is for presence, not value: with 5 used, 5 free, 0 remaining and a
// cost of 50, the 0 still counts as given.
std::optional<NameChangeQuota> NameChangeQuota::read(const TypedObject& params) {
    const auto used = params.optInt(KEY_NAME_CHANGES_USED);
    const auto freeLimit = params.optInt(KEY_NAME_CHANGE_FREE_LIMIT);
    const auto freeRemaining = params.optInt(KEY_NAME_CHANGE_FREE_REMAINING);
    const auto gemCost = params.optInt(KEY_NAME_CHANGE_GEM_COST);
    if (!used || !freeLimit || !freeRemaining || !gemCost)
        return std::nullopt;
    return NameChangeQuota{*used, *freeLimit, *freeRemaining, *gemCost};
}

}  // namespace brannoc
