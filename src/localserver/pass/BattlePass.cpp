#include "localserver/pass/BattlePass.h"

#include "localserver/accounts/Accounts.h"
#include "platform/core/Json.h"
#include "protocol/BattlePass.h"
#include "protocol/GameModes.h"
#include "protocol/PassChestPreviews.h"
#include "protocol/Presentation.h"
#include "protocol/RewardAmount.h"
#include "protocol/RewardItems.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

constexpr std::array TRACKS{wireName(PassTrack::Free), wireName(PassTrack::Premium)};
constexpr int IDS_PER_TIER = 2 * PASS_MAX_LANE_REWARDS;
constexpr int IDS_PER_SEASON = 10'000;
constexpr char BROKEN_STATE_FAULT[] = "broken-pass";
// The game data's own keys; the rest are those that the state repeats.
constexpr char FIRST_SEASON_STARTS_AT[] = "firstSeasonStartsAt";
constexpr char SEASON_DAYS[] = "seasonDays";
constexpr char SEASON_NAMES[] = "seasonNames";

/// A reward's id says where it lies.
struct Place {
    static Place of(int id) {
        return {id / IDS_PER_SEASON, id % IDS_PER_SEASON / IDS_PER_TIER,
                id % IDS_PER_SEASON % IDS_PER_TIER >= PASS_MAX_LANE_REWARDS,
                id % IDS_PER_SEASON % PASS_MAX_LANE_REWARDS};
    }
    int id() const { return season * IDS_PER_SEASON + tier * IDS_PER_TIER + premium * PASS_MAX_LANE_REWARDS + index; }
    const Value& in(const Value& road) const {
        return road[static_cast<std::size_t>(tier - 1)][TRACKS[premium]][static_cast<std::size_t>(index)];
    }

    int season = 0;
    int tier = 0;
    bool premium = false;
    int index = 0;
};

bool lists(const Value& list, std::string_view wanted) {
    return std::ranges::count(list.items(), Value(wanted)) > 0;
}

PassBattleKind kindOf(const BattleReport& report) {
    return report.mode == VAL_GAME_MODE_CHALLENGE                       ? PassBattleKind::Challenge
           : report.mode.starts_with(wireName(PassBattleKind::KeshMap)) ? PassBattleKind::KeshMap
                                                                        : PassBattleKind::Normal;
}

Value itemsOf(const Value& reward, const std::string& option) {
    if (reward[REWARD_ITEM_TYPE] != wireName(RewardKind::Choice)) {
        require(option.empty(), PASS_CHOICE_INVALID);
        return Value::array({reward});
    }
    require(!option.empty(), PASS_CHOICE_REQUIRED);
    for (const Value& offered : reward[REWARD_ITEM_OPTIONS].items()) {
        if (offered[REWARD_OPTION_ID] == option)
            return offered[REWARD_OPTION_ITEMS];
    }
    throw Refusal(PASS_CHOICE_INVALID);
}

}  // namespace

BattlePass::BattlePass(Server& server) : Feature(server) {
    answer(REQ_BATTLE_PASS, CMD_BATTLE_PASS, &BattlePass::serveAction).echo({KEY_PASS_ACTION, KEY_PASS_TOKEN});
    addAction(PASS_ACTION_STATE, std::bind_front(&BattlePass::state, this));
    addAction(PASS_ACTION_CLAIM, std::bind_front(&BattlePass::claim, this));
    on(hooks().battleFinished, &BattlePass::onBattleFinished);
    command("pass USER [xp=N] [premium=on]", "Adds pass XP, or grants this season's premium track. Gives the XP.",
            &BattlePass::adjust);
    faults().declare(BROKEN_STATE_FAULT, "Sends a pass whose earned tiers disagree with its XP.");
}

TypedObject BattlePass::serveAction(const Request& request) {
    const auto action = _actions.find(request.params.getString(KEY_PASS_ACTION));
    require(action != _actions.end(), PASS_UPDATE_REQUIRED);
    return {{PASS_DATA, toJson(action->second(request))}};
}

// Earning

int BattlePass::currentSeason() const {
    return static_cast<int>(std::max<Millis>(0, now() - startOf(1)) / (startOf(2) - startOf(1))) + 1;
}

Millis BattlePass::startOf(int season) const {
    return _rules[FIRST_SEASON_STARTS_AT].asInt64() + (season - 1) * _rules[SEASON_DAYS].asInt64() * DAY_MS;
}

int BattlePass::earnedTiers(int xp) const {
    return static_cast<int>(std::ranges::count_if(
        _rules[PASS_ROAD].items(), [&](const Value& tier) { return (xp -= tier[PASS_XP].asInt()) >= 0; }));
}

void BattlePass::addXp(Progress& progress, int xp) const {
    std::int64_t total = 0;
    for (const Value& tier : _rules[PASS_ROAD].items())
        total += tier[PASS_XP].asInt();
    progress.xp = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{progress.xp} + xp, progress.xp,
                                                            std::max<std::int64_t>(total, progress.xp)));
}

