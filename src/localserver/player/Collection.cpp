#include "localserver/player/Collection.h"

#include <algorithm>

#include "battle/config/GameConfig.h"
#include "protocol/Matchmaking.h"
#include "protocol/Player.h"

namespace brannoc::localserver {
namespace {

using battle::CardKind;

constexpr std::array TANK_SLOTS{CardKind::Base, CardKind::Cannon, CardKind::Hero};

int deckIndexOf(const Request& request) {
    const int index = request.params.getInt(KEY_DECK_INDEX, -1);
    require(index >= 0 && std::cmp_less(index, DECK_COUNT), "invalid_deck_index");
    return index;
}

}  // namespace

Collection::Collection(Server& server) : Feature(server) {
    answer(REQ_GET_USER_CARTRIDGES, CMD_UPDATE_USER_CARTRIDGES,
           [this](const Request& request) { return _players.collection(request.user); });
    answer(REQ_GET_USER_EMOTES, CMD_UPDATE_USER_EMOTES, [this](const Request& request) {
        return TypedObject{{KEY_OWNED_EMOTES, _players.get(request.user).emotes}};
    });
    answer(REQ_CARTRIDGE_UPGRADE, CMD_CARTRIDGE_UPGRADE, &Collection::upgrade).echo({KEY_CARTRIDGE_ID});
    answer(REQ_CARTRIDGE_CHANGE_SKIN, CMD_CARTRIDGE_CHANGE_SKIN, &Collection::changeSkin).echo({KEY_CARTRIDGE_ID});
    answer(REQ_UPDATE_USER_TANK, CMD_UPDATE_USER_TANK, &Collection::equipTank);
    answer(REQ_GET_USER_DECKS, CMD_UPDATE_USER_DECKS, &Collection::listDecks);
    answer(REQ_SET_USER_DECKS, CMD_UPDATE_USER_DECKS, &Collection::setDeck);
    answer(REQ_SELECT_USER_DECK, CMD_UPDATE_USER_DECKS, &Collection::selectDeck);

    on(hooks().signedIn, &Collection::publishTank);
    on(hooks().validationAnswer, [this](UserId user, TypedObject& keys) {
        keys.put(KEY_DECK, _players.get(user).deck()).put(KEY_TANK, _players.get(user).tank);
    });
}

TypedObject Collection::upgrade(const Request& request) {
    const std::string id = request.params.getString(KEY_CARTRIDGE_ID);
    OwnedCard& card = ownedCard(request);
    const battle::UpgradesConfig& upgrades = config().upgrades();
    const int copies = upgrades.requiredCartridges(config().getCartridgeRarity(id), card.level);
    const int xp = upgrades.addedXP(card.level);
    require(card.level < upgrades.maxCartridgeLevel(), "max_level");
    require(card.copies >= copies, "not_enough_cards");

    _players.spendCoins(request.user, upgrades.requiredCoins(card.level));
    card.copies -= copies;
    ++card.level;
    _players.grant(request.user, {{"xp", xp}});
    hooks().cardUpgraded(request.user, id, card.level);
    return {{KEY_LEVEL, card.level}, {KEY_XP, xp}};
}

TypedObject Collection::changeSkin(const Request& request) {
    OwnedCard& card = ownedCard(request);
    card.skin = request.params.getString(KEY_SELECTED_SKIN);
    require(std::ranges::count(card.skins, card.skin) > 0, "skin_not_owned");
    return {{KEY_SELECTED_SKIN, card.skin}};
}

TypedObject Collection::equipTank(const Request& request) {
    Player& player = _players.edit(request.user);
    player.tank = request.params.getStrings(KEY_TANK);
    require(player.tank.size() == TANK_SLOTS.size(), "invalid_tank");
    for (std::size_t slot = 0; slot < TANK_SLOTS.size(); ++slot) {
        const battle::CardDefinition* part = config().findCard(player.tank[slot], TANK_SLOTS[slot]);
        require(part && (!part->isCollectible() || player.cards.contains(part->id)), "invalid_tank");
    }
    publishTank(request.user);
    return {{KEY_TANK, player.tank}};
}

TypedObject Collection::setDeck(const Request& request) {
    const Deck deck = request.params.getStrings(KEY_DECK);
    require(_players.isValidDeck(request.user, deck), "invalid_deck");
    _players.edit(request.user).decks.at(static_cast<std::size_t>(deckIndexOf(request))) = deck;
    return selectDeck(request);
}

TypedObject Collection::selectDeck(const Request& request) {
    _players.edit(request.user).selectedDeck = deckIndexOf(request);
    return listDecks(request);
}

TypedObject Collection::listDecks(const Request& request) {
    const Player& player = _players.get(request.user);
    TypedArray decks;
    for (const Deck& deck : player.decks) {
        TypedObject slots{{KEY_DECK_INDEX, static_cast<int>(decks.size())}};
        for (std::size_t slot = 0; slot < deck.size(); ++slot)
            slots.put(concat("slot", slot + 1), deck[slot]);
        decks.emplace_back(std::move(slots));
    }
    return {{KEY_USER_DECKS, decks}, {KEY_DECK_INDEX, player.selectedDeck}};
}

OwnedCard& Collection::ownedCard(const Request& request) {
    auto& cards = _players.edit(request.user).cards;
    const auto found = cards.find(request.params.getString(KEY_CARTRIDGE_ID));
    require(found != cards.end(), "card_not_owned");
    return found->second;
}

void Collection::publishTank(UserId user) {
    const StringArray& tank = _players.get(user).tank;
    sessions().setVariables(
        user, {{USER_VAR_TANK_BASE, tank.at(0)}, {USER_VAR_TANK_CANNON, tank.at(1)}, {USER_VAR_TANK_HERO, tank.at(2)}});
}

}  // namespace brannoc::localserver
