/*
 * Keeps the players' documents and turns reward keys into changes to them. `grant` passes each
 * reward to `grantOne`, which finds a balance, a collectible card or, by prefix, a granter
 * registered with `addRewardKind`. XP, medals and wild cards raise their hooks after the new
 * balance is in place, so listeners read the new state. The other methods mostly read a document
 * through `get` and shape it for battles and protocol answers.
 */
#include "localserver/player/Players.h"

#include <algorithm>
#include <limits>
#include <set>

#include "battle/config/GameConfig.h"
#include "protocol/AccountRequests.h"
#include "protocol/Common.h"
#include "protocol/OwnedCards.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerRequests.h"
#include "protocol/Rewards.h"
#include "protocol/WildCards.h"

namespace brannoc::localserver {
namespace {

using battle::Rarity;

int bounded(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

// The sum is taken in 64 bits, so a huge grant stops at the largest int instead of overflowing.
// Taking 50 from a balance of 30 leaves 0.
void add(int& balance, int amount) {
    balance = bounded(std::int64_t{balance} + amount);
}

void addOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::ranges::count(list, item) == 0)
        list.push_back(item);
}

// The result is 64 bits wide to keep the product in `grantCard` from overflowing: 3,000,000
// Legendary copies make 3,000,000,000 coins, which `bounded` then cuts to the largest int.
std::int64_t coinsPerSpareCard(Rarity rarity) {
    switch (rarity) {
        case Rarity::Legendary: return 1000;
        case Rarity::Epic: return 100;
        case Rarity::Rare: return 20;
        default: return 5;
    }
}

}  // namespace

Value toRewardMap(const Rewards& rewards) {
    Value map = Value::object();
    // A key not yet in the map counts as 0, so "coin" 5 followed by "coin" 7 gives 12.
    for (const auto& [key, amount] : rewards)
        map.set(key, map[key].int64Or(0) + amount);
    return map;
}

Players::Players(Server& server) : Feature(server) {
    on(hooks().accountCreated, &Players::equipNewcomer);
    on(hooks().battleFinished, &Players::countBattle);
    answer(REQ_USER_STATS, CMD_SET_USER_STATS, [this](const Request& request) { return stats(request.user); });
    addRewardKind("wild_", std::bind_front(&Players::grantWildCards, this));
    addRewardKind("skin:", [this](UserId user, const std::string& skin, int) { grantSkin(user, skin); });
    // The prefix is put back because it is part of an emote's id, whereas "wild_" and "skin:" only
    // mark the kind of reward.
    addRewardKind("emote_", [this](UserId user, const std::string& emote, int) { grantEmote(user, "emote_" + emote); });
}

const Player& Players::get(UserId user) {
    require(_players.has(user), AccountRefusal::PlayerNotFound);
    return _players.get(user);
}

// Refuses an unknown user. `equipNewcomer` goes to `_players.edit` directly, since its player has
// no document yet.
Player& Players::edit(UserId user) {
    require(_players.has(user), AccountRefusal::PlayerNotFound);
    return _players.edit(user);
}

int Players::level(UserId user) {
    return config().progress().getLevelForXp(get(user).xp);
}

int Players::arena(UserId user) {
    return config().progress().getArenaForMedal(get(user).medals);
}

// Works through the rewards in list order. The result has an entry only for copies paid out in
// coins, so it is often empty.
std::vector<CardConversion> Players::grant(UserId user, const Rewards& rewards) {
    std::vector<CardConversion> conversions;
    for (const Reward& reward : rewards)
        grantOne(user, reward, conversions);
    return conversions;
}

void Players::spendGems(UserId user, int amount) {
    // A negative amount is refused as well, because subtracting it would add gems. Spending the
    // exact balance is allowed.
    require(amount >= 0 && get(user).gems >= amount, NOT_ENOUGH_GEMS);
    edit(user).gems -= amount;
}

void Players::spendCoins(UserId user, int amount) {
    require(amount >= 0 && get(user).coins >= amount, UpgradeRefusal::NotEnoughCoins);
    edit(user).coins -= amount;
}

