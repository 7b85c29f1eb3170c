/*
 * Runs the recurring challenge: entries, results, chests and the news of its phases. A run is a
 * database row that is entered here, played through ChallengeQueue and updated when a battle's
 * report names it; each win also leaves a reward row, whose chest is opened when it is claimed.
 * Whether a run is active is never stored but follows from its losses and the clock. Requests are
 * checked against the switches, the schedule and the player before anything changes.
 */
#include "localserver/challenge/Challenges.h"

#include "localserver/accounts/Accounts.h"
#include "localserver/battle/Battles.h"
#include "localserver/battle/Match.h"
#include "localserver/challenge/ChallengeBanner.h"
#include "localserver/chests/ChestLoot.h"
#include "localserver/player/Players.h"
#include "platform/core/Json.h"
#include "protocol/Challenge.h"
#include "protocol/FeatureEnvelope.h"
#include "protocol/Presentation.h"
#include "protocol/Rewards.h"
#include "protocol/WildCards.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

constexpr char SWITCHES[] = "all";
/// The key of the run in an entry's receipt, as stored receipts hold it.
constexpr char RECEIPT_RUN[] = "runId";
constexpr Millis PHASE_CHECK_INTERVAL = 10 * SECOND_MS;

// A reward's contents are NULL until it is claimed.
constexpr char TABLES[] = R"(
    CREATE TABLE IF NOT EXISTS challenge_runs (id INTEGER PRIMARY KEY, user INTEGER, occurrence INTEGER,
        attempt INTEGER, wins INTEGER DEFAULT 0, losses INTEGER DEFAULT 0, changed_at INTEGER);
    CREATE INDEX IF NOT EXISTS challenge_runs_by_user ON challenge_runs (user, occurrence);
    CREATE TABLE IF NOT EXISTS challenge_rewards (id INTEGER PRIMARY KEY, user INTEGER, win INTEGER, chest INTEGER,
        doubled INTEGER, contents TEXT);
    CREATE INDEX IF NOT EXISTS challenge_rewards_by_user ON challenge_rewards (user);
)";

// Columns are read by position, so the rows must come from a SELECT * and the table's columns must
// keep their order.
std::vector<StoredRun> readRuns(const std::vector<Row>& rows) {
    std::vector<StoredRun> runs;
    for (const Row& row : rows) {
        runs.push_back({row.int64(0), row.integer(1), row.integer(2), row.integer(3), row.integer(4), row.integer(5),
                        row.int64(6)});
    }
    return runs;
}

}  // namespace

TypedObject Challenges::answerWith(const Value& data) {
    return featureEnvelopeFields({.success = true, .data = data});
}

Challenges::Challenges(Server& server) : Feature(server), _players(feature<Players>()) {
    db().define(TABLES);
    answer(REQ_CHALLENGE_SUMMARY, CMD_CHALLENGE_SUMMARY, [this](const Request& request) {
        return answerWith(challengeSummaryDocument(summary(request.session, request.user)));
    }).echo(featureRequestEcho());
    answer(REQ_CHALLENGE_STATE, CMD_CHALLENGE_STATE, &Challenges::state).echo(featureRequestEcho());
    answer(REQ_CHALLENGE_ENTER, CMD_CHALLENGE_ENTER, &Challenges::enter).echo(featureRequestEcho());
    answer(REQ_CHALLENGE_REWARDS, CMD_CHALLENGE_REWARDS, &Challenges::rewards).echo(featureRequestEcho());
    answer(REQ_CHALLENGE_CLAIM, CMD_CHALLENGE_CLAIM, &Challenges::claim).echo(featureRequestEcho());

    on(hooks().battleFinished, &Challenges::onBattleFinished);
    on(hooks().signedOut, [this](UserId user) { _watchers.erase(user); });
    // Moving the clock makes the times that clients hold stale even within the same phase, so
    // everyone is told regardless.
    on(hooks().clockAdvanced, [this] { announce(true); });
    every(PHASE_CHECK_INTERVAL, [this] { announce(false); });

    command("challenge [enabled=on|off] [entry=on|off] [matchmaking=on|off]", "Pauses the challenge, or a part of it.",
            &Challenges::setSwitches);
    command("challenge-until hot|results|final|next", "How far `clock` must move to reach that part of the challenge.",
            &Challenges::timeUntil);
    command("challenge-run USER [wins=N] [losses=N]",
            "Adds results to a player's active run, and shows the latest run.", &Challenges::addResults);
}

