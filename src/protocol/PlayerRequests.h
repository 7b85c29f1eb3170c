#pragma once

// The player's stats, and the player's requests of their cards, tank, decks and emotes with their answers, as records
// for both ends: each is written by one function and read by another, under the keys of Player.h. Why the server
// refuses an upgrade, and a change to the player's collection, are closed sets with their wire names.

#include "platform/net/TypedObject.h"
#include "protocol/CardRarity.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

/// The player's gems, coins and XP, as the stats and the answers that spend or grant them carry them.
struct PlayerBalances {
    bool operator==(const PlayerBalances&) const = default;

    int gems = 0;
    int coins = 0;
    int xp = 0;
};

/// The player's own part of the stats, beside which the other features add theirs.
struct PlayerStatsAnswer {
    bool operator==(const PlayerStatsAnswer&) const = default;

    PlayerBalances balances;
    int medals = 0;
    /// The most medals that the player has held.
    int mostMedals = 0;
    /// Nothing where the answer does not say.
    std::optional<int> arena;
    /// The battles played, but the tutorial's; nothing where the answer does not say.
    std::optional<int> totalBattles;
};

/// Levels a card up, with copies and coins.
struct CardUpgradeRequest {
    bool operator==(const CardUpgradeRequest&) const = default;

    std::string cardId;
    /// As the client knows it; the server goes by its own.
    battle::Rarity rarity = battle::Rarity::None;
};

/// The server repeats the card's id beside the answer.
struct CardUpgradeAnswer {
    bool operator==(const CardUpgradeAnswer&) const = default;

    std::string cardId;
    int level = 0;
    int addedXp = 0;
};

/// Also the answer, whose card id the server repeats from the request.
struct SkinChoice {
    bool operator==(const SkinChoice&) const = default;

    std::string cardId;
    std::string skin;
};

/// Also the answer: the tank that the player now has.
struct TankChoice {
    bool operator==(const TankChoice&) const = default;

    /// The base, the cannon and the hero, as many as the message holds.
    StringArray parts;
};

/// Saves a deck at its position; the answer is the decks'.
struct DeckSave {
    bool operator==(const DeckSave&) const = default;

    /// -1 where the request names none.
    int index = -1;
    StringArray cards;
};

/// Chooses the deck at a position; the answer is the decks'.
struct DeckSelection {
    /// -1 where the request names none.
    int index = -1;
};

/// One deck of the list, with a card for each of its slots, in order.
struct DeckSlots {
    bool operator==(const DeckSlots&) const = default;

    /// -1 where the record names none.
    int index = -1;
    StringArray cards;
};

struct DeckList {
    bool operator==(const DeckList&) const = default;

    /// Each record of the list, one that is no object as an empty one.
    std::vector<DeckSlots> decks;
    std::optional<int> selectedIndex;
};

struct OwnedEmotes {
    bool operator==(const OwnedEmotes&) const = default;

    StringArray emotes;
};

/// Why the server refuses an upgrade: the card lacks copies or the player coins, or the card is at its top level. A
/// refusal for any other reason is none of these.
enum class UpgradeRefusal { NotEnoughCards, NotEnoughCoins, MaxLevel };
template <>
struct WireNames<UpgradeRefusal> {
    static constexpr auto NAMES =
        wireTable<UpgradeRefusal::MaxLevel>("not_enough_cards", "not_enough_coins", "max_level");
};

/// Why the server refuses a change to what the player fights with: a deck's index or cards, a tank's parts, a skin or
/// an emote that the player does not own, or a card that they hold none of, for which an upgrade, a skin and a
/// wild-card conversion are refused alike. Only the skin's has a text: the others the game never sends.
enum class CollectionRefusal { DeckIndexInvalid, DeckInvalid, TankInvalid, SkinNotOwned, EmoteNotOwned, CardNotOwned };
template <>
struct WireNames<CollectionRefusal> {
    static constexpr auto NAMES = wireTable<CollectionRefusal::CardNotOwned>(
        "invalid_deck_index", "invalid_deck", "invalid_tank", "skin_not_owned", "emote_not_owned", "card_not_owned");
};

TypedObject balancesParams(const PlayerBalances& balances);
/// Matchmaking's share of the stats: whether a search finds bots alone.
TypedObject botsOnlyStatsFields(bool botsOnly);
TypedObject statsParams(const PlayerStatsAnswer& stats);
TypedObject cardUpgradeParams(const CardUpgradeRequest& request);
/// The card's id is left to the server's repeat of the request.
TypedObject cardUpgradeAnswerParams(const CardUpgradeAnswer& answer);
TypedObject skinChoiceParams(const SkinChoice& request);
/// The skin alone: the card's id is left to the server's repeat of the request.
TypedObject skinChoiceAnswerParams(const SkinChoice& answer);
TypedObject tankChoiceParams(const TankChoice& tank);
TypedObject deckSaveParams(const DeckSave& request);
TypedObject deckSelectionParams(const DeckSelection& request);
/// Each deck with as many slots as it has cards.
TypedObject deckListParams(const DeckList& list);
TypedObject ownedEmotesParams(const OwnedEmotes& emotes);

// Each reads loosely, as the fields of a message read.
PlayerStatsAnswer readStatsAnswer(const TypedObject& params);
/// What the stats lack of the player's own part and of the shares that every server adds (the search's and the bar on
/// surrenders), none when they are whole.
StringArray missingStatsFields(const TypedObject& params);
bool readBotsOnlyStats(const TypedObject& params);
CardUpgradeRequest readCardUpgradeRequest(const TypedObject& params);
CardUpgradeAnswer readCardUpgradeAnswer(const TypedObject& params);
SkinChoice readSkinChoice(const TypedObject& params);
/// The key of an upgrade's and a skin's request that every answer to it repeats, refusals included.
WireKeys cardRequestEcho();
TankChoice readTankChoice(const TypedObject& params);
DeckSave readDeckSave(const TypedObject& params);
DeckSelection readDeckSelection(const TypedObject& params);
/// Reads `slots` slots of each deck, and a position from the older key where the newer is absent.
DeckList readDeckList(const TypedObject& params, std::size_t slots);
OwnedEmotes readOwnedEmotes(const TypedObject& params);

}  // namespace brannoc
