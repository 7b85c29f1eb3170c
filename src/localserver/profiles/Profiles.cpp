/*
 * Builds the profile answer from accounts, player progress and whatever other features add through
 * the three hooks. A request is resolved to a user, who is placed in a freshly sorted ranking; the
 * record then passes through the honouring hook, the showcase and the filling hook, in that order,
 * before it is turned into a document. Nothing is cached here.
 */
#include "localserver/profiles/Profiles.h"

#include <algorithm>

#include "localserver/accounts/Accounts.h"
#include "localserver/player/Players.h"
#include "protocol/Friends.h"
#include "protocol/PlayerTarget.h"
#include "protocol/Relationship.h"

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
    // The sort is stable, so players with equal medals keep the order in which the accounts were
    // listed.
    std::ranges::stable_sort(users, std::greater(), [&players](UserId user) { return players.get(user).medals; });
    return users;
}

TypedObject Profiles::answerProfile(const Request& request) {
    const std::optional<PlayerTarget> target = readPlayerTarget(request.params);
    // Without a target in the request, players get their own profile.
    const UserId user = target ? feature<Accounts>().target(target->userId, target->tag) : request.user;
    Players& players = feature<Players>();
    const std::vector<UserId> ranked = ranking();
    const auto place = std::ranges::find(ranked, user);
    // The rank counts from 1, so the first in the list gets 0 + 1. Banned users are not in the
    // list and get rank 0.
    ProfileRecord profile{.card = card(user),
                          .relationship = user == request.user ? Relationship::Self : Relationship::None,
                          .medals = players.get(user).medals,
                          .level = players.level(user),
                          .arena = players.arena(user),
                          .battlesWon = players.get(user).wins,
                          .rank = place == ranked.end() ? 0 : static_cast<int>(place - ranked.begin()) + 1};
    honouring(user, profile.achievements);
    showcase(user, profile);
    // This hook runs last, so its listeners find the tank, the deck and the achievements already
    // filled in.
    filling(request.user, user, profile);
    return profileAnswerDocument(profile);
}

void Profiles::showcase(UserId user, ProfileRecord& profile) {
    const Player& player = feature<Players>().get(user);
    const auto describe = [&player](const std::string& id) {
        const OwnedCard card = player.card(id);
        return ShowcaseCard{.cartridgeId = id, .level = card.level, .skin = card.skin};
    };
    for (const char* const type : {"base", "cannon", "hero"}) {
        // The current size of the list picks the part: 0 for the base, 1 for the cannon, 2 for the
        // hero. This needs an empty profile.tank at the start, and player.tank in that same order.
        ShowcaseCard& part = profile.tank.emplace_back(describe(player.tank.at(profile.tank.size())));
        part.partType = type;
    }
    for (const std::string& id : player.deck()) {
        ShowcaseCard& card = profile.deck.emplace_back(describe(id));
        card.index = static_cast<int>(profile.deck.size()) - 1;
    }
}

}  // namespace brannoc::localserver
