/*
 * Keeps `UserData` in step with what the server says of the player, and sends the player's
 * changes. The read functions turn raw parameters into typed updates; the handlers then store
 * stats, cards, emotes and decks before they publish. Upgrades, skins and tank answers are relayed
 * without being stored here. Stats and cards each end with a second, hook event, raised after the
 * main one, for work that must follow it. The equipped tank is not kept here but read from the
 * connection's user variables.
 */
#include "client/server/traffic/PlayerTraffic.h"

#include "client/server/model/Collection.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/ShopTraffic.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Literature.h"

#include <algorithm>
#include <optional>

namespace brannoc {
namespace {

constexpr int STATS_TIMEOUT_MS = 15'000;
/// Far more decks than any player has, so that a wild position cannot blow up the list.
constexpr int MAX_DECK_POSITION = 99;
// `readTank` pads to the length of this list and then takes three parts by index, so the list must
// not become shorter than three.
constexpr std::string_view TANK_VARIABLES[] = {USER_VAR_TANK_BASE, USER_VAR_TANK_CANNON, USER_VAR_TANK_HERO};

// Values read with `opt` stay empty when the server left them out, so that listeners can tell "not
// sent" from zero or false. The plain getters lose that difference.
UserStats readStats(const TypedObject& params) {
    UserStats stats{{params.getInt(KEY_GEM), params.getInt(KEY_COIN), params.getInt(KEY_XP)}};
    stats.medal = params.getInt(KEY_MEDAL);
    stats.medalAth = params.getInt(KEY_MEDAL_ATH);
    stats.totalBattles = params.optInt(KEY_TOTAL_BATTLES);
    stats.battleAccess = BattleAccess::read(params);
    stats.soloBotOnlyMatchmaking = params.getBool(KEY_SOLO_BOT_ONLY_MATCHMAKING);
    stats.interstitialAdsDisabled = params.optBool(KEY_INTERSTITIAL_ADS_DISABLED);
    stats.nameChanges = NameChangeQuota::read(params);
    stats.missions = {params.optString(KEY_MISSION_DAY_KEY), params.optBool(KEY_MISSIONS_REWARD_CLAIMED_TODAY),
                      params.optLong(KEY_MISSIONS_RESET_AT), params.optInt(KEY_ARENA),
                      params.optInt(KEY_DAILY_MISSION_REWARD_TIER)};
    // Anything but an object, such as a text or a missing key, leaves the review state unset.
    if (params[KEY_REVIEW_STATE].isObject())
        stats.reviewState = params[KEY_REVIEW_STATE].toValue();
    return stats;
}

CartridgeUpgrade readUpgrade(const TypedObject& params) {
    return {Outcome::read(params), params.getString(KEY_CARTRIDGE_ID), params.getInt(KEY_LEVEL), params.getInt(KEY_XP)};
}

SkinChange readSkinChange(const TypedObject& params) {
    return {Outcome::read(params), params.getString(KEY_CARTRIDGE_ID), params.getString(KEY_SELECTED_SKIN)};
}

EmotesUpdate readEmotes(const TypedObject& params) {
    return {Outcome::read(params), params.getStrings(KEY_OWNED_EMOTES)};
}

// Parts arrive in the order base, cannon, hero, the same in which `requestUserTankUpdate` sends
// them. A short list is padded with empty ids and a longer one cut, so the three indexes below
// exist.
TankUpdate readTank(const TypedObject& params) {
    StringArray parts = params.getStrings(KEY_TANK);
    parts.resize(std::size(TANK_VARIABLES));
    return {Outcome::read(params), {parts[0], parts[1], parts[2]}};
}

DeckUpdate readDecks(const TypedObject& params) {
    DeckUpdate update{Outcome::read(params), params.optInt(KEY_DECK_INDEX)};
    for (const TypedValue& element : params.getArray(KEY_USER_DECKS)) {
        const TypedObject& record = element.asObject();
        Deck deck;
        // The keys count from one: card 0 of the deck comes from "slot1".
        for (std::size_t slot = 0; slot < DECK_SIZE; ++slot)
            deck[slot] = record.getString(concat("slot", slot + 1));

        // Two spellings of the key are tried, and -1 stands for a record with neither, which is
        // then appended in order of arrival.
        const int position = record.getInt(KEY_DECK_INDEX, record.getInt("deck_index", -1));
        if (position < 0) {
            update.decks.push_back(deck);
        } else if (position <= MAX_DECK_POSITION) {
            // Grows the list but does not shrink it. If position 3 comes first, the list gets four
            // decks, and a later position 1 fills the blank one there.
            update.decks.resize(std::max<std::size_t>(update.decks.size(), position + 1));
            update.decks[position] = deck;
        }
    }
    return update;
}

}  // namespace

PlayerTraffic& PlayerTraffic::instance() {
    return service<PlayerTraffic>();
}

PlayerTraffic::PlayerTraffic() {
    route(CMD_SET_USER_STATS, &PlayerTraffic::onStats);
    route(CMD_UPDATE_USER_CARTRIDGES, &PlayerTraffic::onCartridges);
    relay(CMD_CARTRIDGE_UPGRADE, CARTRIDGE_UPGRADE, readUpgrade);
    relay(CMD_CARTRIDGE_CHANGE_SKIN, CARTRIDGE_CHANGE_SKIN, readSkinChange);
    route(CMD_UPDATE_USER_EMOTES, [this](const TypedObject& params) {
        const EmotesUpdate update = readEmotes(params);
        // Only a success replaces the emotes held, as a failed answer may carry an empty list. The
        // event is raised in both cases.
        if (update.success)
            UserData::instance().setOwnedEmotes(update.ownedEmotes);
        publish(UPDATE_USER_EMOTES, update);
    });
    route(CMD_UPDATE_USER_DECKS, [this](const TypedObject& params) {
        const DeckUpdate update = readDecks(params);
        if (update.success)
            UserData::instance().setDecks(update.decks);
        publish(UPDATE_USER_DECKS, update);
    });
    relay(CMD_UPDATE_USER_TANK, UPDATE_USER_TANK, readTank);
    listenToClient(notice::USER_VARIABLES_UPDATE, &PlayerTraffic::onUserVariables);
}

void PlayerTraffic::requestUserStats() {
    TypedObject params;
    // The request is timed only when the lobby can be reached. Otherwise `params` stays empty, and
    // the request goes out without parameters instead of with an empty object.
    if (canReachLobby())
        timeRequest(params, REQ_USER_STATS, STATS_TIMEOUT_MS);
    sendRequest(REQ_USER_STATS, params.empty() ? std::nullopt : std::make_optional(params));
}

void PlayerTraffic::requestUserEmotes() {
    sendRequest(REQ_GET_USER_EMOTES);
}

void PlayerTraffic::requestUserCartridges() {
    sendRequest(REQ_GET_USER_CARTRIDGES);
}

void PlayerTraffic::requestCartridgeUpgrade(std::string_view id, battle::Rarity rarity) {
    sendRequest(
        REQ_CARTRIDGE_UPGRADE,
        TypedObject().putText(KEY_CARTRIDGE_ID, std::string(id)).putText(KEY_RARITY, std::string(nameOf(rarity))));
}

void PlayerTraffic::requestCartridgeChangeSkin(std::string_view id, std::string_view skin) {
    sendRequest(REQ_CARTRIDGE_CHANGE_SKIN,
                TypedObject().putText(KEY_CARTRIDGE_ID, std::string(id)).putText(KEY_SELECTED_SKIN, std::string(skin)));
}

void PlayerTraffic::requestUserDecks() {
    sendRequest(REQ_GET_USER_DECKS);
}

void PlayerTraffic::requestSetUserDeck(const Deck& deck, int index) {
    // Stored before sending, so that code which reads `UserData` right after this call already
    // finds the new deck.
    UserData::instance().storeDeck(deck, index);
    sendRequest(REQ_SET_USER_DECKS,
                TypedObject{{KEY_DECK_INDEX, index}, {KEY_DECK, TypedArray(deck.begin(), deck.end())}});
}

void PlayerTraffic::requestSelectUserDeck(int index) {
    sendRequest(REQ_SELECT_USER_DECK, TypedObject{{KEY_DECK_INDEX, index}});
}

void PlayerTraffic::requestUserTankUpdate(const EquippedTank& tank) {
    sendRequest(REQ_UPDATE_USER_TANK, TypedObject{{KEY_TANK, StringArray{tank.base, tank.cannon, tank.hero}}});
}

// All three variables must be present and not empty. With a base and a cannon but no hero the
// result is nothing, so callers do not see half a tank.
std::optional<EquippedTank> PlayerTraffic::equippedTank() const {
    const ZoneUser* const self = connection() ? connection()->mySelf() : nullptr;
    if (!self || !std::ranges::all_of(TANK_VARIABLES,
                                      [&](std::string_view name) { return !self->variables.getString(name).empty(); }))
        return std::nullopt;
    return EquippedTank{self->variables.getString(USER_VAR_TANK_BASE), self->variables.getString(USER_VAR_TANK_CANNON),
                        self->variables.getString(USER_VAR_TANK_HERO)};
}

void PlayerTraffic::onStats(const TypedObject& params) {
    // An incomplete answer is reported, and still delivered.
    requireKeys(
        CMD_SET_USER_STATS, params,
        {KEY_GEM, KEY_COIN, KEY_XP, KEY_MEDAL, KEY_MEDAL_ATH, KEY_SOLO_BOT_ONLY_MATCHMAKING, KEY_CONSECUTIVE_SURRENDERS,
         KEY_SURRENDER_LIMIT, KEY_SURRENDER_BLOCK_MINUTES, KEY_BATTLE_BLOCKED_UNTIL, KEY_COOLDOWN_REMAINING});
    // The piggy bank comes along with the stats but belongs to the shop. It is handed over first,
    // so that listeners to the stats event run after the shop has received it.
    if (params.has(KEY_MVP_PIGGY_BANK))
        ShopTraffic::instance().receivePiggyBank(params);
    // What is published is the result of `applyStats`, not the stats as they were read from the
    // answer.
    publish(UPDATE_USER_STATS, UserData::instance().applyStats(readStats(params)));
    publish(hook::AFTER_USER_STATS);
}

void PlayerTraffic::onCartridges(const TypedObject& params) {
    // A failure ends here: the cards held stay, and neither the admission hook nor the closing
    // hook is raised.
    if (!params.getBool(KEY_SUCCESS))
        return publish(UPDATE_USER_CARTRIDGES, {.success = false});

    // Comes before the admission below, so the stats are requested even if the cards are then
    // turned away.
    if (params.getBool("webWheelRefresh"))
        requestUserStats();
    // Read first, so that a card list that fails to read leaves the wild cards that came with it untaken too.
    std::optional<std::vector<OwnedCard>> cards;
    if (const auto list = params.optString(KEY_USER_CARTRIDGES))
        cards = parseOwnedCards(*list);
    // A refusal drops the whole answer: no cards are stored and no event is raised.
    if (!admit(hook::CARTRIDGES_ARRIVING, CMD_UPDATE_USER_CARTRIDGES, params))
        return;
    // An answer without a list keeps the cards held and still counts as a success, whereas a list
    // that was sent replaces them.
    if (cards)
        UserData::instance().setCartridges(std::move(*cards));
    publish(UPDATE_USER_CARTRIDGES, {.success = true});
    publish(hook::AFTER_USER_CARTRIDGES);
}

// Compares the changed names with the three tank variables, so that notices about other variables
// raise nothing.
void PlayerTraffic::onUserVariables(const StringArray& changed) {
    if (std::ranges::find_first_of(changed, TANK_VARIABLES) != changed.end())
        publish(EQUIPPED_TANK_CHANGED);
}

}  // namespace brannoc