void BattlePass::advanceMission(Progress& progress, const Value& mission) const {
    int& count = progress.missions[mission[PASS_MISSION_ID].asText()];
    if (count < mission[PASS_MISSION_TARGET].asInt() && ++count == mission[PASS_MISSION_TARGET].asInt())
        addXp(progress, mission[PASS_XP].asInt());
}

void BattlePass::onBattleFinished(BattleReport& report) {
    const PassBattleKind kind = kindOf(report);
    if (!_earning || !report.isRanked() || std::ranges::count(_earning->eligibleKinds, kind) == 0 ||
        (kind == PassBattleKind::Normal && std::ranges::count(_earning->eligibleModes, report.mode) == 0))
        return;
    const int season = currentSeason();
    for (const BattleParticipant& player : report.participants) {
        if (player.isBot() || player.surrendered || _players.level(player.user) < _rules[PASS_MINIMUM_LEVEL].asInt())
            continue;
        const bool won = player.outcome == Outcome::Win;
        Progress& progress = _seasons.edit(player.user)[season];
        addXp(progress, _earning->completionXp + (won ? _earning->winXp : 0));
        advanceMission(progress, _rules[PASS_INTRO]);
        for (const Value& mission : _rules[PASS_MISSIONS].items()) {
            const bool released = now() >= startOf(season) + mission[PASS_MISSION_RELEASE_DAY].asInt() * DAY_MS;
            if (released && (won || mission[PASS_MISSION_METRIC] == wireName(PassMetric::Battles)) &&
                (!mission.has(PASS_MISSION_MODES) || lists(mission[PASS_MISSION_MODES], report.mode)))
                advanceMission(progress, mission);
        }
    }
}

std::string BattlePass::adjust(const Arguments& arguments) {
    const UserId user = feature<Accounts>().named(arguments.text(0));
    Progress& progress = _seasons.edit(user)[currentSeason()];
    addXp(progress, arguments.numberOption("xp"));
    if (Arguments::toFlag(arguments.option("premium", "off")) && !std::exchange(progress.premium, true))
        premiumGranted(user);
    return concat(progress.xp);
}

// Claiming

Value BattlePass::claim(const Request& request) {
    const auto id =
        static_cast<int>(std::clamp<std::int64_t>(request.params.getLong(KEY_PASS_REWARD_ID), 0, INT32_MAX));
    const std::string option = request.params.getString(KEY_PASS_OPTION_ID);
    const Place place = Place::of(id);
    Progress& progress = _seasons.edit(request.user)[place.season];
    // Not "unavailable", under which the client would keep the claim and send it for ever.
    require(place.tier >= 1 && place.tier <= earnedTiers(progress.xp) && place.in(_rules[PASS_ROAD]).isObject(),
            PASS_UPDATE_REQUIRED);
    require(!place.premium || progress.premium, PASS_PREMIUM_REQUIRED);

    const bool replayed = progress.claims.contains(id);
    Claim& claim = progress.claims[id];
    if (!replayed) {
        claim.option = option;
        const Value items = itemsOf(place.in(_rules[PASS_ROAD]), option);
        for (const Value& item : items.items())
            std::ranges::copy(grant(request.user, item), std::back_inserter(claim.granted));
    }
    require(claim.option == option, PASS_CHOICE_CONFLICT);

    WildCardState wild = _players.wildCards(request.user);
    return passReceiptDocument({.rewardId = id,
                                .replayed = replayed,
                                .granted = readRewardAmounts(toRewardMap(claim.granted)),
                                .selectedOption = claim.option,
                                .wildCards = std::move(wild.balances),
                                .wildRevision = wild.revision.value_or(0),
                                .wildUnlockLevel = wild.unlockLevel.value_or(0),
                                .wildEnabled = wild.conversionEnabled.value_or(false)});
}

Rewards BattlePass::grant(UserId user, const Value& item) {
    const std::string type = item[REWARD_ITEM_TYPE].asText();
    if (type == wireName(RewardKind::Chest)) {
        Loot loot = _loot.open(
            user, {item[REWARD_ITEM_CHEST_ID].asInt(), _players.arena(user), item[REWARD_ITEM_GRADE].asInt()});
        for (const CardConversion& conversion : loot.conversions)
            loot.rewards.push_back({REWARD_COIN, conversion.coinAmount});
        return loot.rewards;
    }
    const int amount = item[REWARD_ITEM_AMOUNT].asInt();
    const Player& player = _players.get(user);
    require((type == wireName(RewardKind::Coin)  ? player.coins
             : type == wireName(RewardKind::Gem) ? player.gems
                                                 : 0) <= INT32_MAX - amount,
            PASS_BALANCE_LIMIT);
    const Rewards rewards{{type == wireName(RewardKind::Boost)  ? BOOST_REWARD_PREFIX + item[REWARD_ITEM_ID].asText()
                           : type == wireName(RewardKind::Wild) ? WILD_REWARD_PREFIX + item[REWARD_ITEM_RARITY].asText()
                                                                : type,
                           amount}};
    _players.grant(user, rewards);
    return rewards;
}

