/*
 * Reads and writes the pass's requests, its state and the receipts of what was claimed. The
 * reading rests on one split: a `FieldReader` yields a value for every field and remembers apart
 * from it whether one was of the wrong kind, and the caller decides whether that spoils the
 * record. So the same field functions serve whole states, which are refused for a fault, and
 * single tiers and missions, which are taken as they come. The writers mirror the readers key by
 * key, so a new field needs its place in both, and a check where the record must be refused
 * without it.
 */
#include "protocol/BattlePass.h"

#include "platform/net/TypedObject.h"
#include "protocol/FeatureIds.h"
#include "protocol/PassChestPreviews.h"
#include "protocol/Reading.h"
#include "protocol/RewardAmount.h"
#include "protocol/RewardItems.h"
#include "protocol/WildCards.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace brannoc {
namespace {

using enum PassAction;

/// Reads a document's fields into a record, and keeps whether each was of the kind that the server writes: every
/// number of the pass's state is a whole number from 0 to `MAX_FEATURE_ID`, and one that a count holds fits an int.
class FieldReader {
public:
    // Only a reference is kept, so the document has to outlive the reader.
    explicit FieldReader(const Value& document) : _document(document) {}

    /// Every field read was of its kind.
    bool whole() const { return _whole; }
    // Gives the raw field without any check, for what may be missing or is judged by a rule of its
    // own.
    const Value& operator[](std::string_view key) const { return _document[key]; }
    // A fault sticks: once this has been given false, no later field makes the reader whole again.
    void require(bool holds) { _whole = _whole && holds; }

