#include "client/server/model/RewardItem.h"

#include "platform/core/Text.h"
#include "protocol/Chests.h"
#include "protocol/Reading.h"
#include "protocol/RewardItems.h"
#include "protocol/Rewards.h"

#include <algorithm>
#include <cctype>

namespace brannoc {
namespace {

using Type = RewardItem::Type;

constexpr int MAX_AMOUNT = 1'000'000;
constexpr std::size_t MAX_ENTRIES = 8;
constexpr std::size_t MAX_OPTION_ID_LENGTH = 64;

bool isCount(const Value& value, int most = MAX_AMOUNT) {
    return value.isInteger() && value.asNumber() >= 1 && value.asNumber() <= most;
}

bool isList(const Value& value, std::size_t fewest) {
    return value.isArray() && value.size() >= fewest && value.size() <= MAX_ENTRIES;
}

bool isOptionId(const Value& id) {
    const std::string text = id.asText();
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
    return id.isText() && !text.empty() && text.size() <= MAX_OPTION_ID_LENGTH && std::ranges::all_of(text, isAllowed);
}

RewardItem readChest(const Value& reward) {
    const int id = reward[REWARD_ITEM_CHEST_ID].asInt();
    const Value& grade = reward[REWARD_ITEM_GRADE];
    if (!isCount(reward[REWARD_ITEM_CHEST_ID]) ||
        !(grade.isAbsent() || (id == CHEST_ID_DAILY && isCount(grade, MAX_CHEST_GRADE))))
        return {};
    return {.type = Type::Chest, .chestId = id, .rewardTier = grade.intOr(0)};
}

std::optional<RewardKind> kindOf(const Value& reward) {
    return readWireName<RewardKind>(reward[REWARD_ITEM_TYPE]);
}

RewardItem readPlain(const Value& reward) {
    const std::optional<RewardKind> kind = kindOf(reward);
    if (kind == RewardKind::Chest)
        return readChest(reward);
    if (!isCount(reward[REWARD_ITEM_AMOUNT]))
        return {};

    const int amount = reward[REWARD_ITEM_AMOUNT].asInt();
    if (kind == RewardKind::Coin || kind == RewardKind::Gem)
        return {.type = kind == RewardKind::Coin ? Type::Coin : Type::Gem, .amount = amount};
    if (const std::string id = reward[REWARD_ITEM_ID].asText();
        kind == RewardKind::Boost && std::ranges::count(BOOST_IDS, id) > 0)
        return {.type = Type::Boost, .amount = amount, .itemId = id};
    if (const auto rarity = battle::parseRarity(reward[REWARD_ITEM_RARITY].asText());
        kind == RewardKind::Wild && rarity != battle::Rarity::None)
        return {.type = Type::Wild, .amount = amount, .rarity = rarity};
    return {};
}

RewardItem readChoice(const Value& options) {
    if (!isList(options, 2))
        return {};
    RewardItem choice{.type = Type::Choice};
    for (const Value& entry : options.items()) {
        RewardOption option{entry[REWARD_OPTION_ID].asText(), {}};
        for (const Value& item : entry[REWARD_OPTION_ITEMS].items())
            option.items.push_back(readPlain(item));
        if (!isOptionId(entry[REWARD_OPTION_ID]) ||
            std::ranges::count(choice.options, option.id, &RewardOption::id) > 0 ||
            !isList(entry[REWARD_OPTION_ITEMS], 1) || !std::ranges::all_of(option.items, &RewardItem::isValid))
            return {};
        choice.options.push_back(std::move(option));
    }
    return choice;
}

}  // namespace

RewardItem RewardItem::read(const Value& reward) {
    return kindOf(reward) == RewardKind::Choice ? readChoice(reward[REWARD_ITEM_OPTIONS]) : readPlain(reward);
}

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
