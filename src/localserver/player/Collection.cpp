/*
 * Answers requests about a player's cards, emotes, tank and decks, working on the one record that
 * Players keeps for them. A change that breaks a rule is refused. Saving, selecting and listing
 * decks all end in the same full deck list. The tank is also held in the session's variables, so
 * it is published at sign-in and again after each change.
 */
#include "localserver/player/Collection.h"

#include <algorithm>

#include "battle/config/GameConfig.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerRequests.h"
#include "protocol/Rooms.h"
#include "protocol/SignIn.h"

namespace brannoc::localserver {
namespace {

using battle::CardKind;

// The order of the parts in a player's tank; equipTank checks each position against it, and
// publishTank reads three parts.
constexpr std::array TANK_SLOTS{CardKind::Base, CardKind::Cannon, CardKind::Hero};

int checkedDeckIndex(int index) {
    // cmp_less compares correctly even if the two types differ in sign. Callers may use the index
    // on the decks without a further check.
    require(index >= 0 && std::cmp_less(index, DECK_COUNT), CollectionRefusal::DeckIndexInvalid);
    return index;
}

}  // namespace

Collection::Collection(Server& server) : Feature(server) {
    answer(REQ_GET_USER_CARTRIDGES, CMD_UPDATE_USER_CARTRIDGES,
           [this](const Request& request) { return _players.collection(request.user); });
    answer(REQ_GET_USER_EMOTES, CMD_UPDATE_USER_EMOTES,
           [this](const Request& request) { return ownedEmotesParams({_players.get(request.user).emotes}); });
    answer(REQ_CARTRIDGE_UPGRADE, CMD_CARTRIDGE_UPGRADE, &Collection::upgrade).echo(cardRequestEcho());
    answer(REQ_CARTRIDGE_CHANGE_SKIN, CMD_CARTRIDGE_CHANGE_SKIN, &Collection::changeSkin).echo(cardRequestEcho());
    answer(REQ_UPDATE_USER_TANK, CMD_UPDATE_USER_TANK, &Collection::equipTank);
    answer(REQ_GET_USER_DECKS, CMD_UPDATE_USER_DECKS, &Collection::listDecks);
    answer(REQ_SET_USER_DECKS, CMD_UPDATE_USER_DECKS, &Collection::setDeck);
    answer(REQ_SELECT_USER_DECK, CMD_UPDATE_USER_DECKS, &Collection::selectDeck);

    on(hooks().signedIn, &Collection::publishTank);
    on(hooks().validationAnswer, [this](UserId user, SignInAnswer& answer) {
        answer.deck = _players.get(user).deck();
        answer.tank = _players.get(user).tank;
    });
}

TypedObject Collection::upgrade(const Request& request) {
    const std::string id = readCardUpgradeRequest(request.params).cardId;
    OwnedCard& card = ownedCard(request.user, id);
    const battle::UpgradesConfig& upgrades = config().upgrades();
    // The price in copies and coins and the XP gained all belong to the level before the upgrade,
    // so they have to be read before the level goes up. An upgrade from 3 to 4 costs and pays what
    // the config lists for 3, while the hook and the answer carry 4.
    const int copies = upgrades.requiredCartridges(config().getCartridgeRarity(id), card.level);
    const int xp = upgrades.addedXP(card.level);
    require(card.level < upgrades.maxCartridgeLevel(), UpgradeRefusal::MaxLevel);
    require(card.copies >= copies, UpgradeRefusal::NotEnoughCards);

    _players.spendCoins(request.user, upgrades.requiredCoins(card.level));
    card.copies -= copies;
    ++card.level;
    _players.grant(request.user, {{"xp", xp}});
    hooks().cardUpgraded(request.user, id, card.level);
    return cardUpgradeAnswerParams({.cardId = id, .level = card.level, .addedXp = xp});
}

TypedObject Collection::changeSkin(const Request& request) {
    const SkinChoice choice = readSkinChoice(request.params);
    OwnedCard& card = ownedCard(request.user, choice.cardId);
    card.skin = choice.skin;
    // The skin has to be in this card's own list; owning it for another card does not help.
    require(std::ranges::count(card.skins, card.skin) > 0, CollectionRefusal::SkinNotOwned);
    return skinChoiceAnswerParams({.cardId = choice.cardId, .skin = card.skin});
}

TypedObject Collection::equipTank(const Request& request) {
    Player& player = _players.edit(request.user);
    player.tank = readTankChoice(request.params).parts;
    // Has to come before the loop, which indexes the tank by slot, and before publishTank, which
    // needs all three parts.
    require(player.tank.size() == TANK_SLOTS.size(), CollectionRefusal::TankInvalid);
    for (std::size_t slot = 0; slot < TANK_SLOTS.size(); ++slot) {
        const battle::CardDefinition* part = config().findCard(player.tank[slot], TANK_SLOTS[slot]);
        // A part must exist and be of the slot's kind. Parts that cannot be collected are free to
        // everyone, the others must be among the player's cards.
        require(part && (!part->isCollectible() || player.cards.contains(part->id)), CollectionRefusal::TankInvalid);
    }
    publishTank(request.user);
    return tankChoiceParams({player.tank});
}

TypedObject Collection::setDeck(const Request& request) {
    const DeckSave save = readDeckSave(request.params);
    // Both the cards and the index are checked before the record is touched. A saved deck also
    // becomes the selected one.
    require(_players.isValidDeck(request.user, save.cards), CollectionRefusal::DeckInvalid);
    const int index = checkedDeckIndex(save.index);
    _players.edit(request.user).decks.at(static_cast<std::size_t>(index)) = save.cards;
    return select(request.user, index);
}

TypedObject Collection::selectDeck(const Request& request) {
    return select(request.user, checkedDeckIndex(readDeckSelection(request.params).index));
}

// Stores the index as it is, so callers must have passed it through checkedDeckIndex.
TypedObject Collection::select(UserId user, int index) {
    _players.edit(user).selectedDeck = index;
    return decks(user);
}

TypedObject Collection::listDecks(const Request& request) {
    return decks(request.user);
}

TypedObject Collection::decks(UserId user) {
    const Player& player = _players.get(user);
    DeckList list{.selectedIndex = player.selectedDeck};
    // The list's size before each push is the deck's own position, so the third deck gets index 2.
    for (const Deck& deck : player.decks)
        list.decks.push_back({.index = static_cast<int>(list.decks.size()), .cards = deck});
    return deckListParams(list);
}

// Returns a reference into the player's editable record, so callers change the stored card
// directly. A card that the player lacks is refused, never created.
OwnedCard& Collection::ownedCard(UserId user, const std::string& id) {
    auto& cards = _players.edit(user).cards;
    const auto found = cards.find(id);
    require(found != cards.end(), CollectionRefusal::CardNotOwned);
    return found->second;
}

void Collection::publishTank(UserId user) {
    const StringArray& tank = _players.get(user).tank;
    // at() throws on a tank with fewer than three parts instead of reading past its end.
    sessions().setVariables(user, tankVariables({tank.at(0), tank.at(1), tank.at(2)}));
}

}  // namespace brannoc::localserver