    std::int64_t number(std::string_view key) {
        const Value& field = _document[key];
        // The sign and the bound are only looked at once the field is known to be a whole number.
        // The value is returned even when it is refused, so it means something only together with
        // `whole()`.
        require(field.isInteger() && field.asNumber() >= 0 && field.asInt64() <= MAX_FEATURE_ID);
        return field.asInt64();
    }
    int count(std::string_view key) {
        const std::int64_t read = number(key);
        // A value of 3000000000 marks the reader and comes back as 2147483647, so the cast cannot
        // overflow upwards. A negative number has already been marked by `number`.
        require(read <= INT32_MAX);
        return static_cast<int>(std::min<std::int64_t>(read, INT32_MAX));
    }
    bool flag(std::string_view key) {
        // A missing flag is a fault and not merely false.
        require(_document[key].isBool());
        return _document[key].isTrue();
    }
    /// What a claim gave, each key's amount a count.
    std::vector<RewardAmount> amounts(std::string_view key) {
        const Value& field = _document[key];
        // The members are only walked once the field is known to be an object. An empty object
        // passes, so a claim that gave nothing is still whole.
        require(field.isObject() && std::ranges::all_of(field.members(), [](const Value::Member& amount) {
                    return readCount(amount.value).has_value();
                }));
        return readRewardAmounts(field);
    }
    /// A record within, whose fields are of their kinds too.
    template <class Read>
    auto record(const Value& document, Read read) {
        // The inner document gets its own reader, as its keys are looked up there and not in the
        // outer one. `whole()` must be asked after `read` has run, since it is the reading that
        // finds the faults; one inner fault then marks the outer reader too.
        FieldReader fields(document);
        auto kept = read(fields);
        require(fields.whole());
        return kept;
    }
    /// A list whose items read as records of their kind.
    template <class Read>
    auto list(std::string_view key, Read read) {
        const Value& field = _document[key];
        // One bad item marks the whole list, but every item is still read, so a caller that
        // ignores the mark loses none of them.
        require(field.isArray());
        return readAll(field, [&](const Value& item) { return record(item, read); });
    }
    /// A lane of the road, each of whose rewards has its type.
    std::vector<Value> rewards(std::string_view key) {
        const Value& field = _document[key];
        // The rewards stay raw values. Only their type is checked, so what else they hold reaches
        // the caller unjudged.
        require(field.isArray() && std::ranges::all_of(field.items(), [](const Value& reward) {
                    return reward[REWARD_ITEM_TYPE].isText();
                }));
        return field.items();
    }

private:
    const Value& _document;
    bool _whole = true;
};

/// A season's number counts from 1 where it has one. Of a season of the archive, its earned tiers are only shown.
PassSeason seasonFields(FieldReader& season) {
    // The number must be tested for before it is read, because `number` would count its absence as
    // a fault. In the record, 0 stands for a season without a number.
    const bool numbered = !season[PASS_SEASON_NUMBER].isAbsent();
    PassSeason read{.seasonId = season.number(KEY_PASS_SEASON_ID),
                    .seasonNumber = numbered ? season.number(PASS_SEASON_NUMBER) : 0,
                    .startsAt = season.number(PASS_STARTS_AT),
                    .endsAt = season.number(PASS_ENDS_AT),
                    .earnedTier = season[PASS_EARNED_TIER].asInt()};
    // A season that does send a number may not send 0, which would look the same as having none.
    season.require(!numbered || read.seasonNumber >= 1);
    return read;
}

PassRoadTier roadTierFields(FieldReader& tier) {
    // The keys of the two lanes are the wire names of the tracks, the same words that name the
    // track of an unclaimed reward. Renaming a track there changes this document too.
    return {.xp = tier.number(PASS_XP),
            .free = tier.rewards(wireName(PassTrack::Free)),
            .premium = tier.rewards(wireName(PassTrack::Premium)),
            .tier = tier.count(PASS_TIER)};
}

PassRewardPart rewardPartFields(FieldReader& part) {
    // A track that is not known marks the reader, and Premium merely fills the field. It can
    // survive only in a state that is not available, as an available one is refused for the mark.
    const std::optional<PassTrack> track = readWireName<PassTrack>(part[PASS_PART_TRACK]);
    part.require(track.has_value() && part[PASS_PART_REWARD][REWARD_ITEM_TYPE].isText());
    return {.id = part.number(PASS_PART_ID),
            .seasonId = part.number(PASS_PART_SEASON_ID),
            .tier = part.count(PASS_TIER),
            .track = track.value_or(PassTrack::Premium),
            .index = part.count(PASS_PART_INDEX),
            .locked = part.flag(PASS_PART_LOCKED),
            .reward = part[PASS_PART_REWARD]};
}

/// What the intro holds, a goal; the rest of a mission reads as it comes.
PassMissionRecord goalFields(FieldReader& goal) {
    // A day and a list of modes may be missing, and that is kept apart from day 0 and from an
    // empty list. The metric and the moment of release are read without a check here, as a goal
    // need not have them; `missionFields` adds those checks.
    const Value& day = goal[PASS_MISSION_RELEASE_DAY];
    const Value& modes = goal[PASS_MISSION_MODES];
    return {.id = goal[PASS_MISSION_ID].asText(),
            .metric = readWireName<PassMetric>(goal[PASS_MISSION_METRIC]),
            .target = goal.number(PASS_MISSION_TARGET),
            .xp = goal.number(PASS_XP),
            .releaseDay = day.isAbsent() ? std::nullopt : std::optional(day.asInt()),
            .modes = modes.isAbsent() ? std::nullopt : std::optional(modes.asTexts()),
            .progress = goal.number(PASS_MISSION_PROGRESS),
            .completed = goal.flag(PASS_MISSION_COMPLETED),
            .releasesAt = goal[PASS_MISSION_RELEASES_AT].asInt64()};
}

/// A mission has its id, a metric that this game knows and the moment of its release.
PassMissionRecord missionFields(FieldReader& mission) {
    PassMissionRecord read = goalFields(mission);
    // The same field is read a second time for its check: the value does not change, but a missing
    // or negative moment now marks the reader.
    read.releasesAt = mission.number(PASS_MISSION_RELEASES_AT);
    mission.require(mission[PASS_MISSION_ID].isText() && read.metric.has_value());
    return read;
}

/// Each record as it reads, whether or not its fields were of their kinds.
template <class Read>
auto readLoosely(const Value& document, Read read) {
    // The reader and its mark are dropped on return, so the caller gets no hint that a field was
    // of the wrong kind.
    FieldReader fields(document);
    return read(fields);
}

Value roadTierDocument(const PassRoadTier& tier) {
    return Value::object({{PASS_XP, tier.xp},
                          {std::string(wireName(PassTrack::Free)), tier.free},
                          {std::string(wireName(PassTrack::Premium)), tier.premium},
                          {PASS_TIER, tier.tier}});
}

Value rewardPartDocument(const PassRewardPart& part) {
    return Value::object({{PASS_PART_ID, part.id},
                          {PASS_PART_SEASON_ID, part.seasonId},
                          {PASS_TIER, part.tier},
                          {PASS_PART_TRACK, wireName(part.track)},
                          {PASS_PART_INDEX, part.index},
                          {PASS_PART_LOCKED, part.locked},
                          {PASS_PART_REWARD, part.reward}});
}

}  // namespace

