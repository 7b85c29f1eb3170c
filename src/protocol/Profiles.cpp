#include "protocol/Profiles.h"

#include "platform/net/TypedObject.h"
#include "protocol/Account.h"

namespace brannoc {

TypedObject playerCardFields(const PlayerCard& card) {
    TypedObject fields{
        {KEY_DB_USER_ID, card.userId}, {KEY_DB_USERNAME, card.username}, {KEY_PLAYER_TAG, card.playerTag}};
    return card.clan ? fields.merge(clanFields(*card.clan, ClanDepth::Identity)) : fields;
}

}  // namespace brannoc
