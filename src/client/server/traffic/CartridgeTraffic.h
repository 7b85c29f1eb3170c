#pragma once

// The player's cards: the list, an upgrade and a skin chosen. The cards are in `UserData` before their event is raised,
// and an upgrade raises UPDATE_USER_CARTRIDGES for its new level before its own event.

#include "battle/config/Rarity.h"
#include "client/server/hub/Traffic.h"
#include "protocol/Outcome.h"

namespace brannoc {

struct CarriedWildCards;
struct OwnedCard;

struct CartridgesUpdate {
    /// The new cards are then in `UserData`.
    bool success = false;
};
inline constexpr EventType<CartridgesUpdate> UPDATE_USER_CARTRIDGES{"UPDATE_USER_CARTRIDGES"};

struct CartridgeUpgrade : Outcome {
    std::string id;
    int level = 0;
    int addedXP = 0;
};
inline constexpr EventType<CartridgeUpgrade> CARTRIDGE_UPGRADE{"CARTRIDGE_UPGRADE"};

struct SkinChange : Outcome {
    std::string id;
    std::string skin;
};
inline constexpr EventType<SkinChange> CARTRIDGE_CHANGE_SKIN{"CARTRIDGE_CHANGE_SKIN"};

namespace hook {
/// A successful card list, before it is stored, with the wild cards that come with it. A refused one changes nothing
/// and raises no event.
inline constexpr Gate<CarriedWildCards> CARTRIDGES_ARRIVING{"hook.cartridgesArriving"};
/// Once every listener of UPDATE_USER_CARTRIDGES has run, and only after a success.
inline constexpr EventType<> AFTER_USER_CARTRIDGES{"hook.afterUserCartridges"};
}  // namespace hook

class CartridgeTraffic final : public Traffic {
public:
    static CartridgeTraffic& instance();
    CartridgeTraffic();

    void requestUserCartridges();
    void requestCartridgeUpgrade(std::string_view id, battle::Rarity rarity);
    void requestCartridgeChangeSkin(std::string_view id, std::string_view skin);
    /// The list that another answer carries, once the wild cards have taken it; the answer's own event tells of it.
    void applyCards(std::vector<OwnedCard> cards);

private:
    void onCartridges(const TypedObject& params);
};

}  // namespace brannoc
