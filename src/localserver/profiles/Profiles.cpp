#include "localserver/profiles/Profiles.h"

#include <algorithm>

#include "localserver/accounts/Accounts.h"
#include "localserver/player/Players.h"
#include "protocol/Common.h"
#include "protocol/Friends.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/ProfileAchievements.h"

namespace brannoc::localserver {

Profiles::Profiles(Server& server) : Feature(server) {
    answer(REQ_USER_PROFILE, CMD_USER_PROFILE, &Profiles::answerProfile);
}

PlayerCard Profiles::card(UserId user) {
    const Account& account = feature<Accounts>().get(user);
    PlayerCard card{.userId = account.id, .username = account.name, .playerTag = account.tag};
    describing(user, card);
    return card;
}

std::vector<UserId> Profiles::ranking() {
    std::vector<UserId> users = feature<Accounts>().all();
    std::erase_if(users, [this](UserId user) { return feature<Accounts>().isBanned(user); });
    Players& players = feature<Players>();
    std::ranges::stable_sort(users, std::greater(), [&players](UserId user) { return players.get(user).medals; });
    return users;
}

TypedObject Profiles::answerProfile(const Request& request) {
    const bool namesTarget = request.params.has(KEY_TARGET_USER_ID) || request.params.has(KEY_TARGET_PLAYER_TAG);
    const UserId user = namesTarget ? feature<Accounts>().targetOf(request.params) : request.user;
    TypedObject profile = playerCardFields(card(user));

    Players& players = feature<Players>();
    const std::vector<UserId> ranked = ranking();
    const auto place = std::ranges::find(ranked, user);
    TypedObject achievements;
    honouring(user, achievements);
    profile.merge({{KEY_RELATIONSHIP, user == request.user ? RELATIONSHIP_SELF : RELATIONSHIP_NONE},
                   {KEY_MEDAL, players.get(user).medals},
                   {KEY_LEVEL, players.level(user)},
                   {KEY_ARENA, players.arena(user)},
                   {KEY_BATTLES_WON, players.get(user).wins},
                   {KEY_INDEX, place == ranked.end() ? 0 : static_cast<int>(place - ranked.begin()) + 1},
                   {KEY_ACHIEVEMENTS, achievements},
                   {KEY_SHOWCASE, showcase(user)}});
    filling(request.user, user, profile);
    return {{KEY_PROFILE, profile}};
}

TypedObject Profiles::showcase(UserId user) {
    const Player& player = feature<Players>().get(user);
    const auto describe = [&player](const std::string& id) {
        const OwnedCard card = player.card(id);
        return TypedObject{{KEY_CARTRIDGE_ID, id}, {KEY_LEVEL, card.level}, {KEY_SELECTED_SKIN, card.skin}};
    };
    TypedArray tank;
    for (const char* const type : {"base", "cannon", "hero"})
        tank.push_back(describe(player.tank.at(tank.size())).put(KEY_PART_TYPE, type));
    TypedArray deck;
    for (const std::string& id : player.deck())
        deck.push_back(describe(id).put(KEY_INDEX, static_cast<int>(deck.size())));
    return {{KEY_TANK, tank}, {KEY_DECK, deck}};
}

}  // namespace brannoc::localserver
