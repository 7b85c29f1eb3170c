/*
 * Sends the player's choices of decks and tank, and turns the answers into events. Deck answers
 * pass through `UserData` first, while tank answers are relayed without being stored here. The
 * equipped tank is read from the connection's user variables each time, so `onUserVariables` only
 * has to announce that they changed.
 */
#include "client/server/traffic/LoadoutTraffic.h"

#include "client/server/model/UserData.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Player.h"
#include "protocol/PlayerRequests.h"
#include "protocol/Rooms.h"

#include <algorithm>
#include <optional>

namespace brannoc {
namespace {

/// Far more decks than any player has, so that a wild position cannot blow up the list.
constexpr int MAX_DECK_POSITION = 99;

// An answer with fewer parts is padded with empty ids so that the indexing below stays in range;
// one that names only "a" gives base "a" and no cannon or hero.
TankUpdate readTank(const TypedObject& params) {
    StringArray parts = readTankChoice(params).parts;
    parts.resize(std::size(TANK_VARIABLES));
    return {Outcome::read(params), {parts[0], parts[1], parts[2]}};
}

// Decks go to the position that they name, whatever their order in the answer. Position 2 in an
// empty list makes three decks, the first two blank; a negative position appends, and one above 99
// is skipped. When two records share a position, the later wins.
DeckUpdate readDecks(const TypedObject& params) {
    const DeckList list = readDeckList(params, DECK_SIZE);
    DeckUpdate update{Outcome::read(params), list.selectedIndex};
    for (const DeckSlots& record : list.decks) {
        Deck deck;
        std::ranges::copy(record.cards, deck.begin());

        const int position = record.index;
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
        // A failed answer leaves the decks in `UserData` as they are, but is still published so
        // that listeners learn of it.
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
    sendRequest(REQ_SET_USER_DECKS, deckSaveParams({index, StringArray(deck.begin(), deck.end())}));
}

void LoadoutTraffic::requestSelectUserDeck(int index) {
    sendRequest(REQ_SELECT_USER_DECK, deckSelectionParams({index}));
}

void LoadoutTraffic::requestUserTankUpdate(const EquippedTank& tank) {
    sendRequest(REQ_UPDATE_USER_TANK, tankChoiceParams({{tank.base, tank.cannon, tank.hero}}));
}

std::optional<EquippedTank> LoadoutTraffic::equippedTank() const {
    // Without a connection or a user on it there is nothing to read, and the result is empty.
    const ZoneUser* const self = connection() ? connection()->mySelf() : nullptr;
    const std::optional<TankVariables> tank = self ? readTankVariables(self->variables) : std::nullopt;
    if (!tank)
        return std::nullopt;
    return EquippedTank{tank->base, tank->cannon, tank->hero};
}

void LoadoutTraffic::onUserVariables(const StringArray& changed) {
    // One event for each notice, even if several parts changed in it. It carries no data;
    // listeners call `equippedTank`.
    if (std::ranges::find_first_of(changed, TANK_VARIABLES) != changed.end())
        publish(EQUIPPED_TANK_CHANGED);
}

}  // namespace brannoc
