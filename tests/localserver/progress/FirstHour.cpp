/*
 * Simulates a newcomer's first battles on a server of its own by reporting them as finished
 * instead of fighting them. The constructor creates the player and passes the lessons, play
 * settles one duel, and playMany strings duels together at a given share of wins. After each
 * battle the clock moves on and the player's chests are looked after, with upgrades in between if
 * they are wanted. Server, clock and client are shared throughout, so each duel starts from the
 * medals, cards and chests that the earlier ones left.
 */
#include "localserver/progress/FirstHour.h"

#include <algorithm>
#include <cmath>

#include "battle/config/GameConfig.h"
#include "localserver/Feature.h"
#include "localserver/battle/Battles.h"
#include "localserver/battle/Settlement.h"
#include "localserver/player/Players.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "protocol/AnswerKeys.h"
#include "protocol/ChestStates.h"
#include "protocol/Chests.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"

namespace brannoc::localserver {
namespace {

constexpr char NAME[] = "Newcomer";
constexpr const char* LESSONS[] = {"tutorialBattle1", "tutorialBattle2", "tutorialBattle4"};

}  // namespace

FirstHour::FirstHour(bool upgrades) : _upgrades(upgrades) {
    _server = std::make_unique<Server>(
        ServerOptions{
            .dataFolder = _folder.path(), .packageFolder = defaultPackageFolder(), .seed = 1, .cheapPasswords = true},
        _clock);
    _server->command(concat("create ", NAME, " secret"));
    _player = std::make_unique<ScriptedClient>(*_server);
    _player->signIn(NAME);
    // Each lesson is won in turn. The first look after the chests can set one unlocking, and the
    // look a minute later can open it if it is done and start the next.
    for (const char* lesson : LESSONS) {
        BattleReport report{.tutorial = lesson};
        report.participants.push_back({.user = _player->user(), .outcome = Outcome::Win, .shots = 1});
        _server->transact([&] { _server->hooks().battleFinished(report); });
        lookAfterChests();
        _server->command("clock 1m");
        lookAfterChests();
    }
}

FirstHour::~FirstHour() = default;

FirstHour::Duel FirstHour::play(bool won, int minutes) {
    Players& players = _server->feature<Players>();
    const BattleSettings& settings = _server->feature<Battles>().settings();
    const UserId user = _player->user();
    BattleReport report{.mode = brannoc::GameMode::OneVsOne, .arena = players.arena(user)};
    // Refers into the report's list and is read again after the hooks have run, to see the chest.
    // Adding a participant after this line could leave the reference dangling.
    BattleParticipant& self = report.participants.emplace_back(
        BattleParticipant{.user = user, .outcome = won ? Outcome::Win : Outcome::Loss, .shots = 1});
    _server->transact([&] {
        const Prize prize = prizeFor(settings, self.outcome, report.arena);
        // A loss costs the smallest of three amounts, so medals cannot fall below 0. If it were 4
        // medals per arena with a cap of 10, a player with 7 medals in arena 3 would lose min(12,
        // 10, 7) = 7.
        const int lost =
            std::min({settings.lossMedalsPerArena * report.arena, settings.maxLossMedals, players.get(user).medals});
        players.grant(
            user,
            {{"coin", prize.coins}, {"xp", prize.xp}, {"medal", won ? settings.findMode("1v1")->winMedals : -lost}});
        _server->hooks().battleFinished(report);
    });
    // A win that brought no chest is taken as a sign that the slots were full; a loss never is.
    Duel duel{.chest = self.chest.has_value(), .slotsFull = won && !self.chest};
    _server->command(concat("clock ", minutes, "m"));
    lookAfterChests();
    if (_upgrades)
        upgradeWhatCan();
    _server->command("clock 1m");
    lookAfterChests();
    duel.level = level();
    duel.medals = players.get(user).medals;
    return duel;
}

std::vector<FirstHour::Duel> FirstHour::playMany(int duels, double winShare) {
    std::vector<Duel> record;
    int wins = 0;
    for (int each = 1; each <= duels; ++each) {
        // Spreads the wins evenly, keeping their number at the rounded share of the duels so far.
        // With a share of 0.5 the targets are 1, 1, 2, 2, so the duels go win, loss, win, loss.
        const bool won = wins < std::round(winShare * each);
        wins += won ? 1 : 0;
        record.push_back(play(won));
    }
    return record;
}

// The server reports only XP here, so the level is worked out with the same configuration that the
// server uses.
int FirstHour::level() {
    return _server->config()->progress().getLevelForXp(_player->call(REQ_USER_STATS).getInt(KEY_XP));
}

// Lists the cards of the given rarities, from this arena or a lower one, that the player does not
// hold yet.
std::vector<std::string> FirstHour::unseen(int arena, const std::vector<battle::Rarity>& rarities) {
    const Player& player = _server->feature<Players>().get(_player->user());
    std::vector<std::string> ids;
    for (const battle::CardDefinition& card : _server->config()->cards()) {
        if (card.arena <= arena && std::ranges::count(rarities, card.rarity) > 0 && !player.cards.contains(card.id))
            ids.push_back(card.id);
    }
    return ids;
}

// Opens finished chests first and then starts at most one. The list is fetched again in between,
// because opening changes which chests are left and whether one is still unlocking.
void FirstHour::lookAfterChests() {
    const auto chests = [&] { return _player->call(REQ_USER_CHESTS).getJson("data")["chests"]; };
    // Whatever has finished opens; the rest refuse.
    for (const Value& chest : chests().items())
        _player->call(REQ_CHEST_REWARD, {{KEY_CHEST_SLOT, chest["slot"].asInt()}});
    // One at a time, as the lobby offers it.
    const Value left = chests();
    const auto& items = left.items();
    if (std::ranges::any_of(
            items, [](const Value& chest) { return readChestState(chest["state"].asText()) == ChestState::Unlocking; }))
        return;
    for (const Value& chest : items) {
        if (readChestState(chest["state"].asText()) == ChestState::Received &&
            isLobbyChestSlot(chest["slot"].asInt())) {
            // The counter gives each start an id of its own for the whole run, and the return
            // keeps a second chest from being started.
            _player->call(REQ_PLAYER_INVENTORY, {{"action", "start"},
                                                 {"clientRequestId", concat("first_hour_", ++_requests)},
                                                 {"userChestId", chest["userChestId"].asInt()},
                                                 {KEY_CHEST_SLOT, chest["slot"].asInt()},
                                                 {"maxGems", 0}});
            return;
        }
    }
}

// Goes through all cards until a full pass upgrades nothing, since a card may take several
// upgrades. The |= still makes the call after an earlier success, so no card is skipped in a pass.
void FirstHour::upgradeWhatCan() {
    for (bool upgraded = true; upgraded;) {
        upgraded = false;
        for (const battle::CardDefinition& card : _server->config()->cards())
            upgraded |= _player->call(REQ_CARTRIDGE_UPGRADE, {{KEY_CARTRIDGE_ID, card.id}}).getBool(KEY_SUCCESS);
    }
}

}  // namespace brannoc::localserver