TypedObject passRequestFields(const PassRequest& request) {
    TypedObject fields{{KEY_PASS_ACTION, wireName(request.action)}, {KEY_PASS_TOKEN, request.token}};
    // Each action sends only its own fields beside the action and the token. A new action needs a
    // case here, or its request goes out with those two alone.
    switch (request.action) {
        case State: fields.put(KEY_PASS_SEASON_ID, request.seasonId); break;
        case Claim: fields.put(KEY_PASS_REWARD_ID, request.rewardId).put(KEY_PASS_OPTION_ID, request.optionId); break;
        case ClanGift: fields.put(KEY_PASS_PURCHASE_ID, request.purchaseId); break;
    }
    return fields;
}

std::optional<PassRequest> readPassRequest(const TypedObject& params) {
    const std::optional<PassAction> action = fromWireName<PassAction>(params.getString(KEY_PASS_ACTION));
    if (!action)
        return std::nullopt;
    // Unlike the writer, this reads every field whatever the action is, so the fields of the other
    // actions hold their fallbacks. Only an unknown action is refused; an empty token or an id
    // that was not sent is for the caller to judge.
    return PassRequest{.action = *action,
                       .token = params.getString(KEY_PASS_TOKEN),
                       .seasonId = params.getLong(KEY_PASS_SEASON_ID),
                       .rewardId = params.getLong(KEY_PASS_REWARD_ID),
                       .optionId = params.getString(KEY_PASS_OPTION_ID),
                       .purchaseId = params.getLong(KEY_PASS_PURCHASE_ID)};
}

WireWord<PassAction> readPassAnswerAction(const TypedObject& answer) {
    return WireWord<PassAction>::read(answer.getString(KEY_PASS_ACTION));
}

WireKeys passRequestEcho() {
    // The array is static so that the keys live on after the return, whether `WireKeys` copies
    // them or only points at them.
    static constexpr std::array<std::string_view, 2> KEYS{KEY_PASS_ACTION, KEY_PASS_TOKEN};
    return KEYS;
}

PassRoadTier readPassRoadTier(const Value& tier) {
    return readLoosely(tier, roadTierFields);
}

PassMissionRecord readPassMission(const Value& mission) {
    // `missionFields` would give the same record here, as it differs only in what it requires and
    // a loose reading ignores that.
    return readLoosely(mission, goalFields);
}

std::optional<PassStateRecord> readPassState(const Value& state) {
    // What every state holds; the rest only one that is available.
    FieldReader always(state);
    FieldReader available(state);
    // Everything read through `available` may be faulty in a state that is not available, and is
    // then still stored. The members of the base, `PassSeason`, cannot be named in this
    // initialiser and are filled in below.
    PassStateRecord record{.road = available.list(PASS_ROAD, roadTierFields),
                           .unclaimedRewards = available.list(PASS_UNCLAIMED_REWARDS, rewardPartFields),
                           .intro = available.record(state[PASS_INTRO], goalFields),
                           .missions = available.list(PASS_MISSIONS, missionFields),
                           .presentation = state[PASS_PRESENTATION]};
    record.available = always.flag(PASS_AVAILABLE);
    record.enabled = always.flag(PASS_ENABLED);
    record.serverTime = always.number(PASS_SERVER_TIME);
    record.archive = always.list(PASS_ARCHIVE, seasonFields);
    // The list of unclaimed rewards must be there in every state, but its items only have to be
    // right in an available one.
    always.require(state[PASS_UNCLAIMED_REWARDS].isArray());
    // Assigning through the base fills just the season's part of the record and leaves the rest as
    // it was read above.
    static_cast<PassSeason&>(record) = seasonFields(available);
    // `seasonFields` has taken the earned tier unchecked, which is enough for the archive. For the
    // current season it is read again as a count, so this line must come after that one.
    record.earnedTier = available.count(PASS_EARNED_TIER);
    record.configRevision = available.number(PASS_CONFIG_REVISION);
    // A level that is too high for an int is cut to 2147483647 without a mark of its own, where
    // `count` would have refused it.
    record.minimumLevel = static_cast<int>(std::min<std::int64_t>(available.number(PASS_MINIMUM_LEVEL), INT32_MAX));
    record.eligible = available.flag(PASS_ELIGIBLE);
    record.premium = available.flag(PASS_PREMIUM);
    record.xp = available.number(PASS_XP);
    record.totalXp = available.number(PASS_TOTAL_XP);
    // The previews are shared and constant, so copies of the record all point at the same ones.
    record.chestPreviews = std::make_shared<const PassChestPreviews>(readPassChestPreviews(state[PASS_CHEST_PREVIEWS]));
    record.earningRules = readPassEarningRules(state[PASS_EARNING_RULES]);
    // A state with no experience field is returned if it says that it is not available, and
    // refused if it says that it is. A fault in what every state holds refuses it either way. The
    // previews and the earning rules have no say in this, as no reader is marked for them.
    if (!always.whole() || (record.available && !available.whole()))
        return std::nullopt;
    return record;
}

