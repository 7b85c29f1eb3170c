/*
 * Runs the seasonal pass: battles earn XP, XP opens the tiers of a road, and each reward of an
 * opened tier can be claimed once. The season follows from the server's clock, and a stored record
 * per player holds a Progress for each season. Battles and the console command write to the
 * current season, a claim to the season named in the reward's id. Earned tiers are not stored but
 * counted from the XP whenever they are needed.
 */
#include "localserver/pass/BattlePass.h"

#include "localserver/accounts/Accounts.h"
#include "platform/core/Json.h"
#include "protocol/BattlePass.h"
#include "protocol/FeatureEnvelope.h"
#include "protocol/GameMode.h"
#include "protocol/PassChestPreviews.h"
#include "protocol/Presentation.h"
#include "protocol/Reading.h"
#include "protocol/RewardAmount.h"
#include "protocol/RewardItems.h"
#include "protocol/Rewards.h"
#include "protocol/WildCards.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

// Indexed by a premium flag, so Free must stay at 0 and Premium at 1.
constexpr std::array TRACKS{PassTrack::Free, PassTrack::Premium};
constexpr int IDS_PER_TIER = 2 * PASS_MAX_LANE_REWARDS;
// A season's ids must stay below this number, or its last tiers run into the next season. Claims
// are stored under these ids, so a change to the numbering would make them point at other rewards.
constexpr int IDS_PER_SEASON = 10'000;
constexpr char BROKEN_STATE_FAULT[] = "broken-pass";
// The game data's own keys; the rest are those that the state repeats.
constexpr char FIRST_SEASON_STARTS_AT[] = "firstSeasonStartsAt";
constexpr char SEASON_DAYS[] = "seasonDays";
constexpr char SEASON_NAMES[] = "seasonNames";

/// A reward's id says where it lies.
struct Place {
    // Undoes id(). If a lane held at most 4 rewards, a tier would take 8 ids and 30046 would be
    // season 3 with 46 left over: 46 / 8 is tier 5, 46 % 8 is 6 and so premium, and 46 % 4 is
    // index 2.
    static Place of(int id) {
        return {id / IDS_PER_SEASON, id % IDS_PER_SEASON / IDS_PER_TIER,
                id % IDS_PER_SEASON % IDS_PER_TIER >= PASS_MAX_LANE_REWARDS,
                id % IDS_PER_SEASON % PASS_MAX_LANE_REWARDS};
    }
    int id() const { return season * IDS_PER_SEASON + tier * IDS_PER_TIER + premium * PASS_MAX_LANE_REWARDS + index; }
    /// Null where the road has no reward.
    const Value* in(const std::vector<PassRoadTier>& road) const {
        if (tier < 1 || tier > std::ssize(road))
            return nullptr;
        const std::vector<Value>& lane = road[static_cast<std::size_t>(tier - 1)].lane(TRACKS[premium]);
        const auto at = static_cast<std::size_t>(index);
        return index >= 0 && at < lane.size() && lane[at].isObject() ? &lane[at] : nullptr;
    }

    int season = 0;
    int tier = 0;
    bool premium = false;
    int index = 0;
};

std::vector<PassRoadTier> numberedRoad(const Value& road) {
    std::vector<PassRoadTier> tiers = readAll(road, readPassRoadTier);
    for (int number = 0; PassRoadTier & tier : tiers)
        tier.tier = ++number;
    return tiers;
}

PassBattleKind kindOf(const BattleReport& report) {
    return report.mode == brannoc::GameMode::Challenge                         ? PassBattleKind::Challenge
           : report.mode.word().starts_with(wireName(PassBattleKind::KeshMap)) ? PassBattleKind::KeshMap
                                                                               : PassBattleKind::Normal;
}

ChestKind chestOf(const PromisedReward& reward, int arena) {
    return {static_cast<int>(reward.chestId.value_or(0)), arena, static_cast<int>(reward.grade.value_or(0))};
}

// Gives what to grant: the reward itself, or the items of the chosen option. An option sent for a
// reward without a choice is refused too, and an offered option without items grants nothing.
std::vector<PromisedReward> itemsOf(const PromisedReward& reward, const std::string& option) {
    if (reward.kind != RewardKind::Choice) {
        require(option.empty(), PassRefusal::ChoiceInvalid);
        return {reward};
    }
    require(!option.empty(), PassRefusal::ChoiceRequired);
    for (const PromisedOption& offered : reward.options.value_or(std::vector<PromisedOption>())) {
        if (offered.id == option)
            return offered.items.value_or(std::vector<PromisedReward>());
    }
    throw Refusal(wireName(PassRefusal::ChoiceInvalid));
}

}  // namespace

