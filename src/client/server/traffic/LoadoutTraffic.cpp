#include "client/server/traffic/LoadoutTraffic.h"

#include "client/server/model/UserData.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Matchmaking.h"
#include "protocol/Player.h"

#include <algorithm>
#include <optional>

namespace brannoc {
namespace {

/// Far more decks than any player has, so that a wild position cannot blow up the list.
constexpr int MAX_DECK_POSITION = 99;
constexpr std::string_view TANK_VARIABLES[] = {USER_VAR_TANK_BASE, USER_VAR_TANK_CANNON, USER_VAR_TANK_HERO};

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
        for (std::size_t slot = 0; slot < DECK_SIZE; ++slot)
            deck[slot] = record.getString(concat("slot", slot + 1));

        const int position = record.getInt(KEY_DECK_INDEX, record.getInt("deck_index", -1));
        if (position < 0) {
            update.decks.push_back(deck);
        } else if (position <= MAX_DECK_POSITION) {
            update.decks.resize(std::max<std::size_t>(update.decks.size(), position + 1));
            update.decks[position] = deck;
        }
    }
    return update;
}

}  // namespace

LoadoutTraffic& LoadoutTraffic::instance() {
    return service<LoadoutTraffic>();
}

LoadoutTraffic::LoadoutTraffic() {
    route(CMD_UPDATE_USER_DECKS, [this](const TypedObject& params) {
        const DeckUpdate update = readDecks(params);
        if (update.success)
            UserData::instance().applyDecks(update.decks);
        publish(UPDATE_USER_DECKS, update);
    });
    relay(CMD_UPDATE_USER_TANK, UPDATE_USER_TANK, readTank);
    listenToClient(notice::USER_VARIABLES_UPDATE, &LoadoutTraffic::onUserVariables);
}

void LoadoutTraffic::requestUserDecks() {
    sendRequest(REQ_GET_USER_DECKS);
}

void LoadoutTraffic::requestSetUserDeck(const Deck& deck, int index) {
    UserData::instance().storeDeck(deck, index);
    sendRequest(REQ_SET_USER_DECKS,
                TypedObject{{KEY_DECK_INDEX, index}, {KEY_DECK, TypedArray(deck.begin(), deck.end())}});
}

void LoadoutTraffic::requestSelectUserDeck(int index) {
    sendRequest(REQ_SELECT_USER_DECK, TypedObject{{KEY_DECK_INDEX, index}});
}

void LoadoutTraffic::requestUserTankUpdate(const EquippedTank& tank) {
    sendRequest(REQ_UPDATE_USER_TANK, TypedObject{{KEY_TANK, StringArray{tank.base, tank.cannon, tank.hero}}});
}

std::optional<EquippedTank> LoadoutTraffic::equippedTank() const {
    const ZoneUser* const self = connection() ? connection()->mySelf() : nullptr;
    if (!self || !std::ranges::all_of(TANK_VARIABLES,
                                      [&](std::string_view name) { return !self->variables.getString(name).empty(); }))
        return std::nullopt;
    return EquippedTank{self->variables.getString(USER_VAR_TANK_BASE), self->variables.getString(USER_VAR_TANK_CANNON),
                        self->variables.getString(USER_VAR_TANK_HERO)};
}

void LoadoutTraffic::onUserVariables(const StringArray& changed) {
    if (std::ranges::find_first_of(changed, TANK_VARIABLES) != changed.end())
        publish(EQUIPPED_TANK_CHANGED);
}

}  // namespace brannoc