// State

ChallengeSummary Challenges::summary(const Session& session, UserId user) {
    // Whoever asks for a summary is told of changes from then on, until signing out. When
    // announce() comes through here the user is already among the watchers, so the insertion
    // changes nothing under its loop.
    _watchers.insert(user);
    const Switches& switches = _switches.get(SWITCHES);
    if (!switches.enabled)
        return {.enabled = false, .serverTime = now()};

    const ChallengeOccurrence current = occurrence();
    // The names take turns by occurrence: with 4 names, occurrence 4 takes the first in the list
    // and occurrence 5 the second.
    const Value& names = data("challenge")[PRESENTATION_NAMES];
    Presentation presentation =
        readPresentation(Value::object({{PRESENTATION_NAMES, names[current.id % names.size()]}}));
    presentation.defaultLanguage = "en";
    const std::optional<Millis> hot = current.hotHourFrom(now());
    return {
        .enabled = true,
        .serverTime = now(),
        .occurrenceId = current.id,
        .startsAt = current.startsAt,
        .endsAt = current.endsAt,
        .resultsEndsAt = current.nextStartsAt,
        .nextStartsAt = current.nextStartsAt,
        .finalized = now() >= current.finalAt,
        .rules = rules(),
        .entryEnabled = switches.entry,
        .matchmakingEnabled = switches.matchmaking,
        .presentation = std::move(presentation),
        .banner = feature<ChallengeBanner>().manifest(session),
        .announcedHotHour = hot ? std::optional(HotHour{*hot, *hot + ChallengeOccurrence::HOT_DURATION}) : std::nullopt,
        .participation = participation(user)};
}

TypedObject Challenges::state(const Request& request) {
    ChallengeState state{summary(request.session, request.user)};
    for (const StoredRun& each : runsOf(request.user))
        state.runs.push_back(describe(each));
    state.matchUnresolved = isFighting(request.user);
    return answerWith(challengeStateDocument(state));
}

void Challenges::announce(bool always) {
    const ChallengeOccurrence current = occurrence();
    const std::pair phase{current.id, now() >= current.finalAt};
    // The phase is exchanged before `always` is looked at, so a forced announcement stores it as
    // well. Otherwise the next timed check would announce the same phase again.
    if (std::exchange(_announcedPhase, phase) == phase && !always)
        return;
    for (const UserId user : _watchers) {
        if (const Session* session = sessions().of(user))
            send(user, CMD_CHALLENGE_CHANGED, answerWith(challengeSummaryDocument(summary(*session, user))));
    }
}

// Runs

TypedObject Challenges::enter(const Request& request) {
    const ChallengeRequest asked = readChallengeRequest(request.params);
    // Payment and new run both belong to the step that the receipt covers. The receipt holds only
    // the run's id, and the run is read afresh below, so the answer shows its present wins and
    // losses.
    const TypedObject entered = once(request, asked.requestId, challengeEntryIdentity(), [&] {
        return TypedObject{{RECEIPT_RUN, startRun(request.user, asked.occurrenceId)}};
    });
    return answerWith(challengeEntryDocument({.run = describe(run(entered.getLong(RECEIPT_RUN))),
                                              .participation = participation(request.user),
                                              .serverTime = now(),
                                              .balances = balances(request.user)}));
}