bool Players::isValidDeck(UserId user, const Deck& deck) {
    const auto isOwnWeapon = [&](const std::string& id) {
        return config().findCard(id, battle::CardKind::Weapon) && get(user).cards.contains(id);
    };
    // The set drops duplicates, so six entries with one weapon twice count as five and fail. Order
    // in the deck does not matter.
    return deck.size() == DECK_SIZE && std::set(deck.begin(), deck.end()).size() == DECK_SIZE &&
           std::ranges::all_of(deck, isOwnWeapon);
}

battle::TankParts Players::tankParts(UserId user) {
    const Player& player = get(user);
    // A part without an entry in `cards` goes into battle at level 1 with the default skin. `at`
    // checks the slot first, which is why plain indexing is enough on the next line.
    const auto part = [&](std::size_t slot) {
        const OwnedCard card = player.card(player.tank.at(slot));
        return battle::PartChoice{player.tank[slot], card.level, card.skin};
    };
    return {part(0), part(1), part(2)};
}

// Does not check the deck: a weapon the player does not own comes out at level 1. Use
// `isValidDeck` where ownership matters.
std::vector<battle::WeaponChoice> Players::weapons(UserId user, const Deck& deck) {
    std::vector<battle::WeaponChoice> choices;
    for (const std::string& id : deck)
        choices.push_back({id, get(user).card(id).level});
    return choices;
}

TypedObject Players::balances(UserId user) {
    const Player& player = get(user);
    return balancesParams({player.gems, player.coins, player.xp});
}

WildCardState Players::wildCards(UserId user) {
    const Player& player = get(user);
    WildBalances balances;
    // Every collectible rarity gets an entry, with 0 where the player has none.
    for (const Rarity rarity : battle::COLLECTIBLE_RARITIES)
        balances[std::string(nameOf(rarity))] = player.wildCardsOf(rarity);
    return {.balances = std::move(balances),
            .revision = player.wildRevision,
            .unlockLevel = WILD_CARDS_UNLOCK_LEVEL,
            .conversionEnabled = true};
}

TypedObject Players::wildCardState(UserId user) {
    return wildCardStateFields(wildCards(user));
}

TypedObject Players::collection(UserId user) {
    const Player& player = get(user);
    // This is the protocol's `OwnedCard`, not the stored type of the same name. The list follows
    // the order of the game config, and an owned id that the config no longer has is left out.
    std::vector<brannoc::OwnedCard> list;
    for (const battle::CardDefinition& definition : config().cards()) {
        if (!player.cards.contains(definition.id))
            continue;
        const OwnedCard& card = player.cards.at(definition.id);
        list.push_back({definition.id, card.level, card.copies, card.skins, card.skin});
    }
    return wildCardState(user).merge(carriedCardsFields(list));
}

TypedObject Players::stats(UserId user) {
    const Player& player = get(user);
    TypedObject stats = statsParams({.balances = {player.gems, player.coins, player.xp},
                                     .medals = player.medals,
                                     .mostMedals = player.mostMedals,
                                     .arena = arena(user),
                                     .totalBattles = player.battles});
    // Runs once the fields kept here are set, so that whatever listeners add goes out in the same
    // answer.
    hooks().statsAnswer(user, stats);
    return stats;
}

void Players::equipNewcomer(UserId user) {
    const Value& starter = data("starter");
    Player& player = _players.edit(user);
    player.gems = starter["gems"].asInt();
    player.coins = starter["coins"].asInt();
    for (const std::string& id : starter["cards"].asTexts())
        player.cards[id] = {};
    // All the decks start as the same starter deck, so each of them is filled from the beginning.
    player.decks.assign(DECK_COUNT, starter["deck"].asTexts());
    // The order must stay base, cannon, hero, because `tankParts` and others read the slots by
    // position.
    for (const char* slot : {"base", "cannon", "hero"})
        player.tank.push_back(starter["tank"][std::string_view(slot)].asText());
    player.emotes = starter["emotes"].asTexts();
}

// Bots have no document and are passed over. A draw raises `battles` but not `wins`, so the
// difference between the two is not the number of losses.
void Players::countBattle(BattleReport& report) {
    if (!report.tutorial.empty())
        return;
    for (const BattleParticipant& participant : report.participants) {
        if (participant.isBot())
            continue;
        Player& player = edit(participant.user);
        ++player.battles;
        if (participant.outcome == Outcome::Win)
            ++player.wins;
    }
}

