/*
 * Converts the card that names a player, and the whole profile built on it, to wire fields and
 * back. A profile is flat at its top: the player's and the clan's identity lie beside the medals
 * and the level, while the achievements and the showcase are nested objects. The showcase holds
 * the tank and the deck as two lists of the same card type, each written with one field that the
 * other lacks.
 */
#include "protocol/Profiles.h"

#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Friends.h"
#include "protocol/Leaderboards.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/ReadNested.h"
#include "protocol/Relationship.h"

namespace brannoc {
namespace {

ShowcaseCard readShowcaseCard(const TypedObject& card) {
    // One reader serves both lists, so a tank's part finds no index in what showcaseFields writes,
    // and a deck's card no part type. A missing level reads as 1.
    return {.cartridgeId = card.getString(KEY_CARTRIDGE_ID),
            .level = card.getInt(KEY_LEVEL, 1),
            .skin = card.getString(KEY_SELECTED_SKIN),
            .partType = card.getString(KEY_PART_TYPE),
            .index = card.getInt(KEY_INDEX)};
}

TypedObject showcaseCardFields(const ShowcaseCard& card) {
    return {{KEY_CARTRIDGE_ID, card.cartridgeId}, {KEY_LEVEL, card.level}, {KEY_SELECTED_SKIN, card.skin}};
}

// Adds to the shared card fields what each list needs: the part's type for the tank, the position
// for the deck. The other of the two is not sent, even if the record has it set.
TypedObject showcaseFields(const ProfileRecord& profile) {
    TypedArray tank;
    for (const ShowcaseCard& part : profile.tank)
        tank.push_back(showcaseCardFields(part).put(KEY_PART_TYPE, part.partType));
    TypedArray deck;
    for (const ShowcaseCard& card : profile.deck)
        deck.push_back(showcaseCardFields(card).put(KEY_INDEX, card.index));
    return {{KEY_TANK, tank}, {KEY_DECK, deck}};
}

}  // namespace

PlayerCard readPlayerCard(const TypedObject& fields) {
    // The clan's id is the test, since the clan's fields lie among the player's own and there is
    // no nested object to look for.
    return {.userId = fields.getInt(KEY_DB_USER_ID),
            .username = fields.getString(KEY_DB_USERNAME),
            .playerTag = fields.getString(KEY_PLAYER_TAG),
            .clan = fields.has(KEY_CLAN_ID) ? std::optional(readClan(fields)) : std::nullopt};
}

TypedObject playerCardFields(const PlayerCard& card) {
    TypedObject fields{
        {KEY_DB_USER_ID, card.userId}, {KEY_DB_USERNAME, card.username}, {KEY_PLAYER_TAG, card.playerTag}};
    // Merging keeps the clan's fields flat beside the player's, which is where readPlayerCard
    // looks for them.
    return card.clan ? fields.merge(clanFields(*card.clan, ClanDepth::Identity)) : fields;
}

ProfileRecord readProfileRecord(const TypedObject& profile) {
    const TypedObject& showcase = profile.getObject(KEY_SHOWCASE);
    // The card is read from the profile itself, not from a nested object. KEY_INDEX means the rank
    // here, but a card's place in the deck inside the showcase; the nesting keeps the two apart.
    return {.card = readPlayerCard(profile),
            .relationship = fromWireName<Relationship>(profile.getString(KEY_RELATIONSHIP)),
            .medals = profile.getInt(KEY_MEDAL),
            .level = profile.getInt(KEY_LEVEL, 1),
            .arena = profile.getInt(KEY_ARENA, 1),
            .battlesWon = profile.getInt(KEY_BATTLES_WON),
            .rank = profile.getInt(KEY_INDEX),
            .achievements = readProfileAchievements(profile.getObject(KEY_ACHIEVEMENTS)),
            .tank = readList(showcase, KEY_TANK, readShowcaseCard),
            .deck = readList(showcase, KEY_DECK, readShowcaseCard),
            .league = profile.optString(KEY_LEADERBOARD_LEAGUE),
            .online = profile.optBool(KEY_ONLINE),
            .inBattle = profile.optBool(KEY_IN_BATTLE),
            .canInviteToClan = profile.optBool(KEY_CAN_INVITE_TO_CLAN),
            .totalDonations = profile.optInt(KEY_TOTAL_DONATIONS)};
}

// What the other features add comes last, in the order in which the server has always gathered it.
TypedObject profileRecordFields(const ProfileRecord& profile) {
    TypedObject fields = playerCardFields(profile.card);
    // A relationship that was read under an unknown name is nothing here, so it is left out
    // instead of being sent on.
    if (profile.relationship)
        fields.put(KEY_RELATIONSHIP, wireName(*profile.relationship));
    return fields.put(KEY_MEDAL, profile.medals)
        .put(KEY_LEVEL, profile.level)
        .put(KEY_ARENA, profile.arena)
        .put(KEY_BATTLES_WON, profile.battlesWon)
        .put(KEY_INDEX, profile.rank)
        .put(KEY_ACHIEVEMENTS, profileAchievementsFields(profile.achievements))
        .put(KEY_SHOWCASE, showcaseFields(profile))
        .putIf(KEY_LEADERBOARD_LEAGUE, profile.league)
        .putIf(KEY_ONLINE, profile.online)
        .putIf(KEY_IN_BATTLE, profile.inBattle)
        .putIf(KEY_CAN_INVITE_TO_CLAN, profile.canInviteToClan)
        .putIf(KEY_TOTAL_DONATIONS, profile.totalDonations);
}

TypedObject profileAnswerDocument(const ProfileRecord& profile) {
    return {{KEY_PROFILE, profileRecordFields(profile)}};
}

std::optional<ProfileRecord> readProfileAnswer(const TypedObject& answer) {
    // Without this check, an answer that holds no profile could pass for a player with default
    // values, at level 1 and arena 1.
    return answer[KEY_PROFILE].isObject() ? std::optional(readProfileRecord(answer.getObject(KEY_PROFILE)))
                                          : std::nullopt;
}

}  // namespace brannoc