// The conditions shared by entering and by queueing. The one about fighting keeps a player from
// starting anything while a challenge battle, whose result may still change the run, is going on.
void Challenges::requireOpen(UserId user, std::int64_t occurrenceId) {
    require(_switches.get(SWITCHES).enabled, ChallengeRefusal::Disabled);
    require(occurrenceId == occurrence().id, ChallengeRefusal::EventChanged);
    // The number alone does not tell that play is open. An occurrence stays current after its end
    // until the next one starts, and the first is current even before it has begun.
    require(now() >= occurrence().startsAt && now() < occurrence().endsAt, ChallengeRefusal::Closed);
    require(_players.level(user) >= rules().minimumLevel, ChallengeRefusal::LevelRequired);
    require(!isFighting(user), ChallengeRefusal::MatchUnresolved);
}

std::int64_t Challenges::startRun(UserId user, std::int64_t occurrenceId) {
    requireOpen(user, occurrenceId);
    require(_switches.get(SWITCHES).entry, ChallengeRefusal::EntryPaused);
    // With a cutoff of 30 minutes and an end at 20:00, entry is refused from 19:30 on, though runs
    // already entered may be played until the end.
    require(now() < occurrence().endsAt - rules().entryCutoffMinutes * MINUTE_MS, ChallengeRefusal::EntryClosed);
    require(!activeRun(user), ChallengeRefusal::RunInProgress);
    const std::size_t attempts = runsOf(user).size();
    // The first run of an occurrence is free and each later one costs gems. All refusals come
    // before the gems are spent, so a refused entry costs nothing.
    if (attempts > 0) {
        const int price = rules().retryGems;
        require(_players.get(user).gems >= price, ChallengeRefusal::NotEnoughGems);
        _players.spendGems(user, price);
    }
    return db().insert("INSERT INTO challenge_runs (user, occurrence, attempt, changed_at) VALUES (?, ?, ?, ?)", user,
                       occurrenceId, attempts + 1, now());
}

// Called when a player joins the queue and again on each of the queue's updates while the ticket
// waits, so it must change nothing. It returns the run so that the caller can compare its id with
// the one the client named.
StoredRun Challenges::requirePlayableRun(UserId user, std::int64_t occurrenceId) {
    requireOpen(user, occurrenceId);
    require(_switches.get(SWITCHES).matchmaking, ChallengeRefusal::MatchmakingPaused);
    const std::optional<StoredRun> active = activeRun(user);
    require(active.has_value(), ChallengeRefusal::NoRun);
    return *active;
}

void Challenges::onBattleFinished(const BattleReport& report) {
    for (const BattleParticipant& participant : report.participants) {
        const std::int64_t runId = report.context.getLong(runKey(participant.user));
        // Players whose battle was no challenge have no run in the context. A draw counts neither
        // as a win nor as a loss, so the run goes on unchanged.
        if (runId == 0 || participant.outcome == Outcome::Draw)
            continue;
        StoredRun played = run(runId);
        // The battle's start decides whether its chest is doubled: one begun within the hot hour
        // counts as hot even if it ends after it.
        record(played, participant.outcome == Outcome::Win, report.startedAt);
    }
}

// Counts a result on the caller's copy of the run as well as in the database. addResults() relies
// on that, as it records several results in a row on the same copy.
void Challenges::record(StoredRun& run, bool won, Millis playedAt) {
    const ChallengeOccurrence played = ChallengeOccurrence::numbered(data("challenge"), run.occurrence);
    ++(won ? run.wins : run.losses);
    // Once the ranking is final the stored run stays as it is, but a win still earns its chest
    // below. The time of the change matters too: the ranking uses it to order runs with equal
    // results.
    if (now() < played.finalAt) {
        db().run("UPDATE challenge_runs SET wins = ?, losses = ?, changed_at = ? WHERE id = ?", run.wins, run.losses,
                 now(), run.id);
    }
    if (won) {
        // The run has already been raised, so the first win is number 1. The contents are left out
        // and so stay NULL, which marks the reward as unclaimed.
        db().run("INSERT INTO challenge_rewards (user, win, chest, doubled) VALUES (?, ?, ?, ?)", run.user, run.wins,
                 rules().chestForWin(run.wins), played.isHot(playedAt));
    }
}

