#include "client/server/model/PlayerProfile.h"

#include "client/server/model/ClanRecords.h"
#include "protocol/Account.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Friends.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/Progress.h"

#include <algorithm>

namespace brannoc {
namespace {

battle::PartChoice readCard(const Value& card) {
    const std::string skin = card[KEY_SELECTED_SKIN].asText();
    return {card[KEY_CARTRIDGE_ID].asText(), card[KEY_LEVEL].intOr(1), skin.empty() ? "default" : skin};
}

battle::PartChoice findPart(const Value& parts, std::string_view type) {
    for (const Value& part : parts.items()) {
        if (part[KEY_PART_TYPE].asText() == type || part[KEY_CARTRIDGE_ID].asText().starts_with(type))
            return readCard(part);
    }
    return {.level = 0};
}

std::vector<battle::PartChoice> readDeck(std::vector<Value> cards) {
    std::ranges::stable_sort(cards, {}, [](const Value& card) { return card[KEY_INDEX].asInt(); });
    std::vector<battle::PartChoice> deck;
    for (const Value& card : cards) {
        if (card[KEY_CARTRIDGE_ID].asBool())
            deck.push_back(readCard(card));
    }
    return deck;
}

}  // namespace

PlayerProfile PlayerProfile::read(const Value& profile) {
    const Value& showcase = profile[KEY_SHOWCASE];
    PlayerProfile result{.userId = profile[KEY_DB_USER_ID].asInt(),
                         .playerTag = normalizeTag(profile[KEY_PLAYER_TAG].asText()),
                         .username = profile[KEY_DB_USERNAME].asText(),
                         .relationship = profile[KEY_RELATIONSHIP].asText(),
                         .canInviteToClan = profile[KEY_CAN_INVITE_TO_CLAN].asBool(),
                         .clanName = profile[KEY_CLAN_NAME].asText(),
                         .clanTag = profile[KEY_CLAN_TAG].asText(),
                         .clanBadgeId = profile[KEY_CLAN_BADGE_ID].textOr("default"),
                         .league = profile[KEY_LEADERBOARD_LEAGUE].hasValue()
                                       ? std::optional(profile[KEY_LEADERBOARD_LEAGUE].asText())
                                       : std::nullopt,
                         .inBattle = profile[KEY_IN_BATTLE].asBool(),
                         .online = profile[KEY_ONLINE].asBool(),
                         .medals = profile[KEY_MEDAL].asInt(),
                         .level = profile[KEY_LEVEL].intOr(1),
                         .battlesWon = profile[KEY_BATTLES_WON].asInt(),
                         .totalDonations = profile[KEY_TOTAL_DONATIONS].asInt(),
                         .arena = profile[KEY_ARENA].intOr(1),
                         .rank = profile[KEY_INDEX].asInt(),
                         .achievements = readProfileAchievements(profile[KEY_ACHIEVEMENTS]),
                         .deck = readDeck(showcase[KEY_DECK].items())};
    if (const Value& parts = showcase[KEY_TANK]; !parts.items().empty())
        result.tank = {findPart(parts, "base"), findPart(parts, "cannon"), findPart(parts, "hero")};
    return result;
}

bool PlayerProfile::isOf(int otherId, std::string_view otherTag) const {
    return (userId > 0 && otherId == userId) || (!playerTag.empty() && normalizeTag(otherTag) == playerTag);
}

}  // namespace brannoc
