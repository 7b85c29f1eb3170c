#pragma once
// Remembers, for each account, which special offers the player has seen, so that the lobby can point to the others.

#include "platform/core/EventDispatcher.h"

#include <map>
#include <string>
#include <vector>

namespace brannoc {

struct PackListing;

class ShopOfferAttention final : public EventDispatcher {
public:
    /// Raises CHANGE after each configuration, and when an offer was newly seen.
    static ShopOfferAttention& instance();
    static bool isOffersPage(std::string_view pageId);
    /// The same for as long as it is the same offer; empty for a pack that is not tracked.
    static std::string offerIdentity(const PackListing& pack);

    /// Empty unless the held offers are the current account's.
    std::string scope() const;
    /// A new configuration has been stored.
    void applyShop();
    bool hasUnseenOffers() const;
    void markSeen(const std::vector<std::string>& identities, const std::string& presentedScope);

private:
    struct Offer {
        std::string sku;
        /// An uptime.
        double deadline = 0;
    };

    bool isUnseen(const std::string& identity) const;

    std::string _scope;
    std::map<std::string, Offer> _offers;
    /// Oldest first.
    std::vector<std::string> _seen;
};

}  // namespace brannoc