// Fixed names come first, then card ids, then prefixes, so a collectible card wins over a prefix
// that its id happens to begin with. A card that is not collectible falls through to the prefixes
// and, if none fits, is refused.
void Players::grantOne(UserId user, const Reward& reward, std::vector<CardConversion>& conversions) {
    const auto& [key, amount] = reward;
    if (key == "gem")
        return add(edit(user).gems, amount);
    if (key == "coin")
        return add(edit(user).coins, amount);
    if (key == "xp")
        return grantXp(user, amount);
    if (key == "medal")
        return grantMedals(user, amount);
    if (const battle::CardDefinition* card = config().findCard(key); card && card->isCollectible()) {
        if (const auto conversion = grantCard(user, *card, amount))
            conversions.push_back(*conversion);
        return;
    }
    // The map is sorted, so where one prefix begins another, the shorter is tried first and takes
    // the key.
    for (const auto& [prefix, granter] : _rewardKinds) {
        if (key.starts_with(prefix))
            return granter(user, key.substr(prefix.size()), amount);
    }
    throw Refusal(wireName(RewardRefusal::Unknown));
}

void Players::grantXp(UserId user, int amount) {
    const int before = level(user);
    add(edit(user).xp, amount);
    const int reached = level(user);
    // Raises the hook once per level: going from 3 to 5 announces 4, then 5. XP that a listener
    // grants meanwhile starts from the level already stored, so no level is announced twice. A
    // loss of XP announces nothing.
    for (int gained = before + 1; gained <= reached; ++gained)
        hooks().levelReached(user, gained);
}

void Players::grantMedals(UserId user, int amount) {
    Player& player = edit(user);
    const int before = player.medals;
    add(player.medals, amount);
    player.mostMedals = std::max(player.mostMedals, player.medals);
    // Taking medals from a player who has 0 changes nothing and stays silent.
    if (player.medals != before)
        hooks().medalsChanged(user, before, player.medals);
}

void Players::grantWildCards(UserId user, const std::string& rarity, int amount) {
    // Must come before the map is touched, since indexing with an unknown rarity would create an
    // entry for it.
    require(battle::parseRarity(rarity) != Rarity::None, RewardRefusal::Unknown);
    Player& player = edit(user);
    add(player.wildCards[rarity], amount);
    ++player.wildRevision;
    hooks().wildCardsChanged(user);
}

void Players::grantSkin(UserId user, const std::string& cardAndSkin) {
    const auto parts = split(cardAndSkin, ":");
    const battle::CardDefinition* card = config().findCard(parts.front());
    // The count of parts is tested before `parts[1]` is read. The skin must be one that the config
    // lists for that very card.
    require(parts.size() == 2 && card && card->isCollectible() && std::ranges::count(card->skins, parts[1]) > 0,
            RewardRefusal::Unknown);
    // Indexing adds a card that is not owned yet, at level 1 and without copies.
    addOnce(edit(user).cards[card->id].skins, parts[1]);
}

void Players::grantEmote(UserId user, const std::string& emote) {
    require(std::ranges::any_of(data("emotes")["emotes"].items(),
                                [&](const Value& known) { return known["id"].asText() == emote; }),
            RewardRefusal::Unknown);
    addOnce(edit(user).emotes, emote);
}

// Taking copies from a card that is not owned does nothing, rather than create the card. Below the
// top level, and for any negative amount, the copies change; a new card starts at level 1 with the
// whole amount as copies. At the top level a positive amount becomes coins: 3 Epic copies pay 300.
std::optional<CardConversion> Players::grantCard(UserId user, const battle::CardDefinition& card, int amount) {
    Player& player = edit(user);
    if (amount <= 0 && !player.cards.contains(card.id))
        return std::nullopt;
    OwnedCard& owned = player.cards[card.id];
    if (amount <= 0 || owned.level < config().upgrades().maxCartridgeLevel()) {
        add(owned.copies, amount);
        return std::nullopt;
    }
    const int coins = bounded(amount * coinsPerSpareCard(card.rarity));
    add(player.coins, coins);
    return CardConversion{card.id, amount, coins};
}

}  // namespace brannoc::localserver
