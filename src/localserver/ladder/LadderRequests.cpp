#include "localserver/ladder/LadderRequests.h"

#include <algorithm>

#include "localserver/chests/Chests.h"
#include "protocol/MapContributions.h"
#include "protocol/MapSnapshot.h"
#include "protocol/Reading.h"
#include "protocol/RewardSlots.h"

namespace brannoc::localserver {
namespace {

constexpr std::size_t TOP_CLANS = 50;
constexpr int PODIUM = 3;

std::vector<MapSector> sectorsOf(const WarBoard& board) {
    std::vector<MapSector> sectors;
    for (int index = 0; index < sector::COUNT; ++index) {
        sectors.push_back({.code = sector::code(index),
                           .q = sector::q(index),
                           .r = sector::r(index),
                           .type = sector::type(index),
                           .ownerClanId = concat(board.owners[index]),
                           .defense = board.defense[index]});
    }
    for (const SeatedClan& contender : board.contenders)
        sectors[contender.home].originalHomeClanId = concat(contender.clan);
    return sectors;
}

std::vector<std::string> codesOf(const std::vector<int>& sectors) {
    std::vector<std::string> codes;
    for (const int index : sectors) {
        if (index != sector::NONE)
            codes.push_back(sector::code(index));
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
        LadderSnapshot detail = snapshot(user);
        detail.selectedSectorCode = sector::code(target);
        send(user, CMD_KESH_MAP_SECTOR_DETAIL, ladderPayloadFields(ladderSnapshotDocument(detail)));
    });
}

void LadderRequests::answerDocument(std::string_view name, std::string_view response, Action action, bool withDecks) {
    answer(name, response, [this, action, withDecks](const Request& request) {
        const LadderRequest asked = readLadderRequestFields(request.params);
        const Value echo = ladderEchoDocument(asked);
        try {
            require(asked.format == LADDER_FORMAT && asked.protocolVersion == LADDER_PROTOCOL_VERSION,
                    LadderRefusal::UpdateRequired);
            TypedObject result = ladderPayloadFields((this->*action)(request.user, asked).merge(echo));
            if (withDecks)
                result.merge(warDeckFields(warDecks(request.user), WAR_DECK_COUNT));
            return result;
        } catch (Refusal& refusal) {
            refusal.details.merge(ladderPayloadFields(echo));
            throw;
        }
    });
}

std::vector<WarDeck> LadderRequests::warDecks(UserId user) {
    std::vector<WarDeck> decks;
    for (const WarBattles::DeckStatus& deck : _wars.decks(user))
        decks.push_back({deck.index, deck.name, deck.slots, deck.ready, deck.usedToday, deck.inUse});
    return decks;
}

Value LadderRequests::state(UserId user, const LadderRequest&) {
    return ladderSnapshotDocument(snapshot(user));
}

LadderSnapshot LadderRequests::snapshot(UserId user) {
    const LadderSeason& season = _ladder.season();
    LadderSnapshot snapshot;
    snapshot.season = describeSeason();
    snapshot.serverNowMs = static_cast<double>(now());
    snapshot.decks = warDecks(user);
    snapshot.entryMembershipWaitHours = _clans.benefitsWaitHours();
    for (const SeasonPrize& prize : _ladder.warrior(user).prizes)
        snapshot.pendingRewards.push_back({concat(prize.season), prize.chestId});
    for (int rank = 1; rank <= std::min<int>(PODIUM, static_cast<int>(season.champions.size())); ++rank) {
        const SeatedClan& champion = season.champions[rank - 1];
        snapshot.previousChampions.push_back({.rank = rank,
                                              .name = champion.name,
                                              .score = champion.score,
                                              .seasonId = season.number - 1,
                                              .clanId = concat(champion.clan)});
    }
    const ClanId clan = _clans.membership(user).clan;
    if (_clans.find(clan) == nullptr)
        return snapshot;
    const int group = _ladder.shownGroup(clan);
    if (group < 0) {
        snapshot.player = describePlayer(user, nullptr);
        return snapshot;
    }

    const WarBoard& board = season.groups[group];
    MapGroup& shown = snapshot.group.emplace(
        MapGroup{.id = concat(group + 1), .index = group + 1, .revision = concat(board.revision)});
    for (const SeatedClan& contender : board.contenders)
        shown.clans.push_back(describeClan(contender));
    snapshot.player = describePlayer(user, &board);
    snapshot.sectors = sectorsOf(board);
    return snapshot;
}

/// The war's hours of each day, as the schedule has them; a day is one window when the war never rests.
MapSeason LadderRequests::describeSeason() {
    const LadderSeason& season = _ladder.season();
    const WarSchedule schedule = _ladder.schedule();
    const WarWindow window = _ladder.clock().window(now());
    const auto hour = [](int value) { return concat(value < 10 ? "0" : "", value, ":00"); };
    return {.id = concat(season.number),
            .number = season.number,
            .state = SeasonState::Active,
            .phase = _ladder.phase(),
            .endMs = static_cast<double>(season.endsAt),
            .windowStartMs = static_cast<double>(window.startsAt),
            .windowEndMs = static_cast<double>(window.endsAt),
            .windowOpen = window.open,
            .dayKey = concat(now() / DAY_MS),
            .dailyWindows = {{hour(schedule.warFromHour), hour(schedule.warUntilHour)}},
            .timeZone = SEASON_TIME_ZONE_UTC};
}

/// Without a board, for a player whose clan waits for its seat.
MapPlayer LadderRequests::describePlayer(UserId user, const WarBoard* board) {
    const Warrior& warrior = _ladder.warrior(user);
    const int wait = _clans.benefitsWaitSeconds(user);
    const bool open = _ladder.phase() != SeasonPhase::Settling && _ladder.clock().window(now()).open;
    MapPlayer player{.clanId = concat(warrior.clan),
                     .canBattle = wait == 0 && open,
                     .waitingNextSeason = board == nullptr,
                     .admissionEnabled = true,
                     .canSetPriority = _clans.leads(user),
                     .entryMembershipReadyAtMs = wait > 0 ? static_cast<double>(now() + wait * SECOND_MS) : 0};
    if (board == nullptr)
        return player;
    const SeatedClan& contender = *board->find(warrior.clan);
    player.comebackLocked = board->isLocked(warrior.clan);
    player.targetMode = warrior.aimsByHand ? TargetMode::Manual : TargetMode::Auto;
    player.manualTargetCode = warrior.manualTarget == sector::NONE ? "" : sector::code(warrior.manualTarget);
    player.priorityTargetCodes = codesOf({contender.priority});
    player.originalHomeCode = sector::code(contender.home);
    player.legalTargetCodes = codesOf(board->legalTargets(warrior.clan));
    return player;
}

MapClan LadderRequests::describeClan(const SeatedClan& contender) {
    MapClan record{.id = concat(contender.clan),
                   .name = contender.name,
                   .active = contender.active,
                   .originalHomeCode = sector::code(contender.home)};
    if (const Clan* clan = _clans.find(contender.clan)) {
        record.name = clan->name;
        record.badge = clan->badgeId;
        record.frame = clan->frameId;
        record.tag = clan->tag;
    }
    return record;
}

int LadderRequests::legalTarget(UserId user, const LadderRequest& asked) {
    const WarBoard& board = _ladder.boardOf(user);
    const ClanId clan = _clans.membership(user).clan;
    const int target = sector::byCode(asked.sectorCode);
    require(!board.isLocked(clan), LadderRefusal::Comeback);
    require(std::ranges::count(board.legalTargets(clan), target) > 0, LadderRefusal::TargetInvalid);
    return target;
}

Value LadderRequests::setTargetMode(UserId user, const LadderRequest& asked) {
    const WarBoard& board = _ladder.boardOf(user);
    Warrior& warrior = _ladder.warrior(user);
    warrior.aimsByHand = asked.targetMode == TargetMode::Manual;
    require(!warrior.aimsByHand || std::ranges::count(board.legalTargets(warrior.clan), warrior.manualTarget) > 0,
            LadderRefusal::ManualTargetRequired);
    return state(user, asked);
}

Value LadderRequests::setManualTarget(UserId user, const LadderRequest& asked) {
    Warrior& warrior = _ladder.warrior(user);
    warrior.manualTarget = legalTarget(user, asked);
    warrior.aimsByHand = true;
    return state(user, asked);
}

Value LadderRequests::setPriorityTarget(UserId user, const LadderRequest& asked) {
    const int target = legalTarget(user, asked);
    require(_clans.leads(user), LadderRefusal::AdminRequired);
    WarBoard& board = _ladder.editBoardOf(user);
    board.find(_clans.membership(user).clan)->priority = target;
    ++board.revision;
    return state(user, asked);
}

Value LadderRequests::getDecks(UserId, const LadderRequest&) {
    return Value::object();
}

Value LadderRequests::saveDeck(UserId user, const LadderRequest& asked) {
    _wars.save(user, asked.deckIndex, asked.deckName, asked.slots);
    return Value::object();
}

Value LadderRequests::claimReward(UserId user, const LadderRequest& asked) {
    std::vector<SeasonPrize>& prizes = _ladder.warrior(user).prizes;
    const auto prize = std::ranges::find(prizes, Value(asked.rewardId).asInt(), &SeasonPrize::season);
    require(prize != prizes.end(), LadderRefusal::RewardNotFound);
    Chests& chests = feature<Chests>();
    require(!chests.holds(user, CHEST_SLOT_MAP), LadderRefusal::ChestSlotOccupied);
    const int chestId = prize->chestId;
    prizes.erase(prize);
    chests.give(user, CHEST_SLOT_MAP, chestId);
    return mapRewardClaimDocument({.chestId = chestId, .chestSlot = CHEST_SLOT_MAP});
}

Value LadderRequests::contributions(UserId user, const LadderRequest&) {
    const Clan* clan = _clans.clanOf(user);
    require(clan != nullptr, LadderRefusal::NoBattalion);
    std::vector<UserId> members = clan->members;
    std::ranges::stable_sort(members, std::greater(), [this](UserId member) { return _ladder.warrior(member).score; });
    std::vector<MapContribution> rows;
    for (const UserId member : members) {
        const Account& account = feature<Accounts>().get(member);
        const Warrior& warrior = _ladder.warrior(member);
        rows.push_back({.rank = static_cast<int>(rows.size()) + 1,
                        .member = {.userId = member,
                                   .username = account.name,
                                   .playerTag = account.tag,
                                   .role = _clans.membership(member).role},
                        .score = static_cast<double>(warrior.score),
                        .battleCount = warrior.battles});
    }
    return mapContributionsDocument(rows);
}

std::vector<LadderStanding> LadderRequests::describeRanking(int group, ClanId own) {
    const std::vector<WarBoard>& groups = _ladder.season().groups;
    const auto actives = [](const WarBoard& board) {
        return std::ranges::count(board.contenders, true, &SeatedClan::active);
    };
    const WarBoard& board = groups[group];
    std::vector<LadderStanding> entries;
    for (const SeatedClan& contender : board.ranking()) {
        const int rank = static_cast<int>(entries.size()) + 1;
        MapClan clan = describeClan(contender);
        LadderStanding& entry =
            entries.emplace_back(LadderStanding{.rank = rank,
                                                .name = std::move(clan.name),
                                                .tag = std::move(clan.tag),
                                                .badge = std::move(clan.badge),
                                                .frame = std::move(clan.frame),
                                                .active = clan.active,
                                                .isOwn = contender.clan == own,
                                                .earnedScore = contender.score,
                                                .ownedSectors = board.ownedBy(contender.clan),
                                                .podium = group == 0 && rank <= PODIUM,
                                                .id = std::move(clan.id),
                                                .originalHomeCode = std::move(clan.originalHomeCode)});
        if (rank == 1 && group == 0) {
            entry.move = StandingMove::Title;
        } else if (rank == 1 && actives(groups[group - 1]) > 1) {
            entry.move = StandingMove::Up;
            entry.destinationGroup = group;
        } else if (rank > 1 && rank == actives(board) && group + 1 < std::ssize(groups)) {
            entry.move = StandingMove::Down;
            entry.destinationGroup = group + 2;
        }
    }
    return entries;
}

Value LadderRequests::standings(UserId user, const LadderRequest& asked) {
    return ladderStandingsDocument(rankings(user, asked.scope));
}

LadderStandings LadderRequests::rankings(UserId user, LadderScope scope) {
    const LadderSeason& season = _ladder.season();
    const ClanId own = _clans.membership(user).clan;
    LadderStandings result;
    result.season = describeSeason();
    result.status = StandingsStatus::Ready;
    result.scope = scope;
    const auto status = [&result](StandingsStatus status) {
        result.status = status;
        return result;
    };
    const SeasonPhase phase = _ladder.phase();
    if (phase == SeasonPhase::Training)
        return status(StandingsStatus::Preparing);
    if (phase == SeasonPhase::Settling)
        return status(StandingsStatus::Finalizing);
    if (scope != LadderScope::Top) {
        const int group = _ladder.shownGroup(own);
        if (_clans.find(own) == nullptr)
            return status(StandingsStatus::NoClan);
        if (group < 0)
            return status(StandingsStatus::Waiting);
        result.entries = describeRanking(group, own);
        return result;
    }

    for (int group = 0; group < std::ssize(season.groups); ++group) {
        std::ranges::copy_if(describeRanking(group, own), std::back_inserter(result.entries),
                             [](const LadderStanding& entry) { return entry.active.value_or(false); });
    }
    std::ranges::stable_sort(result.entries, std::greater(), &LadderStanding::earnedScore);
    int rank = 0;
    for (LadderStanding& entry : result.entries) {
        entry.rank = ++rank;
        if (entry.isOwn)
            result.ownClan = entry;
    }
    result.entries.resize(std::min(result.entries.size(), TOP_CLANS));
    return result;
}

}  // namespace brannoc::localserver
