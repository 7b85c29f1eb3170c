/*
 * Turns the table for a kind of chest into the rewards that one such chest holds. The catalogue
 * and the roll both start from lines(), which scales the table's rows by arena and grade, so what
 * is shown and what can be won rest on the same numbers. A lucky packet draws a single line, while
 * in other chests each line has its own chance. deal() then splits a rarity into stacks of cards.
 */
#include "localserver/chests/ChestLoot.h"

#include <algorithm>

#include "battle/config/GameConfig.h"
#include "platform/core/Numbers.h"
#include "protocol/ChestCatalog.h"
#include "protocol/Chests.h"
#include "protocol/Rewards.h"

namespace brannoc::localserver {
namespace {

using battle::Rarity;

// A rarity's copies are dealt to a few cards, so that each stack is a real step towards an upgrade.
constexpr int COPIES_PER_STACK = 4;
constexpr int MAX_STACKS = 3;

bool growsWithArena(const std::string& key) {
    return key != REWARD_GEM && !key.starts_with(BOOST_REWARD_PREFIX) && !key.ends_with("legendary");
}

/// The best comes last.
int revealRank(const std::string& key, const battle::GameConfig& config) {
    if (const battle::CardDefinition* card = config.findCard(key))
        return 1 + static_cast<int>(card->rarity);
    return key == REWARD_GEM || key == REWARD_COIN ? 0 : 1;
}

}  // namespace

ChestCatalogTables ChestLoot::catalog(const ChestKind& kind) const {
    ChestCatalogTables catalog{.chestType = isLuckyPacketId(kind.id) ? CHEST_TYPE_LUCKY_PACKET : CHEST_TYPE_CHEST};
    for (const Line& line : lines(kind))
        catalog.entries.push_back(
            {.key = line.key, .chance = line.chance, .amount = line.amount, .tolerance = line.tolerance});
    return catalog;
}

Rewards ChestLoot::roll(const ChestKind& kind, const Player* holder) {
    const std::vector<Line> possible = lines(kind);
    Rewards rewards;
    if (isLuckyPacketId(kind.id)) {
        const Line& line = drawOne(possible);
        // The tolerance only adds to a lucky packet's amount; in other chests it goes both ways.
        deal(rewards, line.key, line.amount + random().integer(0, line.tolerance), kind, holder);
        return rewards;
    }
    // The lines are tested independently, so one chest may bring several of them or none.
    for (const Line& line : possible) {
        if (random().chance(line.chance))
            deal(rewards, line.key, line.amount + random().integer(-line.tolerance, line.tolerance), kind, holder);
    }
    std::ranges::stable_sort(rewards, {}, [this](const Reward& reward) { return revealRank(reward.key, config()); });
    return rewards;
}

Loot ChestLoot::open(UserId user, const ChestKind& kind) {
    Loot loot{.rewards = roll(kind, &_players.get(user)), .conversions = {}};
    // The grant needs the full list, so converted cards are struck out only afterwards.
    loot.conversions = _players.grant(user, loot.rewards);
    for (const CardConversion& conversion : loot.conversions)
        std::erase_if(loot.rewards, [&](const Reward& reward) { return reward.key == conversion.cartridgeId; });
    return loot;
}

std::vector<ChestLoot::Line> ChestLoot::lines(const ChestKind& kind) const {
    require(exists(kind.id), RewardRefusal::UnknownChest);
    const Value& rules = data("chests");
    const Value& chest = definition(kind.id);
    // Grades 0 and 1 both read the first factor, and grade 3 the third.
    const double gradeFactor = rules["gradeFactors"][static_cast<std::size_t>(std::max(0, kind.grade - 1))].numberOr(1);
    const double arenaFactor = chest["fixed"].asBool() ? 1 : 1 + rules["growthPerArena"].asNumber() * (kind.arena - 1);

    std::vector<Line> lines;
    for (const auto& [key, row] : chest["rewards"].members()) {
        // A row holds chance, amount and tolerance, in that order. With a factor of 1.5, an amount
        // of 10 becomes 15 and a tolerance of 3 becomes 4.
        const std::vector<double> numbers = row.asNumbers();
        const double factor = growsWithArena(key) ? arenaFactor * gradeFactor : 1;
        lines.push_back({key, numbers.at(0), roundToInt(numbers.at(1) * factor), floorToInt(numbers.at(2) * factor)});
    }
    return lines;
}

const ChestLoot::Line& ChestLoot::drawOne(const std::vector<Line>& lines) {
    // With chances of 0.5, 0.3 and 0.2, a draw of 0.6 leaves 0.1 after the first line and drops
    // below zero at the second, which wins.
    double left = random().unit();
    for (const Line& line : lines) {
        left -= line.chance;
        if (left < 0)
            return line;
    }
    return lines.back();
}

void ChestLoot::deal(Rewards& rewards, const std::string& key, int amount, const ChestKind& kind,
                     const Player* holder) {
    const Rarity rarity = battle::parseRarity(key);
    if (rarity == Rarity::None)
        return rewards.push_back({key, amount});

    std::vector<std::string> pool = cardPool(rarity, kind.arena);
    random().shuffle(pool);
    // The last stack dealt is the first card of the pool.
    if (holder) {
        // The pool is already shuffled, so this finds a random unseen card. At the front it is
        // dealt however few stacks there are.
        const auto unseen =
            std::ranges::find_if(pool, [&](const std::string& id) { return !holder->cards.contains(id); });
        if (unseen != pool.end())
            std::iter_swap(pool.begin(), unseen);
    }
    const int mostStacks = isLuckyPacketId(kind.id) ? 1 : std::min(MAX_STACKS, static_cast<int>(pool.size()));
    // An amount of 10 makes 10 / 4 = 2 stacks. The first has a share of 5, shifted by up to 2, say
    // to 4, and the last takes the remaining 6, so the copies add up to the amount.
    for (int stacks = std::clamp(amount / COPIES_PER_STACK, 1, mostStacks); stacks > 0; --stacks) {
        const int share = amount / stacks;
        const int copies = stacks == 1 ? amount : share + random().integer(-share / 2, share / 2);
        rewards.push_back({pool.at(static_cast<std::size_t>(stacks - 1)), copies});
        amount -= copies;
    }
}

/// A rarity that the arena does not have yet lends the cards of the first arena that does.
std::vector<std::string> ChestLoot::cardPool(Rarity rarity, int arena) const {
    std::vector<std::string> pool;
    // The pool is tested only between passes, so the first arena that has a match lends all its
    // cards of the rarity.
    for (int reach = arena; pool.empty() && reach <= config().progress().getMaxArena(); ++reach) {
        for (const battle::CardDefinition& card : config().cards()) {
            if (card.rarity == rarity && card.arena <= reach)
                pool.push_back(card.id);
        }
    }
    require(!pool.empty(), RewardRefusal::Unknown);
    return pool;
}

}  // namespace brannoc::localserver