std::optional<PassEarningRules> readPassEarningRules(const Value& rules) {
    if (!rules.isObject())
        return std::nullopt;
    return PassEarningRules{.completionXp = rules[PASS_EARNING_COMPLETION_XP].asInt(),
                            .winXp = rules[PASS_EARNING_WIN_XP].asInt(),
                            .eligibleModes = rules[PASS_EARNING_MODES].asTexts(),
                            .eligibleKinds = readAll(rules[PASS_EARNING_KINDS], [](const Value& kind) {
                                // A kind that this game does not know becomes `Other` and is not
                                // dropped, so the list keeps an entry for it.
                                return readWireName<PassBattleKind>(kind).value_or(PassBattleKind::Other);
                            })};
}

std::optional<PassClaimReceipt> readPassReceipt(const Value& receipt) {
    FieldReader fields(receipt);
    const Value& wild = receipt[PASS_RECEIPT_WILD_CARDS];
    const Value& selected = receipt[PASS_RECEIPT_SELECTED_OPTION];
    // The wild cards and the chosen option may be missing, but if they are sent they must be of
    // their kinds.
    fields.require((wild.isAbsent() || wild.isObject()) && (selected.isAbsent() || selected.isText()));
    // The wild cards' revision is only required beside the cards themselves. A receipt with
    // neither is whole; one with the cards but no revision is refused. The unlock level and the
    // enabled flag are required in both cases.
    PassClaimReceipt read{.rewardId = fields.number(KEY_PASS_REWARD_ID),
                          .replayed = fields.flag(PASS_RECEIPT_REPLAYED),
                          .granted = fields.amounts(PASS_RECEIPT_GRANTED),
                          .selectedOption = selected.asText(),
                          .wildCards = wild.isAbsent() ? std::nullopt : std::optional(readWildBalances(wild)),
                          .wildRevision = wild.isAbsent() ? receipt[PASS_RECEIPT_WILD_REVISION].asInt64()
                                                          : fields.number(PASS_RECEIPT_WILD_REVISION),
                          .wildUnlockLevel = fields.number(PASS_RECEIPT_WILD_UNLOCK_LEVEL),
                          .wildEnabled = fields.flag(PASS_RECEIPT_WILD_ENABLED)};
    return fields.whole() ? std::optional(std::move(read)) : std::nullopt;
}

std::optional<ClanGiftReceipt> readClanGiftReceipt(const Value& receipt) {
    FieldReader fields(receipt);
    // The flag has to be true, not just a flag: a gift that was not claimed gives no receipt. The
    // record does not keep it, as it could hold nothing else.
    fields.require(receipt[PASS_GIFT_CLAIMED].isTrue());
    const ClanGiftReceipt read{.purchaseId = fields.number(KEY_PASS_PURCHASE_ID),
                               .coins = fields.count(PASS_GIFT_COINS),
                               .replayed = fields.flag(PASS_RECEIPT_REPLAYED),
                               .granted = fields.count(PASS_RECEIPT_GRANTED),
                               .balance = fields.count(PASS_GIFT_BALANCE)};
    return fields.whole() ? std::optional(read) : std::nullopt;
}

Value passEarningRulesDocument(const PassEarningRules& rules) {
    // A kind that was read as `Other` is written under that name, so a word this game did not know
    // does not survive being read and written again.
    return Value::object({{PASS_EARNING_COMPLETION_XP, rules.completionXp},
                          {PASS_EARNING_WIN_XP, rules.winXp},
                          {PASS_EARNING_MODES, rules.eligibleModes},
                          {PASS_EARNING_KINDS, documentsOf(rules.eligibleKinds, [](PassBattleKind kind) {
                               return Value(wireName(kind));
                           })}});
}