// The state

Value BattlePass::state(const Request& request) {
    const Seasons& seasons = _seasons.get(request.user);
    const std::int64_t asked = request.params.getLong(KEY_PASS_SEASON_ID);
    require(asked >= 0 && asked <= currentSeason(), PASS_UNAVAILABLE);
    const int season = asked == 0 ? currentSeason() : static_cast<int>(asked);
    const Progress progress = seasons.contains(season) ? seasons.at(season) : Progress();

    Value archive = Value::array();
    for (auto past = seasons.rbegin(); past != seasons.rend() && archive.size() < PASS_MAX_ARCHIVE; ++past) {
        if (past->first < currentSeason())
            archive.push(describeSeason(past->first, past->second));
    }
    Value road = _rules[PASS_ROAD];
    int totalXp = 0;
    for (int number = 0; Value & tier : road.editItems())
        totalXp += tier.set(PASS_TIER, ++number)[PASS_XP].asInt();
    Value missions = Value::array();
    for (const Value& mission : _rules[PASS_MISSIONS].items())
        missions.push(describeMission(mission, season, progress));
    const Value& names = _rules[SEASON_NAMES];

    return describeSeason(season, progress)
        .merge(Value::object(
            {{PASS_AVAILABLE, true},
             {PASS_ENABLED, true},
             {PASS_SERVER_TIME, now()},
             {PASS_ARCHIVE, archive},
             {PASS_CONFIG_REVISION, 1},
             {PASS_MINIMUM_LEVEL, _rules[PASS_MINIMUM_LEVEL]},
             {PASS_ELIGIBLE, _players.level(request.user) >= _rules[PASS_MINIMUM_LEVEL].asInt()},
             {PASS_PREMIUM, progress.premium},
             {PASS_XP, faults().isOn(BROKEN_STATE_FAULT) ? totalXp : progress.xp},
             {PASS_TOTAL_XP, totalXp},
             {PASS_ROAD, road},
             {PASS_UNCLAIMED_REWARDS, unclaimedRewards(season, progress)},
             {PASS_INTRO, describeMission(_rules[PASS_INTRO], season, progress)},
             {PASS_MISSIONS, missions},
             {PASS_PRESENTATION,
              Value::object({{PRESENTATION_NAMES, names[static_cast<std::size_t>(season - 1) % names.size()]},
                             {PRESENTATION_DEFAULT_LANGUAGE, "en"}})},
             {PASS_CHEST_PREVIEWS, passChestPreviewsDocument(chestPreviews(request.user))},
             {PASS_EARNING_RULES, _earning ? passEarningRulesDocument(*_earning) : Value()}}));
}

Value BattlePass::describeSeason(int season, const Progress& progress) const {
    return Value::object({{KEY_PASS_SEASON_ID, season},
                          {PASS_SEASON_NUMBER, season},
                          {PASS_STARTS_AT, startOf(season)},
                          {PASS_ENDS_AT, startOf(season + 1)},
                          {PASS_EARNED_TIER, earnedTiers(progress.xp)}});
}

Value BattlePass::describeMission(const Value& mission, int season, const Progress& progress) const {
    const auto found = progress.missions.find(mission[PASS_MISSION_ID].asText());
    const int count = found == progress.missions.end() ? 0 : found->second;
    return Value(mission)
        .set(PASS_MISSION_PROGRESS, count)
        .set(PASS_MISSION_COMPLETED, count >= mission[PASS_MISSION_TARGET].asInt())
        .set(PASS_MISSION_RELEASES_AT, startOf(season) + mission[PASS_MISSION_RELEASE_DAY].asInt() * DAY_MS);
}

Value BattlePass::unclaimedRewards(int season, const Progress& progress) const {
    Value parts = Value::array();
    const int end = Place{season, earnedTiers(progress.xp) + 1}.id();
    for (int id = Place{season, 1}.id(); id < end; ++id) {
        const Place place = Place::of(id);
        if (const Value& reward = place.in(_rules[PASS_ROAD]); reward.isObject() && !progress.claims.contains(id)) {
            parts.push(Value::object({{PASS_PART_ID, id},
                                      {PASS_PART_SEASON_ID, season},
                                      {PASS_TIER, place.tier},
                                      {PASS_PART_TRACK, TRACKS[place.premium]},
                                      {PASS_PART_INDEX, place.index},
                                      {PASS_PART_LOCKED, place.premium && !progress.premium},
                                      {PASS_PART_REWARD, reward}}));
        }
    }
    return parts;
}

PassChestPreviews BattlePass::chestPreviews(UserId user) {
    PassChestPreviews previews;
    for (const Value& tier : _rules[PASS_ROAD].items()) {
        for (const std::string_view track : TRACKS) {
            for (const Value& reward : tier[track].items()) {
                if (reward[REWARD_ITEM_TYPE] != wireName(RewardKind::Chest))
                    continue;
                const ChestKind kind{reward[REWARD_ITEM_CHEST_ID].asInt(), _players.arena(user),
                                     reward[REWARD_ITEM_GRADE].asInt()};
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
