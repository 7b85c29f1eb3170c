/*
 * Reads a promised reward from the server's value into a checked RewardItem, and gives its key for
 * reward maps. `read` sends a choice to `readChoice` and anything else to `readPlain`, which
 * `readChoice` also uses for the items within an option. Whatever fails a check comes back as a
 * default RewardItem, whose type is Invalid.
 */
#include "client/server/model/RewardItem.h"

#include "platform/core/Text.h"
#include "protocol/Chests.h"
#include "protocol/RewardItems.h"
#include "protocol/Rewards.h"

#include <algorithm>
#include <cctype>

namespace brannoc {
namespace {

using Type = RewardItem::Type;

// Also bounds chest ids, since `isCount` takes it by default. It fits an int, so the casts after
// that check lose nothing.
constexpr int MAX_AMOUNT = 1'000'000;
constexpr std::size_t MAX_ENTRIES = 8;
constexpr std::size_t MAX_OPTION_ID_LENGTH = 64;

// An absent number is no count, and neither is 0.
bool isCount(const std::optional<std::int64_t>& number, int most = MAX_AMOUNT) {
    return number && *number >= 1 && *number <= most;
}

template <class Entry>
bool isList(const std::optional<std::vector<Entry>>& list, std::size_t fewest) {
    return list && list->size() >= fewest && list->size() <= MAX_ENTRIES;
}

// The letter is taken as unsigned char because `std::isalnum` is undefined for negative values,
// which a plain char may hold.
bool isOptionId(const std::optional<std::string>& id) {
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
    return id && !id->empty() && id->size() <= MAX_OPTION_ID_LENGTH && std::ranges::all_of(*id, isAllowed);
}

RewardItem readChest(const PromisedReward& reward) {
    if (!isCount(reward.chestId))
        return {};
    const int id = static_cast<int>(*reward.chestId);
    // A graded reward passes only as the daily chest with a grade from 1 to MAX_CHEST_GRADE.
    if (reward.graded && !(id == CHEST_ID_DAILY && isCount(reward.grade, MAX_CHEST_GRADE)))
        return {};
    return {.type = Type::Chest, .chestId = id, .rewardTier = static_cast<int>(reward.grade.value_or(0))};
}

RewardItem readPlain(const PromisedReward& reward) {
    const std::optional<RewardKind> kind = reward.kind.value();
    // Chests go first, as they are checked by their id and need no amount.
    if (kind == RewardKind::Chest)
        return readChest(reward);
    if (!isCount(reward.amount))
        return {};

    const int amount = static_cast<int>(*reward.amount);
    if (kind == RewardKind::Coin || kind == RewardKind::Gem)
        return {.type = kind == RewardKind::Coin ? Type::Coin : Type::Gem, .amount = amount};
    if (kind == RewardKind::Boost && std::ranges::count(BOOST_IDS, reward.itemId) > 0)
        return {.type = Type::Boost, .amount = amount, .itemId = reward.itemId};
    if (kind == RewardKind::Wild && reward.rarity != battle::Rarity::None)
        return {.type = Type::Wild, .amount = amount, .rarity = reward.rarity};
    // A choice inside an option ends here too and is invalid, so choices never nest.
    return {};
}

// All or nothing: one bad option makes the whole choice invalid. It takes 2 to 8 options, each
// with 1 to 8 valid items.
RewardItem readChoice(const std::optional<std::vector<PromisedOption>>& options) {
    if (!isList(options, 2))
        return {};
    RewardItem choice{.type = Type::Choice};
    for (const PromisedOption& entry : *options) {
        RewardOption option{entry.id.value_or(""), {}};
        for (const PromisedReward& item : entry.items.value_or(std::vector<PromisedReward>()))
            option.items.push_back(readPlain(item));
        // The id is compared with the options accepted so far: for "a", "b", "a" the third is
        // refused, and the choice with it.
        if (!isOptionId(entry.id) || std::ranges::count(choice.options, option.id, &RewardOption::id) > 0 ||
            !isList(entry.items, 1) || !std::ranges::all_of(option.items, &RewardItem::isValid))
            return {};
        choice.options.push_back(std::move(option));
    }
    return choice;
}

}  // namespace

RewardItem RewardItem::read(const Value& reward) {
    const PromisedReward promised = readPromisedReward(reward);
    return promised.kind == RewardKind::Choice ? readChoice(promised.options) : readPlain(promised);
}

// The amount is not part of the key, so 5 coins and 50 coins share one.
std::string RewardItem::key() const {
    switch (type) {
        case Type::Coin: return REWARD_COIN;
        case Type::Gem: return REWARD_GEM;
        case Type::Boost: return BOOST_REWARD_PREFIX + itemId;
        case Type::Wild: return concat(WILD_REWARD_PREFIX, nameOf(rarity));
        default: return {};
    }
}

}  // namespace brannoc
