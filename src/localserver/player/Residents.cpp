/*
 * Creates the server's own accounts when none are stored, gives each a made-up career, and on
 * later starts reads their ids back from the table. All of this happens in `settle`, on the
 * `started` hook, so the list is empty until then. The ids must stay in ascending order, because
 * `contains` does a binary search.
 */
#include "localserver/player/Residents.h"

#include <algorithm>

#include "battle/config/GameConfig.h"
#include "localserver/accounts/Accounts.h"
#include "localserver/player/Players.h"
#include "platform/core/Numbers.h"

namespace brannoc::localserver {
namespace {

using battle::CardKind;

constexpr std::uint64_t SEED = 1;  // the same neighbours on every server
constexpr int MEDALS_PER_BATTLE = 6;
constexpr int XP_PER_MEDAL = 6;

}  // namespace

Residents::Residents(Server& server) : Feature(server) {
    db().define("CREATE TABLE IF NOT EXISTS residents (user INTEGER PRIMARY KEY)");
    on(hooks().started, &Residents::settle);
    command("residents", "Lists the players whom the server plays.", [this](const Arguments&) {
        std::string list;
        for (const UserId user : _residents)
            list += concat(user, " ", feature<Accounts>().get(user).tag, " ", feature<Accounts>().get(user).name, "\n");
        return list;
    });
}

bool Residents::contains(UserId user) const {
    return std::ranges::binary_search(_residents, user);
}

void Residents::settle() {
    for (const Row& row : db().query("SELECT user FROM residents ORDER BY user"))
        _residents.push_back(row.integer(0));
    if (!_residents.empty())
        return;

    const StringArray names = data("residents")["names"].asTexts();
    // One generator serves all the residents in turn, so an extra draw anywhere in `giveCareer`
    // alters everyone who comes after.
    Random dice(SEED);
    for (const std::string& name : names) {
        const UserId user = feature<Accounts>().create({.name = name, .resident = true, .tutorialFinished = true}).id;
        _residents.push_back(user);
        db().run("INSERT INTO residents VALUES (?)", user);
        // The new id is already in the list, so with 50 names the standing runs from 0.02 to
        // exactly 1.
        giveCareer(user, static_cast<double>(_residents.size()) / static_cast<double>(names.size()), dice);
    }
}

// Medals come first, and XP, battles and arena follow from them. A standing of 0.5 gives a quarter
// of the last arena's medals.
void Residents::giveCareer(UserId user, double standing, Random& dice) {
    Players& players = feature<Players>();
    Player& player = players.edit(user);
    // Squared, so that most of them are within a newcomer's reach.
    player.medals = roundToInt(standing * standing * config().progress().arenaMedals.back());
    player.mostMedals = player.medals + dice.integer(0, player.medals / 10);
    player.xp = player.medals * XP_PER_MEDAL + dice.integer(50, 400);
    player.battles = player.medals / MEDALS_PER_BATTLE + dice.integer(5, 30);
    player.wins = roundToInt(player.battles * dice.between(0.45, 0.62));

    const int arena = players.arena(user);
    // A resident in arena 3 holds cards of levels 2 to 4, unless the top level is lower.
    const int topLevel = std::min(arena + 1, config().upgrades().maxCartridgeLevel());
    std::map<CardKind, StringArray> owned;
    for (const battle::CardDefinition& card : config().cards()) {
        if (card.arena > arena || !card.isCollectible())
            continue;
        player.cards[card.id].level = dice.integer(std::max(1, topLevel - 2), topLevel);
        owned[card.kind].push_back(card.id);
    }

    StringArray& weapons = owned[CardKind::Weapon];
    // Shuffling before the cut makes the six a random choice without repeats. The config must
    // offer at least six weapons at every arena, since `resize` would fill a shorter list with
    // empty ids.
    dice.shuffle(weapons);
    weapons.resize(DECK_SIZE);
    player.decks.front() = weapons;
    // Where no hero is within reach yet, the one from the starter tank stays.
    const std::string hero = owned[CardKind::Hero].empty() ? player.tank.back() : dice.pick(owned[CardKind::Hero]);
    player.tank = {dice.pick(owned[CardKind::Base]), dice.pick(owned[CardKind::Cannon]), hero};
}

}  // namespace brannoc::localserver