Value passSeasonDocument(const PassSeason& season) {
    // A season without a number is written with an empty value and not with 0, since
    // `seasonFields` refuses a 0 that is sent.
    return Value::object({{KEY_PASS_SEASON_ID, season.seasonId},
                          {PASS_SEASON_NUMBER, season.seasonNumber != 0 ? Value(season.seasonNumber) : Value()},
                          {PASS_STARTS_AT, season.startsAt},
                          {PASS_ENDS_AT, season.endsAt},
                          {PASS_EARNED_TIER, season.earnedTier}});
}

Value passMissionDocument(const PassMissionRecord& mission) {
    // A missing metric is written as an empty value. The intro may read back like that, but a
    // mission of a state would then be refused by `missionFields`.
    return Value::object({{PASS_MISSION_ID, mission.id},
                          {PASS_MISSION_METRIC, mission.metric ? Value(wireName(*mission.metric)) : Value()},
                          {PASS_MISSION_TARGET, mission.target},
                          {PASS_XP, mission.xp},
                          {PASS_MISSION_RELEASE_DAY, mission.releaseDay},
                          {PASS_MISSION_MODES, mission.modes},
                          {PASS_MISSION_PROGRESS, mission.progress},
                          {PASS_MISSION_COMPLETED, mission.completed},
                          {PASS_MISSION_RELEASES_AT, mission.releasesAt}});
}

Value passStateDocument(const PassStateRecord& state) {
    // The season's fields, the earned tier among them, come from the base part of the state, so
    // they are not repeated in the merged list. Every field is written whether or not the state is
    // available, and a state without previews gets empty ones, so the null pointer is never
    // followed.
    return passSeasonDocument(state).merge(Value::object(
        {{PASS_AVAILABLE, state.available},
         {PASS_ENABLED, state.enabled},
         {PASS_SERVER_TIME, state.serverTime},
         {PASS_ARCHIVE, documentsOf(state.archive, passSeasonDocument)},
         {PASS_CONFIG_REVISION, state.configRevision},
         {PASS_MINIMUM_LEVEL, state.minimumLevel},
         {PASS_ELIGIBLE, state.eligible},
         {PASS_PREMIUM, state.premium},
         {PASS_XP, state.xp},
         {PASS_TOTAL_XP, state.totalXp},
         {PASS_ROAD, documentsOf(state.road, roadTierDocument)},
         {PASS_UNCLAIMED_REWARDS, documentsOf(state.unclaimedRewards, rewardPartDocument)},
         {PASS_INTRO, passMissionDocument(state.intro)},
         {PASS_MISSIONS, documentsOf(state.missions, passMissionDocument)},
         {PASS_PRESENTATION, state.presentation},
         {PASS_CHEST_PREVIEWS,
          passChestPreviewsDocument(state.chestPreviews ? *state.chestPreviews : PassChestPreviews())},
         {PASS_EARNING_RULES, state.earningRules ? passEarningRulesDocument(*state.earningRules) : Value()}}));
}

Value passReceiptDocument(const PassClaimReceipt& receipt) {
    // The revision is written even where there are no wild cards; `readPassReceipt` then takes it
    // without a check.
    return Value::object(
        {{KEY_PASS_REWARD_ID, receipt.rewardId},
         {PASS_RECEIPT_REPLAYED, receipt.replayed},
         {PASS_RECEIPT_GRANTED, rewardAmountsDocument(receipt.granted)},
         {PASS_RECEIPT_SELECTED_OPTION, receipt.selectedOption},
         {PASS_RECEIPT_WILD_CARDS, receipt.wildCards ? wildBalancesDocument(*receipt.wildCards) : Value()},
         {PASS_RECEIPT_WILD_REVISION, receipt.wildRevision},
         {PASS_RECEIPT_WILD_UNLOCK_LEVEL, receipt.wildUnlockLevel},
         {PASS_RECEIPT_WILD_ENABLED, receipt.wildEnabled}});
}

Value clanGiftReceiptDocument(const ClanGiftReceipt& receipt) {
    // The claimed flag is written as a fixed true, for the record has no field for it and
    // `readClanGiftReceipt` accepts nothing else.
    return Value::object({{KEY_PASS_PURCHASE_ID, receipt.purchaseId},
                          {PASS_GIFT_COINS, receipt.coins},
                          {PASS_GIFT_CLAIMED, true},
                          {PASS_RECEIPT_REPLAYED, receipt.replayed},
                          {PASS_RECEIPT_GRANTED, receipt.granted},
                          {PASS_GIFT_BALANCE, receipt.balance}});
}

}  // namespace brannoc
