/*
 * Converts the player's requests and answers between typed structs and keyed parameters, with a
 * writer and mostly a matching reader for each message. Optional fields are left out when empty
 * and read back as nothing, while required ones fall back to a default, so a reader does not
 * itself report a malformed message. Only the stats have a separate check for missing keys.
 */
#include "protocol/PlayerRequests.h"

#include "protocol/Common.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"

#include <array>
#include <string_view>

namespace brannoc {
namespace {

/// An older server's key for the position of a deck in the list.
constexpr char OLD_DECK_INDEX[] = "deck_index";

// Slots count from 0 in code and from 1 on the wire: slot 0 is "slot1" and slot 7 is "slot8".
std::string slotKey(std::size_t slot) {
    return "slot" + std::to_string(slot + 1);
}

}  // namespace

TypedObject balancesParams(const PlayerBalances& balances) {
    return {{KEY_GEM, balances.gems}, {KEY_COIN, balances.coins}, {KEY_XP, balances.xp}};
}

// Starts from the balances, so an answer of stats carries gems, coins and XP under the same keys
// as one of balances alone.
TypedObject statsParams(const PlayerStatsAnswer& stats) {
    TypedObject params = balancesParams(stats.balances);
    return params.put(KEY_MEDAL, stats.medals)
        .put(KEY_MEDAL_ATH, stats.mostMedals)
        .putIf(KEY_ARENA, stats.arena)
        .putIf(KEY_TOTAL_BATTLES, stats.totalBattles);
}

TypedObject botsOnlyStatsFields(bool botsOnly) {
    return {{KEY_SOLO_BOT_ONLY_MATCHMAKING, botsOnly}};
}

TypedObject cardUpgradeParams(const CardUpgradeRequest& request) {
    return TypedObject()
        .putText(KEY_CARTRIDGE_ID, request.cardId)
        .putText(KEY_RARITY, std::string(wireName(request.rarity)));
}

// `KEY_XP` is here the XP that the upgrade added, whereas in the balances it is the player's XP.
// The card's id is not written, though `readCardUpgradeAnswer` reads it; `cardRequestEcho` names
// that key.
TypedObject cardUpgradeAnswerParams(const CardUpgradeAnswer& answer) {
    return {{KEY_LEVEL, answer.level}, {KEY_XP, answer.addedXp}};
}

TypedObject skinChoiceParams(const SkinChoice& request) {
    return TypedObject().putText(KEY_CARTRIDGE_ID, request.cardId).putText(KEY_SELECTED_SKIN, request.skin);
}

TypedObject skinChoiceAnswerParams(const SkinChoice& answer) {
    return {{KEY_SELECTED_SKIN, answer.skin}};
}

TypedObject tankChoiceParams(const TankChoice& tank) {
    return {{KEY_TANK, tank.parts}};
}

// A saved deck sends its cards as one array, unlike `deckListParams`, which gives each card a key
// of its own.
TypedObject deckSaveParams(const DeckSave& request) {
    return {{KEY_DECK_INDEX, request.index}, {KEY_DECK, TypedArray(request.cards.begin(), request.cards.end())}};
}

TypedObject deckSelectionParams(const DeckSelection& request) {
    return {{KEY_DECK_INDEX, request.index}};
}

TypedObject deckListParams(const DeckList& list) {
    TypedArray decks;
    for (const DeckSlots& deck : list.decks) {
        TypedObject slots{{KEY_DECK_INDEX, deck.index}};
        // A deck of cards a and b becomes a record with its index, "slot1" as a and "slot2" as b.
        for (std::size_t slot = 0; slot < deck.cards.size(); ++slot)
            slots.put(slotKey(slot), deck.cards[slot]);
        decks.emplace_back(std::move(slots));
    }
    TypedObject params{{KEY_USER_DECKS, std::move(decks)}};
    return params.putIf(KEY_DECK_INDEX, list.selectedIndex);
}

TypedObject ownedEmotesParams(const OwnedEmotes& emotes) {
    return {{KEY_OWNED_EMOTES, emotes.emotes}};
}

PlayerStatsAnswer readStatsAnswer(const TypedObject& params) {
    return {.balances = {params.getInt(KEY_GEM), params.getInt(KEY_COIN), params.getInt(KEY_XP)},
            .medals = params.getInt(KEY_MEDAL),
            .mostMedals = params.getInt(KEY_MEDAL_ATH),
            .arena = params.optInt(KEY_ARENA),
            .totalBattles = params.optInt(KEY_TOTAL_BATTLES)};
}

// Asks for eleven keys, more than `readStatsAnswer` reads. `statsParams` supplies five and
// `botsOnlyStatsFields` a sixth; the surrender, block and cooldown keys must be added elsewhere.
// Arena and total battles are not asked for, being optional.
StringArray missingStatsFields(const TypedObject& params) {
    return params.missing({KEY_GEM, KEY_COIN, KEY_XP, KEY_MEDAL, KEY_MEDAL_ATH, KEY_SOLO_BOT_ONLY_MATCHMAKING,
                           KEY_CONSECUTIVE_SURRENDERS, KEY_SURRENDER_LIMIT, KEY_SURRENDER_BLOCK_MINUTES,
                           KEY_BATTLE_BLOCKED_UNTIL, KEY_COOLDOWN_REMAINING});
}

bool readBotsOnlyStats(const TypedObject& params) {
    return params.getBool(KEY_SOLO_BOT_ONLY_MATCHMAKING);
}

CardUpgradeRequest readCardUpgradeRequest(const TypedObject& params) {
    // A rarity that is absent or not in the table becomes `None`, so the request still reads and
    // the caller has to handle that value.
    return {params.getString(KEY_CARTRIDGE_ID),
            fromWireName<battle::Rarity>(params.getString(KEY_RARITY)).value_or(battle::Rarity::None)};
}

CardUpgradeAnswer readCardUpgradeAnswer(const TypedObject& params) {
    return {params.getString(KEY_CARTRIDGE_ID), params.getInt(KEY_LEVEL), params.getInt(KEY_XP)};
}

SkinChoice readSkinChoice(const TypedObject& params) {
    return {params.getString(KEY_CARTRIDGE_ID), params.getString(KEY_SELECTED_SKIN)};
}

WireKeys cardRequestEcho() {
    // Static, so that the array outlives the call even where the result merely refers to it.
    static constexpr std::array<std::string_view, 1> KEYS{KEY_CARTRIDGE_ID};
    return KEYS;
}

TankChoice readTankChoice(const TypedObject& params) {
    return {params.getStrings(KEY_TANK)};
}

DeckSave readDeckSave(const TypedObject& params) {
    // A missing index reads as -1, which keeps it apart from a sent index of 0.
    return {params.getInt(KEY_DECK_INDEX, -1), params.getStrings(KEY_DECK)};
}

DeckSelection readDeckSelection(const TypedObject& params) {
    return {params.getInt(KEY_DECK_INDEX, -1)};
}

// The caller sets how many cards each deck gets, whatever the record holds: with `slots` at 8,
// "slot1" to "slot8" are read, a "slot9" is ignored, and an absent slot still takes its place in
// the list.
DeckList readDeckList(const TypedObject& params, std::size_t slots) {
    DeckList list{.selectedIndex = params.optInt(KEY_DECK_INDEX)};
    for (const TypedValue& element : params.getArray(KEY_USER_DECKS)) {
        const TypedObject& record = element.asObject();
        DeckSlots& deck = list.decks.emplace_back();
        // The current key wins, then the older server's, then -1 where the record has neither.
        deck.index = record.getInt(KEY_DECK_INDEX, record.getInt(OLD_DECK_INDEX, -1));
        for (std::size_t slot = 0; slot < slots; ++slot)
            deck.cards.push_back(record.getString(slotKey(slot)));
    }
    return list;
}

OwnedEmotes readOwnedEmotes(const TypedObject& params) {
    return {params.getStrings(KEY_OWNED_EMOTES)};
}

}  // namespace brannoc