// _rules has to stay declared above _road and _missions in the class: members are initialised in
// declaration order, and both read it.
BattlePass::BattlePass(Server& server)
    : Feature(server),
      _road(numberedRoad(_rules[PASS_ROAD])),
      _missions(readAll(_rules[PASS_MISSIONS], readPassMission)) {
    answer(REQ_BATTLE_PASS, CMD_BATTLE_PASS, &BattlePass::serveAction).echo(passRequestEcho());
    addAction(PassAction::State, std::bind_front(&BattlePass::state, this));
    addAction(PassAction::Claim, std::bind_front(&BattlePass::claim, this));
    on(hooks().battleFinished, &BattlePass::onBattleFinished);
    command("pass USER [xp=N] [premium=on]", "Adds pass XP, or grants this season's premium track. Gives the XP.",
            &BattlePass::adjust);
    faults().declare(BROKEN_STATE_FAULT, "Sends a pass whose earned tiers disagree with its XP.");
}

TypedObject BattlePass::serveAction(const Request& request) {
    const std::optional<PassRequest> asked = readPassRequest(request.params);
    const auto action = asked ? _actions.find(asked->action) : _actions.end();
    require(action != _actions.end(), PassRefusal::UpdateRequired);
    return featureDataFields(action->second(request.user, *asked));
}

// Earning

int BattlePass::currentSeason() const {
    // Before the first season starts, the difference is held at 0, which gives season 1. With
    // seasons of 30 days, day 65 gives 65 / 30 = 2, plus 1, season 3.
    return static_cast<int>(std::max<Millis>(0, now() - startOf(1)) / (startOf(2) - startOf(1))) + 1;
}

Millis BattlePass::startOf(int season) const {
    return _rules[FIRST_SEASON_STARTS_AT].asInt64() + (season - 1) * _rules[SEASON_DAYS].asInt64() * DAY_MS;
}

// Takes the cost of one tier after another off a copy of the XP. With tiers of 100 each, 250 XP
// leaves 150, 50 and -50, so two tiers are earned; exactly 200 earns two as well. Costs must not
// be negative, or the XP could climb back above 0.
int BattlePass::earnedTiers(int xp) const {
    return static_cast<int>(
        std::ranges::count_if(_road, [&](const PassRoadTier& tier) { return (xp -= static_cast<int>(tier.xp)) >= 0; }));
}

void BattlePass::addXp(Progress& progress, int xp) const {
    std::int64_t total = 0;
    for (const PassRoadTier& tier : _road)
        total += static_cast<int>(tier.xp);
    // XP never falls and stops at the road's total: with a total of 1000, 950 plus 100 gives 1000,
    // and a negative amount changes nothing. The inner max keeps the bounds in order for a player
    // who already has more than the total. The sum is made in 64 bits so that it cannot overflow.
    progress.xp = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{progress.xp} + xp, progress.xp,
                                                            std::max<std::int64_t>(total, progress.xp)));
}

void BattlePass::advanceMission(Progress& progress, const PassMissionRecord& mission) const {
    int& count = progress.missions[mission.id];
    // The count stops at the target, so the XP is paid once: with a target of 3, the step from 2
    // to 3 pays and later battles change nothing.
    if (count < mission.target && ++count == mission.target)
        addXp(progress, static_cast<int>(mission.xp));
}

void BattlePass::onBattleFinished(BattleReport& report) {
    const PassBattleKind kind = kindOf(report);
    // Without earning rules no battle counts; this test comes first because the others read the
    // rules. A Normal battle must also have its mode listed, the other kinds need only their kind.
    if (!_earning || !report.isRanked() || std::ranges::count(_earning->eligibleKinds, kind) == 0 ||
        (kind == PassBattleKind::Normal && std::ranges::count(_earning->eligibleModes, report.mode.word()) == 0))
        return;
    const int season = currentSeason();
    for (const BattleParticipant& player : report.participants) {
        if (player.isBot() || player.surrendered || _players.level(player.user) < _rules[PASS_MINIMUM_LEVEL].asInt())
            continue;
        const bool won = player.outcome == Outcome::Win;
        Progress& progress = _seasons.edit(player.user)[season];
        addXp(progress, _earning->completionXp + (won ? _earning->winXp : 0));
        advanceMission(progress, _intro);
        for (const PassMissionRecord& mission : _missions) {
            // A mission without a release day is open from the season's start. describeMission
            // reports the same moment, so the two sums must change together.
            const bool released = now() >= startOf(season) + mission.releaseDay.value_or(0) * DAY_MS;
            // Missions that measure battles count losses too, the others only wins. Without a list
            // of modes, every mode counts.
            if (released && (won || mission.metric == PassMetric::Battles) &&
                (!mission.modes || std::ranges::count(*mission.modes, report.mode.word()) > 0))
                advanceMission(progress, mission);
        }
    }
}

