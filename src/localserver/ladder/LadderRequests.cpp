#include "localserver/ladder/LadderRequests.h"

#include <algorithm>

#include "localserver/chests/Chests.h"
#include "protocol/Chests.h"

namespace brannoc::localserver {
namespace {

constexpr std::size_t TOP_CLANS = 50;
constexpr int PODIUM = 3;

Value describeSectors(const WarBoard& board) {
    Value sectors = Value::array();
    for (int index = 0; index < sector::COUNT; ++index) {
        sectors.push(Value::object({{"code", sector::code(index)},
                                    {"q", sector::q(index)},
                                    {"r", sector::r(index)},
                                    {"type", sector::type(index)},
                                    {"ownerClanId", board.owners[index]},
                                    {"defense", board.defense[index]}}));
    }
    for (const SeatedClan& contender : board.contenders)
        sectors.editItems()[contender.home].set("originalHomeClanId", contender.clan);
    return sectors;
}

Value codesOf(const std::vector<int>& sectors) {
    Value codes = Value::array();
    for (const int index : sectors) {
        if (index != sector::NONE)
            codes.push(sector::code(index));
    }
    return codes;
}

}  // namespace

LadderRequests::LadderRequests(Server& server) : Feature(server) {
    answerDocument(REQ_KESH_MAP_STATE, CMD_KESH_MAP_STATE, &LadderRequests::state);
    answerDocument(REQ_KESH_MAP_SET_TARGET_MODE, CMD_KESH_MAP_SET_TARGET_MODE, &LadderRequests::setTargetMode);
    answerDocument(REQ_KESH_MAP_SET_MANUAL_TARGET, CMD_KESH_MAP_SET_MANUAL_TARGET, &LadderRequests::setManualTarget);
    answerDocument(REQ_KESH_MAP_SET_PRIORITY_TARGET, CMD_KESH_MAP_SET_PRIORITY_TARGET,
                   &LadderRequests::setPriorityTarget);
    answerDocument(REQ_KESH_MAP_GET_DECKS, CMD_KESH_MAP_GET_DECKS, &LadderRequests::getDecks, true);
    answerDocument(REQ_KESH_MAP_SAVE_DECK, CMD_KESH_MAP_SAVE_DECK, &LadderRequests::saveDeck, true);
    answerDocument(REQ_KESH_MAP_CLAIM_REWARD, CMD_KESH_MAP_CLAIM_REWARD, &LadderRequests::claimReward);
    answerDocument(REQ_KESH_MAP_BATTALION_CONTRIBUTIONS, CMD_KESH_MAP_BATTALION_CONTRIBUTIONS,
                   &LadderRequests::contributions);
    answerDocument(REQ_KESH_MAP_LEADERBOARDS, CMD_KESH_MAP_LEADERBOARDS, &LadderRequests::standings);
    // After a battle the player finds the sector fought for chosen on the map.
    on(_wars.struck, [this](UserId user, int target) {
        send(user, CMD_KESH_MAP_SECTOR_DETAIL,
             Ladder::envelope(state(user, Value()).set("selectedSectorCode", sector::code(target))));
    });
}

void LadderRequests::answerDocument(std::string_view name, std::string_view response, Action action, bool withDecks) {
    answer(name, response, [this, action, withDecks](const Request& request) {
        const Value asked = request.params.getJson(KEY_KESH_MAP_LADDER_PAYLOAD);
        const Value echo = Value::object({{"requestId", asked["requestId"].asInt()}});
        try {
            require(asked["format"].asText() == LADDER_FORMAT &&
                        asked["protocolVersion"].asInt() == LADDER_PROTOCOL_VERSION,
                    "kesh_map_update_required");
            TypedObject result = Ladder::envelope((this->*action)(request.user, asked).merge(echo));
            if (withDecks)
                result.put(KEY_KESH_MAP_MAX_DECKS, WAR_DECK_COUNT).put(KEY_KESH_MAP_DECKS, typedDecks(request.user));
            return result;
        } catch (Refusal& refusal) {
            refusal.details.merge(Ladder::envelope(echo));
            throw;
        }
    });
}

TypedArray LadderRequests::typedDecks(UserId user) {
    TypedArray decks;
    for (const WarBattles::DeckStatus& deck : _wars.decks(user)) {
        decks.emplace_back(TypedObject{{KEY_KESH_MAP_DECK_INDEX, deck.index},
                                       {KEY_KESH_MAP_DECK_NAME, deck.name},
                                       {KEY_KESH_MAP_DECK, TypedArray(deck.slots.begin(), deck.slots.end())},
                                       {KEY_KESH_MAP_DECK_READY, deck.ready},
                                       {KEY_KESH_MAP_DECK_USED_TODAY, deck.usedToday},
                                       {KEY_KESH_MAP_DECK_IN_USE, deck.inUse}});
    }
    return decks;
}

Value LadderRequests::state(UserId user, const Value&) {
    const LadderSeason& season = _ladder.season();
    Value snapshot = Value::object({{"season", describeSeason()},
                                    {"serverNowMs", now()},
                                    {"decks", toValue(_wars.decks(user))},
                                    {"entryMembershipWaitHours", _clans.benefitsWaitHours()}});
    for (const SeasonPrize& prize : _ladder.warrior(user).prizes)
        snapshot.edit("pendingRewards").push(Value::object({{"id", concat(prize.season)}, {"chestId", prize.chestId}}));
    for (int rank = 1; rank <= std::min<int>(PODIUM, static_cast<int>(season.champions.size())); ++rank) {
        const SeatedClan& champion = season.champions[rank - 1];
        snapshot.edit("previousChampions")
            .push(Value::object({{"seasonId", season.number - 1},
                                 {"clanId", champion.clan},
                                 {"rank", rank},
                                 {"name", champion.name},
                                 {"score", champion.score}}));
    }
    const ClanId clan = _clans.membership(user).clan;
    if (_clans.find(clan) == nullptr)
        return snapshot;
    const int group = _ladder.shownGroup(clan);
    if (group < 0)
        return snapshot.set("player", describePlayer(user, nullptr));

    const WarBoard& board = season.groups[group];
    Value clans = Value::array();
    for (const SeatedClan& contender : board.contenders)
        clans.push(describeClan(contender));
    snapshot.set(
        "group",
        Value::object({{"id", group + 1}, {"index", group + 1}, {"revision", board.revision}, {"clans", clans}}));
    return snapshot.set("player", describePlayer(user, &board)).set("sectors", describeSectors(board));
}

/// The war's hours of each day, as the schedule has them; a day is one window when the war never rests.
Value LadderRequests::describeSeason() {
    const LadderSeason& season = _ladder.season();
    const WarSchedule schedule = _ladder.schedule();
    const WarWindow window = _ladder.clock().window(now());
    const auto hour = [](int value) { return concat(value < 10 ? "0" : "", value, ":00"); };
    return Value::object(
        {{"id", season.number},
         {"number", season.number},
         {"state", "active"},
         {"phase", wireName(_ladder.phase())},
         {"endMs", season.endsAt},
         {"windowStartMs", window.startsAt},
         {"windowEndMs", window.endsAt},
         {"windowOpen", window.open},
         {"dayKey", concat(now() / DAY_MS)},
         {"dailyWindows",
          Value::array({Value::object({{"start", hour(schedule.warFromHour)}, {"end", hour(schedule.warUntilHour)}})})},
         {"timeZone", "UTC"}});
}

/// Without a board, for a player whose clan waits for its seat.
Value LadderRequests::describePlayer(UserId user, const WarBoard* board) {
    const Warrior& warrior = _ladder.warrior(user);
    const int wait = _clans.benefitsWaitSeconds(user);
    const bool open = _ladder.phase() != SeasonPhase::Settling && _ladder.clock().window(now()).open;
    Value player = Value::object({{"clanId", warrior.clan},
                                  {"canBattle", wait == 0 && open},
                                  {"admissionEnabled", true},
                                  {"waitingNextSeason", board == nullptr},
                                  {"canSetPriority", _clans.leads(user)},
                                  {"entryMembershipReadyAtMs", wait > 0 ? now() + wait * SECOND_MS : 0}});
    if (board == nullptr)
        return player;
    const SeatedClan& contender = *board->find(warrior.clan);
    return player.merge(Value::object(
        {{"comebackLocked", board->isLocked(warrior.clan)},
         {"targetMode", warrior.aimsByHand ? TARGET_MODE_MANUAL : TARGET_MODE_AUTO},
         {"manualTargetCode", warrior.manualTarget == sector::NONE ? "" : sector::code(warrior.manualTarget)},
         {"priorityTargetCodes", codesOf({contender.priority})},
         {"originalHomeCode", sector::code(contender.home)},
         {"legalTargetCodes", codesOf(board->legalTargets(warrior.clan))}}));
}

Value LadderRequests::describeClan(const SeatedClan& contender) {
    Value record = Value::object({{"id", contender.clan},
                                  {"name", contender.name},
                                  {"active", contender.active},
                                  {"originalHomeCode", sector::code(contender.home)}});
    if (const Clan* clan = _clans.find(contender.clan))
        record.set("name", clan->name).set("tag", clan->tag).set("badge", clan->badgeId).set("frame", clan->frameId);
    return record;
}

int LadderRequests::legalTarget(UserId user, const Value& asked) {
    const WarBoard& board = _ladder.boardOf(user);
    const ClanId clan = _clans.membership(user).clan;
    const int target = sector::byCode(asked["sectorCode"].asText());
    require(!board.isLocked(clan), "kesh_map_ladder_comeback");
    require(std::ranges::count(board.legalTargets(clan), target) > 0, "kesh_map_target_invalid");
    return target;
}

Value LadderRequests::setTargetMode(UserId user, const Value& asked) {
    const WarBoard& board = _ladder.boardOf(user);
    Warrior& warrior = _ladder.warrior(user);
    warrior.aimsByHand = asked["targetMode"].asText() == TARGET_MODE_MANUAL;
    require(!warrior.aimsByHand || std::ranges::count(board.legalTargets(warrior.clan), warrior.manualTarget) > 0,
            "kesh_map_manual_target_required");
    return state(user, asked);
}

Value LadderRequests::setManualTarget(UserId user, const Value& asked) {
    Warrior& warrior = _ladder.warrior(user);
    warrior.manualTarget = legalTarget(user, asked);
    warrior.aimsByHand = true;
    return state(user, asked);
}

Value LadderRequests::setPriorityTarget(UserId user, const Value& asked) {
    const int target = legalTarget(user, asked);
    require(_clans.leads(user), "kesh_map_admin_required");
    WarBoard& board = _ladder.editBoardOf(user);
    board.find(_clans.membership(user).clan)->priority = target;
    ++board.revision;
    return state(user, asked);
}

Value LadderRequests::getDecks(UserId, const Value&) {
    return Value::object();
}

Value LadderRequests::saveDeck(UserId user, const Value& asked) {
    _wars.save(user, asked["deckIndex"].asInt(), asked["deckName"].asText(), asked["slots"].asTexts());
    return Value::object();
}

Value LadderRequests::claimReward(UserId user, const Value& asked) {
    std::vector<SeasonPrize>& prizes = _ladder.warrior(user).prizes;
    const auto prize = std::ranges::find(prizes, asked["rewardId"].asInt(), &SeasonPrize::season);
    require(prize != prizes.end(), "kesh_map_reward_not_found");
    Chests& chests = feature<Chests>();
    require(!chests.holds(user, CHEST_SLOT_MAP), "kesh_map_chest_slot_occupied");
    const int chestId = prize->chestId;
    prizes.erase(prize);
    chests.give(user, CHEST_SLOT_MAP, chestId);
    return Value::object({{"chestId", chestId}, {"chestSlot", CHEST_SLOT_MAP}});
}

Value LadderRequests::contributions(UserId user, const Value&) {
    const Clan* clan = _clans.clanOf(user);
    require(clan != nullptr, "kesh_map_no_battalion");
    std::vector<UserId> members = clan->members;
    std::ranges::stable_sort(members, std::greater(), [this](UserId member) { return _ladder.warrior(member).score; });
    Value rows = Value::array();
    for (const UserId member : members) {
        const Account& account = feature<Accounts>().get(member);
        const Warrior& warrior = _ladder.warrior(member);
        rows.push(Value::object({{CONTRIBUTION_RANK, rows.size() + 1},
                                 {CONTRIBUTION_USER_ID, member},
                                 {CONTRIBUTION_USERNAME, account.name},
                                 {CONTRIBUTION_PLAYER_TAG, account.tag},
                                 {CONTRIBUTION_ROLE, _clans.membership(member).role},
                                 {CONTRIBUTION_SCORE, warrior.score},
                                 {CONTRIBUTION_BATTLES, warrior.battles}}));
    }
    return Value::object({{CONTRIBUTION_MEMBERS, rows}});
}

Value LadderRequests::describeRanking(int group, ClanId own) {
    const std::vector<WarBoard>& groups = _ladder.season().groups;
    const auto actives = [](const WarBoard& board) {
        return std::ranges::count(board.contenders, true, &SeatedClan::active);
    };
    const WarBoard& board = groups[group];
    Value entries = Value::array();
    for (const SeatedClan& contender : board.ranking()) {
        const int rank = static_cast<int>(entries.size()) + 1;
        Value entry = describeClan(contender);
        entry.merge(Value::object({{"rank", rank},
                                   {"isOwn", contender.clan == own},
                                   {"earnedScore", contender.score},
                                   {"ownedSectors", board.ownedBy(contender.clan)},
                                   {"podium", group == 0 && rank <= PODIUM}}));
        if (rank == 1 && group == 0)
            entry.set("movement", "title");
        else if (rank == 1 && actives(groups[group - 1]) > 1)
            entry.set("movement", "up").set("destinationGroup", group);
        else if (rank > 1 && rank == actives(board) && group + 1 < std::ssize(groups))
            entry.set("movement", "down").set("destinationGroup", group + 2);
        entries.push(std::move(entry));
    }
    return entries;
}

Value LadderRequests::standings(UserId user, const Value& asked) {
    const LadderSeason& season = _ladder.season();
    const ClanId own = _clans.membership(user).clan;
    const bool top = asked["scope"].asText() == LADDER_SCOPE_TOP;
    Value result = Value::object(
        {{"season", describeSeason()}, {"status", "ready"}, {"scope", top ? LADDER_SCOPE_TOP : LADDER_SCOPE_GROUP}});
    const SeasonPhase phase = _ladder.phase();
    if (phase == SeasonPhase::Training)
        return result.set("status", "preparing");
    if (phase == SeasonPhase::Settling)
        return result.set("status", "finalizing");
    if (!top) {
        const int group = _ladder.shownGroup(own);
        if (_clans.find(own) == nullptr)
            return result.set("status", "no_clan");
        return group < 0 ? result.set("status", "waiting")
                         : result.set("group", Value::object({{"clans", describeRanking(group, own)}}));
    }

    std::vector<Value> entries;
    for (int group = 0; group < std::ssize(season.groups); ++group) {
        const Value ranking = describeRanking(group, own);
        std::ranges::copy_if(ranking.items(), std::back_inserter(entries),
                             [](const Value& entry) { return entry["active"].asBool(); });
    }
    std::ranges::stable_sort(entries, std::greater(), [](const Value& entry) { return entry["earnedScore"].asInt(); });
    int rank = 0;
    for (Value& entry : entries) {
        if (entry.set("rank", ++rank)["isOwn"].asBool())
            result.set("ownClan", entry);
    }
    entries.resize(std::min(entries.size(), TOP_CLANS));
    return result.set("entries", entries);
}

}  // namespace brannoc::localserver
