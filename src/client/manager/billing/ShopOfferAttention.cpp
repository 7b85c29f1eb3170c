/*
 * Compares the special offers now on sale with the identities that the current account has already
 * been shown. applyShop rebuilds the offer table from the shop pages and loads the seen list when
 * the scope has changed. hasUnseenOffers then checks one against the other, and markSeen extends
 * the list and saves it. Until applyShop has run for the current account, scope() is empty and no
 * offer counts as unseen.
 */
#include "client/manager/billing/ShopOfferAttention.h"

#include "client/config/ShopConfig.h"
#include "client/manager/billing/PurchaseJournal.h"
#include "client/server/hub/AccountScope.h"
#include "client/server/hub/Hub.h"
#include "client/util/LocalStore.h"
#include "platform/core/Calendar.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/PackListing.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc {

namespace {

constexpr std::size_t MAX_SEEN = 256;

// Empty while the account or the server is unknown, which the callers take as "no scope".
std::string currentScope() {
    const bool known = hasAccount() && Hub::serverTarget();
    return known ? PurchaseJournal::scopeKey() : "";
}

/// JSON in which the order of neither members nor items counts.
std::string canonicalText(const Value& value) {
    // Equal contents must give equal text, as it becomes part of an offer's identity:
    // {"b":1,"a":[2,1]} and {"a":[1,2],"b":1} both give the latter.
    if (!value.isArray() && !value.isObject())
        return toJson(value);
    std::vector<std::string> parts;
    if (value.isArray()) {
        for (const Value& item : value.items())
            parts.push_back(canonicalText(item));
        std::ranges::sort(parts);
        return concat("[", join(parts, ","), "]");
    }
    // By name alone: "a" comes before "a b", though its quote would not.
    std::vector<const Value::Member*> members;
    for (const Value::Member& member : value.members())
        members.push_back(&member);
    std::ranges::sort(members, {}, &Value::Member::key);
    for (const Value::Member* member : members)
        parts.push_back(concat(toJson(member->key), ":", canonicalText(member->value)));
    return concat("{", join(parts, ","), "}");
}

// The remaining seconds win, as they do not depend on the device's clock. An end that has passed
// gives a negative lifetime, and no end at all an infinite one.
double lifetimeMs(const PackListing& pack) {
    if (pack.remainingSeconds)
        return std::max(0.0, *pack.remainingSeconds * SECOND_MS);
    const std::int64_t end = toInt64(pack.expiresAt);
    return end > 0 ? static_cast<double>(end - wallMs()) : INFINITE;
}

bool isSoldOut(std::string_view sku) {
    const PackListing* const pack = findShopPackage(sku);
    return pack && pack->soldOut;
}

}  // namespace

ShopOfferAttention& ShopOfferAttention::instance() {
    return service<ShopOfferAttention>();
}

bool ShopOfferAttention::isOffersPage(std::string_view pageId) {
    return pageId == PAGE_ID_SPECIAL_OFFERS || pageId == PAGE_ID_SPECIAL_OFFER;
}

std::string ShopOfferAttention::offerIdentity(const PackListing& pack) {
    // Without an id, the identity is built from sku, expiry and contents, so a changed expiry
    // makes a new offer. A pack with neither id nor expiry is not tracked.
    if (pack.specialOfferId)
        return "id:" + *pack.specialOfferId;
    return !pack.sku.empty() && pack.expiresAt > 0
               ? "legacy:" + toJson(Value::array({pack.sku, pack.expiresAt, canonicalText(packContentsDocument(pack))}))
               : "";
}

std::string ShopOfferAttention::scope() const {
    return _scope == currentScope() ? _scope : "";
}

void ShopOfferAttention::applyShop() {
    if (_scope != currentScope()) {
        _scope = currentScope();
        _seen = LocalStore::readValue(StoreKey::ShopOfferViewState)[_scope].asTexts();
    }
    _offers.clear();
    for (const ShopPageListing& page : shopPages()) {
        if (!isOffersPage(page.id))
            continue;
        for (const PackListing& pack : page.packs) {
            // The lifetime is turned into an uptime once, so later changes of the device's clock
            // do not move the deadline.
            if (const std::string identity = offerIdentity(pack); !identity.empty() && !pack.soldOut)
                _offers[identity] = {pack.sku, static_cast<double>(uptimeMs()) + lifetimeMs(pack)};
        }
    }
    dispatch(CHANGE);
}

bool ShopOfferAttention::isUnseen(const std::string& identity) const {
    const auto offer = _offers.find(identity);
    return offer != _offers.end() && static_cast<double>(uptimeMs()) < offer->second.deadline &&
           !isSoldOut(offer->second.sku) && std::ranges::count(_seen, identity) == 0;
}

bool ShopOfferAttention::hasUnseenOffers() const {
    return !scope().empty() &&
           std::ranges::any_of(_offers, [this](const auto& offer) { return isUnseen(offer.first); });
}

void ShopOfferAttention::markSeen(const std::vector<std::string>& identities, const std::string& presentedScope) {
    // The scope is the one under which the offers were shown. If the account has changed since,
    // they must not be marked for the new one.
    if (presentedScope.empty() || presentedScope != scope())
        return;
    const std::size_t before = _seen.size();
    for (const std::string& identity : identities) {
        // Also skips an identity that is listed twice, since the first pass has already put it
        // into the list.
        if (isUnseen(identity))
            _seen.push_back(identity);
    }
    if (_seen.size() == before)
        return;
    // Drops from the front, where the oldest are: of 258 identities the first two go.
    if (_seen.size() > MAX_SEEN)
        _seen.erase(_seen.begin(), _seen.end() - MAX_SEEN);
    // Reads the stored value again and sets only this scope's entry, which keeps those of the
    // other accounts.
    LocalStore::saveValue(StoreKey::ShopOfferViewState,
                          LocalStore::readValue(StoreKey::ShopOfferViewState).set(_scope, _seen));
    dispatch(CHANGE);
}

}  // namespace brannoc