std::string BattlePass::adjust(const Arguments& arguments) {
    const UserId user = feature<Accounts>().named(arguments.text(0));
    Progress& progress = _seasons.edit(user)[currentSeason()];
    addXp(progress, arguments.numberOption("xp"));
    // exchange returns the old flag, so listeners hear of the track once per season, after it is
    // recorded. premium=off takes nothing away.
    if (Arguments::toFlag(arguments.option("premium", "off")) && !std::exchange(progress.premium, true))
        premiumGranted(user);
    return concat(progress.xp);
}

// Claiming

Value BattlePass::claim(UserId user, const PassRequest& asked) {
    // Clamped before narrowing, so that a huge id cannot wrap round to a real reward's. Negative
    // ids become 0, which lies in tier 0 and has no reward.
    const auto id = static_cast<int>(std::clamp<std::int64_t>(asked.rewardId, 0, INT32_MAX));
    const std::string& option = asked.optionId;
    const Place place = Place::of(id);
    // The season comes from the id, so past seasons stay claimable, judged by their own XP and
    // premium flag.
    Progress& progress = _seasons.edit(user)[place.season];
    const Value* reward = place.in(_road);
    // Not "unavailable", under which the client would keep the claim and send it for ever.
    require(place.tier <= earnedTiers(progress.xp) && reward, PassRefusal::UpdateRequired);
    require(!place.premium || progress.premium, PassRefusal::PremiumRequired);

    // Has to be asked before the next line, which creates the entry.
    const bool replayed = progress.claims.contains(id);
    Claim& claim = progress.claims[id];
    // A repeat grants nothing and is answered from what the first claim stored, provided that it
    // names the same option.
    if (!replayed) {
        claim.option = option;
        for (const PromisedReward& item : itemsOf(readPromisedReward(*reward), option))
            std::ranges::copy(grant(user, item), std::back_inserter(claim.granted));
    }
    require(claim.option == option, PassRefusal::ChoiceConflict);

    WildCardState wild = _players.wildCards(user);
    return passReceiptDocument({.rewardId = id,
                                .replayed = replayed,
                                .granted = readRewardAmounts(toRewardMap(claim.granted)),
                                .selectedOption = claim.option,
                                .wildCards = std::move(wild.balances),
                                .wildRevision = wild.revision.value_or(0),
                                .wildUnlockLevel = wild.unlockLevel.value_or(0),
                                .wildEnabled = wild.conversionEnabled.value_or(false)});
}

Rewards BattlePass::grant(UserId user, const PromisedReward& item) {
    if (item.kind == RewardKind::Chest) {
        // The chest is opened for the player's arena at the time of the claim. Coins for converted
        // cards join the list so that the receipt shows them; this branch does not call
        // _players.grant.
        Loot loot = _loot.open(user, chestOf(item, _players.arena(user)));
        for (const CardConversion& conversion : loot.conversions)
            loot.rewards.push_back({REWARD_COIN, conversion.coinAmount});
        return loot.rewards;
    }
    const int amount = static_cast<int>(item.amount.value_or(0));
    const Player& player = _players.get(user);
    // Keeps coins and gems within INT32_MAX. Taking the amount off the limit avoids an overflow in
    // the test itself: for 100 coins, a balance up to 2147483547 passes.
    require((item.kind == RewardKind::Coin  ? player.coins
             : item.kind == RewardKind::Gem ? player.gems
                                            : 0) <= INT32_MAX - amount,
            PassRefusal::BalanceLimit);
    // A currency's kind is also its reward key, and a kind that the set lacks is granted under its own word.
    const Rewards rewards{{item.kind == RewardKind::Boost  ? BOOST_REWARD_PREFIX + item.itemId
                           : item.kind == RewardKind::Wild ? concat(WILD_REWARD_PREFIX, wireName(item.rarity))
                                                           : std::string(item.kind.word()),
                           amount}};
    _players.grant(user, rewards);
    return rewards;
}

// The state

