#pragma once

// Each month's free gems, for the days on which the player came in the month before. The first reward counts all
// earlier days.

#include "localserver/Feature.h"
#include "localserver/player/Players.h"
#include "protocol/Shop.h"

#include <optional>

namespace brannoc {
/// Of Loyalty.h, which the loyalty's code includes.
enum class LoyaltyRefusal;
}  // namespace brannoc

namespace brannoc::localserver {

class Loyalty final : public Feature {
public:
    explicit Loyalty(Server& server);

    /// Also the shop's. It brings its own page.
    LoyaltyState state(UserId user);

private:
    struct History {
        std::int64_t lastDay = 0;
        // By month, such as "2027-01".
        std::map<std::string, int> days;
        std::map<std::string, int> claimedGems;
        STORED_FIELDS(lastDay, days, claimedGems)
    };

    TypedObject respond(const Request& request);
    /// Why the claim is refused, or nothing.
    std::optional<LoyaltyRefusal> claim(UserId user, const std::string& month, int expectedGems);
    void countDay(UserId user);
    int gemsDue(UserId user);
    ShopPageListing shopPage(UserId user);

    /// The beginning of this month, or of one so many months on.
    Millis monthStart(int offset = 0) const;

    const Value& _rules = data("progression")["loyalty"];
    Players& _players = feature<Players>();
    Documents<History> _histories{db(), "loyalty"};
    /// The client drops a state that is not later than the one it has.
    Millis _lastStamp = 0;
};

}  // namespace brannoc::localserver