// Throws if there is no such run, since at() checks the index.
StoredRun Challenges::run(std::int64_t id) {
    return readRuns(db().query("SELECT * FROM challenge_runs WHERE id = ?", id)).at(0);
}

// Newest first: activeRun() and addResults() take the front as the latest attempt. Only runs of
// the current occurrence are given, so attempts, and with them the price, start over with each
// one.
std::vector<StoredRun> Challenges::runsOf(UserId user) {
    return readRuns(db().query("SELECT * FROM challenge_runs WHERE user = ? AND occurrence = ? ORDER BY id DESC", user,
                               occurrence().id));
}

std::vector<StoredRun> Challenges::runsIn(int occurrenceId) {
    return readRuns(db().query("SELECT * FROM challenge_runs WHERE occurrence = ? ORDER BY id", occurrenceId));
}

std::vector<int> Challenges::occurrencesOf(UserId user) {
    std::vector<int> ids;
    for (const Row& row : db().query("SELECT DISTINCT occurrence FROM challenge_runs WHERE user = ?", user))
        ids.push_back(row.integer(0));
    return ids;
}

// Looking at the latest run is enough, because startRun() refuses a new run while this one is
// active.
std::optional<StoredRun> Challenges::activeRun(UserId user) {
    const std::vector<StoredRun> runs = runsOf(user);
    return !runs.empty() && statusOf(runs.front()) == ChallengeRunStatus::Active ? std::optional(runs.front())
                                                                                 : std::nullopt;
}

ChallengeRunStatus Challenges::statusOf(const StoredRun& run) const {
    // Losses are looked at before the time, so a run that was knocked out still reads as
    // eliminated after the occurrence has ended.
    if (run.losses >= CHALLENGE_MAX_LOSSES)
        return ChallengeRunStatus::Eliminated;
    return now() < ChallengeOccurrence::numbered(data("challenge"), run.occurrence).endsAt
               ? ChallengeRunStatus::Active
               : ChallengeRunStatus::Expired;
}

// Goes by the key that ChallengeQueue puts into the battle's context, so the player's battles of
// other kinds do not count.
bool Challenges::isFighting(UserId user) {
    return std::ranges::any_of(feature<Battles>().running(),
                               [&](const Match* match) { return match->plan().context.has(runKey(user)); });
}

ChallengeRun Challenges::describe(const StoredRun& run) const {
    return {.id = run.id,
            .occurrenceId = run.occurrence,
            .wins = run.wins,
            .losses = run.losses,
            .status = statusOf(run),
            .attemptNumber = run.attempt};
}

ChallengeParticipation Challenges::participation(UserId user) {
    const std::optional<StoredRun> active = activeRun(user);
    return {.activeRunId = active ? active->id : 0, .attempts = static_cast<int>(runsOf(user).size())};
}

ChallengeBalances Challenges::balances(UserId user) {
    const Player& player = _players.get(user);
    return {.gem = player.gems, .coin = player.coins, .xp = player.xp};
}

// Chests

TypedObject Challenges::rewards(const Request& request) {
    std::vector<ChallengeReward> page;
    // Pages go by id and not by offset: the client passes the last id it has seen, and rewards
    // claimed in between do not shift the next page.
    for (const Row& row :
         db().query("SELECT id, win, chest FROM challenge_rewards "
                    "WHERE user = ? AND id > ? AND contents IS NULL ORDER BY id LIMIT ?",
                    request.user, readChallengeRequest(request.params).afterId, CHALLENGE_REWARD_PAGE)) {
        page.push_back({.id = row.int64(0), .winNumber = row.integer(1), .chestId = row.integer(2), .claimed = false});
    }
    return answerWith(challengeRewardsDocument(page));
}

