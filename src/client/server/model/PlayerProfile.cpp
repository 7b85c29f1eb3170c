/*
 * Flattens a profile record into the values that a view shows, replacing absent optionals with
 * plain defaults. The cards of the deck and the parts of the tank both become PartChoice through
 * choiceOf, so an empty skin turns into "default" in either. Tags are normalized when stored and
 * again when compared, which isOf relies on.
 */
#include "client/server/model/PlayerProfile.h"

#include "client/server/model/PlayerTags.h"
#include "protocol/Profiles.h"

#include <algorithm>

namespace brannoc {
namespace {

battle::PartChoice choiceOf(const ShowcaseCard& card) {
    return {card.cartridgeId, card.level, card.skin.empty() ? "default" : card.skin};
}

// The first part that matches wins, by its type or by the start of its id, so "cannon" also finds
// a part whose id begins with it. Without a match the choice has level 0.
battle::PartChoice findPart(const std::vector<ShowcaseCard>& parts, std::string_view type) {
    for (const ShowcaseCard& part : parts) {
        if (part.partType == type || part.cartridgeId.starts_with(type))
            return choiceOf(part);
    }
    return {.level = 0};
}

// Takes the cards by value because it sorts them. Indices 2, 0, 1 come out as 0, 1, 2, and equal
// indices keep their given order. Cards without an id are dropped after sorting, so a position in
// the deck may differ from the card's index.
std::vector<battle::PartChoice> deckOf(std::vector<ShowcaseCard> cards) {
    std::ranges::stable_sort(cards, {}, &ShowcaseCard::index);
    std::vector<battle::PartChoice> deck;
    for (const ShowcaseCard& card : cards) {
        if (!card.cartridgeId.empty())
            deck.push_back(choiceOf(card));
    }
    return deck;
}

}  // namespace

PlayerProfile PlayerProfile::of(const ProfileRecord& record) {
    const std::optional<Clan>& clan = record.card.clan;
    PlayerProfile profile{.userId = record.card.userId,
                          .playerTag = normalizeTag(record.card.playerTag),
                          .username = record.card.username,
                          .relationship = record.relationship.value_or(Relationship::None),
                          .canInviteToClan = record.canInviteToClan.value_or(false),
                          .clanName = clan ? clan->name : "",
                          .clanTag = clan ? clan->tag : "",
                          .clanBadgeId = clan ? clan->badgeId : "default",
                          .league = record.league,
                          .inBattle = record.inBattle.value_or(false),
                          .online = record.online.value_or(false),
                          .medals = record.medals,
                          .level = record.level,
                          .battlesWon = record.battlesWon,
                          .totalDonations = record.totalDonations.value_or(0),
                          .arena = record.arena,
                          .rank = record.rank,
                          .achievements = record.achievements,
                          .deck = deckOf(record.deck)};
    // With no parts the tank keeps its initial value; otherwise its places are filled in the order
    // base, cannon, hero.
    if (!record.tank.empty())
        profile.tank = {findPart(record.tank, "base"), findPart(record.tank, "cannon"), findPart(record.tank, "hero")};
    return profile;
}

// Either the id or the tag is enough. An unset id or an empty tag never matches, so two players
// that both lack them are not taken for the same one.
bool PlayerProfile::isOf(int otherId, std::string_view otherTag) const {
    return (userId > 0 && otherId == userId) || (!playerTag.empty() && normalizeTag(otherTag) == playerTag);
}

}  // namespace brannoc
