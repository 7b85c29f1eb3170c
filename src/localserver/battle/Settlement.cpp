/*
 * Settles a finished battle in two steps: settleBattle pays the people who took part and builds
 * the report, and resultActions turns that report into the document for the clients. Bots are
 * reported but not paid. Amounts go into a participant's entry before it joins the report, so both
 * steps tell the same numbers. Both read health from the match's field, which must still hold the
 * tanks.
 */
#include "localserver/battle/Settlement.h"

#include <algorithm>

#include "localserver/battle/BattleSettings.h"
#include "localserver/battle/Match.h"
#include "localserver/player/Players.h"
#include "platform/core/Numbers.h"
#include "protocol/Battle.h"
#include "protocol/BattleRewards.h"
#include "protocol/PlayerStats.h"

namespace brannoc::localserver {
namespace {

// Rounded up, so a tank with 0.2 health left counts as 1, not 0.
int healthOf(Match& match, UserId user) {
    return ceilToInt(match.field().tank(user).health());
}

// Surrender overrides the verdict: whoever gave up loses even if the team goes on to win.
Outcome outcomeOf(const Fighter& fighter, const Verdict& verdict) {
    return fighter.departure == Departure::Surrendered ? Outcome::Loss : verdict.outcomeOf(fighter.team);
}

/// Whoever never saw the battle, having gone before it reached them or having never come, neither wins nor loses it.
bool tookNoPart(const Fighter& fighter) {
    return fighter.departure == Departure::Withdrawn || (!fighter.seat.isBot() && !fighter.hasEntered);
}

/// Whoever has fired a shot and stayed to the end.
void settlePrize(Players& players, Match& match, BattleParticipant& participant) {
    // This return skips coins and experience only; settleBattle settles the medals separately.
    if (!match.plan().stakes.coins || participant.surrendered || participant.shots == 0)
        return;
    const Prize prize = prizeFor(match.settings(), participant.outcome, players.arena(participant.user));
    participant.coins = prize.coins;
    participant.xp = prize.xp;
    players.grant(participant.user, {{"coin", prize.coins}, {"xp", prize.xp}});
}

}  // namespace

// A draw pays the same as a loss, and only a win's coins grow with the arena: 100 for a win plus
// 10 per arena make 130 in arena 3.
Prize prizeFor(const BattleSettings& settings, Outcome outcome, int arena) {
    if (outcome == Outcome::Win)
        return {.coins = settings.winCoins + settings.winCoinsPerArena * arena, .xp = settings.winXp};
    return {.coins = settings.otherCoins, .xp = settings.otherXp};
}

int settleMedals(Players& players, Match& match, Fighter& fighter, Outcome outcome) {
    // The recorded number is returned whatever outcome a later call passes, so a fighter's medals
    // move once.
    if (fighter.medals)
        return *fighter.medals;
    const Stakes& stakes = match.plan().stakes;
    const BattleSettings& settings = match.settings();
    // The cap applies before the share: at 6 medals per arena, arena 5 gives 30, a cap of 24 cuts
    // that to 24, and a share of 0.5 takes 12. Whoever owns just 7 loses 7, so the loss cannot
    // push the total below zero.
    const int duelLoss = std::min(settings.lossMedalsPerArena * players.arena(fighter.id()), settings.maxLossMedals);
    const int loss = std::min(roundToInt(duelLoss * stakes.lossShare), players.get(fighter.id()).medals);

    const int medals = outcome == Outcome::Win ? stakes.winMedals : outcome == Outcome::Loss ? -loss : 0;
    players.grant(fighter.id(), {{"medal", medals}});
    fighter.medals = medals;
    return medals;
}

BattleReport settleBattle(Players& players, Match& match, const Verdict& verdict) {
    const BattlePlan& plan = match.plan();
    BattleReport report{.battleId = match.id(),
                        .mode = plan.mode,
                        .tutorial = plan.tutorial,
                        .friendly = plan.friendly,
                        .arena = plan.arena,
                        .turns = match.phase.turn,
                        .context = plan.context};
    for (Fighter& fighter : match.fighters()) {
        if (tookNoPart(fighter))
            continue;
        BattleParticipant participant{.user = fighter.id(),
                                      .name = fighter.seat.name,
                                      .team = fighter.team,
                                      .outcome = outcomeOf(fighter, verdict),
                                      .surrendered = fighter.departure == Departure::Surrendered,
                                      .score = roundToInt(fighter.damage),
                                      .damage = roundToInt(fighter.damage),
                                      .kills = fighter.kills,
                                      .shots = fighter.shots};
        if (!participant.isBot()) {
            settlePrize(players, match, participant);
            participant.medals = settleMedals(players, match, fighter, participant.outcome);
        }
        report.participants.push_back(std::move(participant));
    }
    // As the result screen chooses it.
    const auto best = std::ranges::max_element(report.participants, {}, [&](const BattleParticipant& participant) {
        // Health counts beside damage, so 250 damage with 80 health left beats 300 damage with
        // none. Bots and losers compete too, and the first in the list wins a tie.
        return participant.score + healthOf(match, participant.user);
    });
    if (best != report.participants.end())
        best->mvp = true;
    return report;
}

TypedObject resultActions(Match& match, const BattleReport& report) {
    BattleRewards rewards;
    for (const BattleParticipant& participant : report.participants) {
        rewards.gains.push_back({.playerID = participant.user,
                                 .score = participant.score,
                                 .hp = healthOf(match, participant.user),
                                 .coins = participant.coins,
                                 .medals = participant.medals});
        // settleBattle sets neither chests nor the report's actions, so whatever adds them must do
        // so before this call.
        if (participant.chest)
            rewards.chests.push_back(*participant.chest);
    }
    return battleRewardsDocument(rewards).merge(report.actions);
}

}  // namespace brannoc::localserver
