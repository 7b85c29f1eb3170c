/*
 * Carries the player's card traffic both ways: it sends the requests, and turns the server's
 * answers into stored data and events. The constructor binds each handler to its response command.
 * A card list must pass the gate before it is written to `UserData`, and listeners hear of it only
 * after that. An upgrade changes the one stored card in the same order, while a skin change is
 * passed on as an event with nothing stored here.
 */
#include "client/server/traffic/CartridgeTraffic.h"

#include "client/server/model/CarriedWildCards.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/StatsTraffic.h"
#include "platform/core/Runtime.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerRequests.h"

namespace brannoc {
namespace {

CartridgeUpgrade readUpgrade(const TypedObject& params) {
    const CardUpgradeAnswer answer = readCardUpgradeAnswer(params);
    return {Outcome::read(params), answer.cardId, answer.level, answer.addedXp};
}

SkinChange readSkinChange(const TypedObject& params) {
    const SkinChoice answer = readSkinChoice(params);
    return {Outcome::read(params), answer.cardId, answer.skin};
}

}  // namespace

CartridgeTraffic& CartridgeTraffic::instance() {
    return service<CartridgeTraffic>();
}

CartridgeTraffic::CartridgeTraffic() {
    route(CMD_UPDATE_USER_CARTRIDGES, &CartridgeTraffic::onCartridges);
    route(CMD_CARTRIDGE_UPGRADE, [this](const TypedObject& params) {
        const CartridgeUpgrade upgrade = readUpgrade(params);
        // The cards behind the celebration show the new level at once, not only once the next list has come.
        if (upgrade.success) {
            UserData::instance().applyCardUpgrade(upgrade.id, upgrade.level);
            publish(UPDATE_USER_CARTRIDGES, {.success = true});
        }
        // Raised for a refused upgrade as well; a refusal skips only the stored level and the list
        // event above.
        publish(CARTRIDGE_UPGRADE, upgrade);
    });
    relay(CMD_CARTRIDGE_CHANGE_SKIN, CARTRIDGE_CHANGE_SKIN, readSkinChange);
}

void CartridgeTraffic::requestUserCartridges() {
    sendRequest(REQ_GET_USER_CARTRIDGES);
}

void CartridgeTraffic::requestCartridgeUpgrade(std::string_view id, battle::Rarity rarity) {
    sendRequest(REQ_CARTRIDGE_UPGRADE, cardUpgradeParams({std::string(id), rarity}));
}

void CartridgeTraffic::requestCartridgeChangeSkin(std::string_view id, std::string_view skin) {
    sendRequest(REQ_CARTRIDGE_CHANGE_SKIN, skinChoiceParams({std::string(id), std::string(skin)}));
}

void CartridgeTraffic::applyCards(std::vector<OwnedCard> cards) {
    UserData::instance().applyCards(std::move(cards));
}

void CartridgeTraffic::onCartridges(const TypedObject& params) {
    if (!Outcome::read(params).success)
        return publish(UPDATE_USER_CARTRIDGES, {.success = false});

    // Asked for before the gate, so the stats are fetched even when the card list is then refused.
    if (asksStatsRefresh(params))
        StatsTraffic::instance().requestUserStats();
    // Read first, so that a card list that fails to read leaves the wild cards that came with it untaken too.
    const CarriedWildCards carried = readCarriedWildCards(params);
    const std::optional<std::vector<OwnedCard>>& cards = carried.cardList();
    if (!hook::CARTRIDGES_ARRIVING.admits(hub(), carried))
        return;
    // A success may carry no list at all. The stored cards then stay as they are, and both events
    // below still go out.
    if (cards)
        UserData::instance().applyCards(*cards);
    publish(UPDATE_USER_CARTRIDGES, {.success = true});
    publish(hook::AFTER_USER_CARTRIDGES);
}

}  // namespace brannoc