TypedObject Challenges::claim(const Request& request) {
    const std::int64_t id = readChallengeRequest(request.params).rewardId;
    // The user is part of the search, so a reward that belongs to somebody else is answered as
    // missing.
    const std::optional<Row> reward = db().first(
        "SELECT chest, doubled, contents FROM challenge_rewards WHERE id = ? AND user = ?", id, request.user);
    require(reward.has_value(), ChallengeRefusal::RewardMissing);
    // The chest is opened only while the contents are NULL. A repeated claim gets the stored
    // contents again and rolls nothing new.
    const std::string contents =
        reward->isNull(2) ? openChest(request.user, reward->integer(0), reward->flag(1)) : reward->text(2);
    db().run("UPDATE challenge_rewards SET contents = ? WHERE id = ?", contents, id);
    return answerWith(challengeClaimDocument({.rewardId = id,
                                              .chestId = reward->integer(0),
                                              .reward = readRewardAmounts(parseJson(contents)),
                                              .balances = balances(request.user)})
                          .merge(wildCardStateDocument(_players.wildCards(request.user))));
}

// A doubled chest is rolled twice and both lots of loot are gathered into one reward. The arena is
// the player's at the time of the claim, not at the time of the win.
std::string Challenges::openChest(UserId user, int chestId, bool doubled) {
    Rewards contents;
    for (int rolls = doubled ? 2 : 1; rolls > 0; --rolls) {
        const Loot loot = feature<ChestLoot>().open(user, {chestId, _players.arena(user)});
        contents.insert(contents.end(), loot.rewards.begin(), loot.rewards.end());
        // Cards that were converted are shown as the coins they turned into, beside the loot's
        // other rewards.
        for (const CardConversion& conversion : loot.conversions)
            contents.push_back({REWARD_COIN, conversion.coinAmount});
    }
    return toJson(toRewardMap(contents));
}

// Commands

std::string Challenges::setSwitches(const Arguments& arguments) {
    // Switches that are not named keep their setting, so the command without options just shows
    // the present state.
    Switches& switches = _switches.edit(SWITCHES);
    for (const auto& [name, value] : arguments.options()) {
        require(name == "enabled" || name == "entry" || name == "matchmaking", "No such switch: " + name);
        (name == "enabled" ? switches.enabled
         : name == "entry" ? switches.entry
                           : switches.matchmaking) = Arguments::toFlag(value);
    }
    // A switch does not alter the phase that the timed check compares, so the news has to be
    // forced.
    announce(true);
    return concat("Occurrence ", occurrence().id, ": enabled=", switches.enabled, " entry=", switches.entry,
                  " matchmaking=", switches.matchmaking);
}

std::string Challenges::timeUntil(const Arguments& arguments) {
    const ChallengeOccurrence current = occurrence();
    // After the last hot hour of an occurrence, the first one of the next stands in for it.
    const Millis firstHotOfNext = ChallengeOccurrence::numbered(data("challenge"), current.id + 1).firstHotHour;
    const std::map<std::string, Millis> moments{{"hot", current.hotHourFrom(now()).value_or(firstHotOfNext)},
                                                {"results", current.endsAt},
                                                {"final", current.finalAt},
                                                {"next", current.nextStartsAt}};
    require(moments.contains(arguments.text(0)), "No such part: " + arguments.text(0));
    return concat(secondsUntil(moments.at(arguments.text(0)), now()), "s");
}

std::string Challenges::addResults(const Arguments& arguments) {
    const std::vector<StoredRun> runs = runsOf(feature<Accounts>().named(arguments.text(0)));
    require(!runs.empty(), "The player has not entered");
    StoredRun latest = runs.front();
    // Wins go first, because the run takes no more results once its losses are used up. With one
    // loss to spare, wins=2 losses=5 records two wins and a single loss; the other order would
    // record no win.
    for (const bool won : {true, false}) {
        for (int left = arguments.numberOption(won ? "wins" : "losses");
             left > 0 && statusOf(latest) == ChallengeRunStatus::Active; --left)
            record(latest, won, now());
    }
    return concat("attempt=", latest.attempt, " wins=", latest.wins, " losses=", latest.losses, " ",
                  wireName(statusOf(latest)));
}

}  // namespace brannoc::localserver