Value BattlePass::state(UserId user, const PassRequest& asked) {
    const Seasons& seasons = _seasons.get(user);
    require(asked.seasonId >= 0 && asked.seasonId <= currentSeason(), PassRefusal::Unavailable);
    const int season = asked.seasonId == 0 ? currentSeason() : static_cast<int>(asked.seasonId);
    // A copy, so that asking about a season without progress shows an empty one and stores
    // nothing.
    const Progress progress = seasons.contains(season) ? seasons.at(season) : Progress();

    std::vector<PassSeason> archive;
    // Walks back from the newest season, so the oldest are left out when there are too many.
    // Seasons 1, 3 and 4, seen in season 4, give 3 and 1.
    for (auto past = seasons.rbegin(); past != seasons.rend() && std::ssize(archive) < PASS_MAX_ARCHIVE; ++past) {
        if (past->first < currentSeason())
            archive.push_back(describeSeason(past->first, past->second));
    }
    std::int64_t totalXp = 0;
    for (const PassRoadTier& tier : _road)
        totalXp += static_cast<int>(tier.xp);
    std::vector<PassMissionRecord> missions;
    for (const PassMissionRecord& mission : _missions)
        missions.push_back(describeMission(mission, season, progress));
    // The names are used in turn: with 5 of them, season 6 gives 5 % 5 = 0, the first again.
    const Value& names = _rules[SEASON_NAMES];
    const int minimumLevel = _rules[PASS_MINIMUM_LEVEL].asInt();

    PassStanding standing{.available = true,
                          .enabled = true,
                          .serverTime = now(),
                          .archive = std::move(archive),
                          .configRevision = 1,
                          .minimumLevel = minimumLevel,
                          .eligible = _players.level(user) >= minimumLevel,
                          .premium = progress.premium,
                          .xp = faults().isOn(BROKEN_STATE_FAULT) ? totalXp : progress.xp,
                          .totalXp = totalXp,
                          .chestPreviews = std::make_shared<const PassChestPreviews>(chestPreviews(user)),
                          .earningRules = _earning};
    // Fills the base part, which the initialiser above leaves out. earnedTier comes from the real
    // XP here, which is how the fault makes it disagree with xp. It must happen before standing is
    // moved into the state.
    static_cast<PassSeason&>(standing) = describeSeason(season, progress);
    PassStateRecord state{
        .road = _road,
        .unclaimedRewards = unclaimedRewards(season, progress),
        .intro = describeMission(_intro, season, progress),
        .missions = std::move(missions),
        .presentation = Value::object({{PRESENTATION_NAMES, names[static_cast<std::size_t>(season - 1) % names.size()]},
                                       {PRESENTATION_DEFAULT_LANGUAGE, "en"}})};
    static_cast<PassStanding&>(state) = std::move(standing);
    return passStateDocument(state);
}

PassSeason BattlePass::describeSeason(int season, const Progress& progress) const {
    return {.seasonId = season,
            .seasonNumber = season,
            .startsAt = startOf(season),
            .endsAt = startOf(season + 1),
            .earnedTier = earnedTiers(progress.xp)};
}

// Fills the player's figures into a copy of the game data. A mission not yet begun has no entry
// and shows 0.
PassMissionRecord BattlePass::describeMission(PassMissionRecord mission, int season, const Progress& progress) const {
    const auto found = progress.missions.find(mission.id);
    mission.progress = found == progress.missions.end() ? 0 : found->second;
    mission.completed = mission.progress >= mission.target;
    mission.releasesAt = startOf(season) + mission.releaseDay.value_or(0) * DAY_MS;
    return mission;
}

std::vector<PassRewardPart> BattlePass::unclaimedRewards(int season, const Progress& progress) const {
    std::vector<PassRewardPart> parts;
    // The first id of the tier after the last one earned. At 4 rewards a lane, season 2 with three
    // tiers earned runs from 20008 to 20031; with none earned, start and end meet and the list is
    // empty.
    const int end = Place{season, earnedTiers(progress.xp) + 1}.id();
    for (int id = Place{season, 1}.id(); id < end; ++id) {
        const Place place = Place::of(id);
        if (const Value* reward = place.in(_road); reward && !progress.claims.contains(id)) {
            parts.push_back({.id = id,
                             .seasonId = season,
                             .tier = place.tier,
                             .track = TRACKS[place.premium],
                             .index = place.index,
                             .locked = place.premium && !progress.premium,
                             .reward = *reward});
        }
    }
    return parts;
}

PassChestPreviews BattlePass::chestPreviews(UserId user) {
    PassChestPreviews previews;
    for (const PassRoadTier& tier : _road) {
        for (const PassTrack track : TRACKS) {
            for (const Value& document : tier.lane(track)) {
                const PromisedReward reward = readPromisedReward(document);
                if (reward.kind != RewardKind::Chest)
                    continue;
                const ChestKind kind = chestOf(reward, _players.arena(user));
                // The grades of one chest id share an entry with its ungraded catalog.
                PassChestPreview& preview = previews[kind.id];
                if (kind.grade > 0)
                    preview.grades[kind.grade] = _loot.catalog(kind);
                else
                    preview.catalog = _loot.catalog(kind);
            }
        }
    }
    return previews;
}

}  // namespace brannoc::localserver
