// What the challenge manager keeps in its journal: entries, claims and the last board.

#include "client/manager/challenge/ChallengeManager.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/util/StringUtil.h"
#include "platform/core/NamedStore.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Challenge.h"

#include <algorithm>

namespace brannoc {
namespace {

using enum ChallengeAction;

constexpr char STORAGE_FAILED[] = "challenge_storage_failed";

// The keys of an account's record.
constexpr char ENTRY_ID[] = "entryId";
constexpr char ENTRY_EVENT[] = "entryEvent";
constexpr char CLAIM_ID[] = "claimId";
constexpr char PRESENTATION[] = "presentation";
constexpr char BOARD[] = "challengeBoard";
/// Of each standing of the stored board.
constexpr char RANK_DELTA[] = "rankDelta";

std::string makeEntryId() {
    return concat("challenge_", StringUtil::base36(wallMs()), "_",
                  StringUtil::base36(toInt64(randomUnit() * INT32_MAX)));
}

}  // namespace

const Value& ChallengeManager::journal() const {
    return std::as_const(_store).data()[_account.scope];
}

bool ChallengeManager::writeJournal(std::initializer_list<Value::Member> changes) {
    for (const auto& [key, value] : changes)
        _store.data().edit(_account.scope).set(key, value);
    return _store.flush();
}

void ChallengeManager::resendJournal() {
    if (pendingEntry())
        enter();
    if (journal().has(CLAIM_ID))
        claim(journal()[CLAIM_ID].asInt64());
}

void ChallengeManager::forgetOperation(ChallengeAction action, bool settled) {
    if (action == Enter) {
        // An entry that did not happen keeps the occurrence it was for until the next one is written.
        writeJournal(settled ? std::initializer_list<Value::Member>{{ENTRY_ID, {}}, {ENTRY_EVENT, {}}}
                             : std::initializer_list<Value::Member>{{ENTRY_ID, {}}});
    } else if (action == Claim) {
        writeJournal({{CLAIM_ID, {}}});
    }
}

// Entries

bool ChallengeManager::pendingEntry() const {
    return journal().has(ENTRY_ID);
}

void ChallengeManager::enter() {
    bindAccount();
    if (busy(Enter) || (!pendingEntry() && !canEnter()))
        return;
    if (!pendingEntry() && !writeJournal({{ENTRY_EVENT, state()->occurrenceId}, {ENTRY_ID, makeEntryId()}})) {
        forgetOperation(Enter, false);
        _account.reason = STORAGE_FAILED;
        return notify();
    }
    if (send(Enter, {.requestId = journal()[ENTRY_ID].asText(), .occurrenceId = journal()[ENTRY_EVENT].asInt64()})) {
        _account.reason.clear();
        notify();
    }
}

void ChallengeManager::dropOutdatedEntry() {
    if (!pendingEntry() || journal()[ENTRY_EVENT].asInt64() == state()->occurrenceId)
        return;
    forgetOperation(Enter);
    _account.reason = wireName(ChallengeRefusal::EventChanged);
    // It may have been paid for.
    StatsTraffic::instance().requestUserStats();
}

bool ChallengeManager::acceptEntry(const std::optional<ChallengeEntryReceipt>& entry) {
    if (!entry)
        return false;
    const ChallengeRun& entered = entry->run;
    forgetOperation(Enter);
    if (entry->serverTime >= _account.serverAt)
        setServerTime(entry->serverTime);

    if (state() && state()->occurrenceId == entered.occurrenceId) {
        std::vector<ChallengeRun>& runs = _link.state->runs;
        if (const auto known = std::ranges::find(runs, entered.id, &ChallengeRun::id); known != runs.end()) {
            *known = entered;
        } else {
            runs.insert(runs.begin(), entered);
        }
        _link.state->participation = entry->participation;
        if (overview()->occurrenceId == entered.occurrenceId)
            _link.summary->participation = state()->participation;
    } else if (_activeView) {
        send(State);
    }
    ChallengeTraffic::instance().applyChallengeBalances(entry->balances);
    _account.reason.clear();
    return true;
}

// Chests

void ChallengeManager::loadRewards() {
    if (busy(Rewards)) {
        _account.scan.again = true;
        return;
    }
    _account.scan = {};
    send(Rewards, {.afterId = _account.scan.cursor});
}

bool ChallengeManager::acceptRewards(const std::optional<std::vector<ChallengeReward>>& page) {
    if (!page)
        return false;
    RewardScan& scan = _account.scan;
    scan.found.insert(scan.found.end(), page->begin(), page->end());
    if (page->size() == CHALLENGE_REWARD_PAGE && scan.found.back().id > scan.cursor) {
        scan.cursor = scan.found.back().id;
        send(Rewards, {.afterId = scan.cursor});
        return true;
    }
    _account.rewards = std::exchange(scan.found, {});
    std::erase_if(_account.rewards,
                  [this](const ChallengeReward& reward) { return _account.claimed.contains(reward.id); });
    scan.complete = true;
    if (scan.again)
        loadRewards();
    return true;
}

void ChallengeManager::claim(std::int64_t rewardId) {
    if (isEngaged() || busy(Claim) || presentation() || journal()[CLAIM_ID].int64Or(rewardId) != rewardId)
        return;
    if (writeJournal({{CLAIM_ID, rewardId}})) {
        send(Claim, {.rewardId = rewardId});
    } else {
        _account.reason = STORAGE_FAILED;
    }
    notify();
}

bool ChallengeManager::acceptClaim(const std::optional<ChallengeClaimReceipt>& claim, const Value& document,
                                   std::int64_t rewardId) {
    if (!claim || claim->rewardId != rewardId)
        return false;
    _account.claimed.insert(rewardId);
    writeJournal({{PRESENTATION, document}, {CLAIM_ID, {}}});
    std::erase_if(_account.rewards, [&](const ChallengeReward& reward) { return reward.id == rewardId; });

    ChallengeTraffic::instance().applyChallengeBalances(claim->balances);
    CartridgeTraffic::instance().requestUserCartridges();
    dispatch(CLAIM_READY);
    _account.reason.clear();
    return true;
}

std::optional<ChallengeClaimReceipt> ChallengeManager::presentation() const {
    return readChallengeClaim(journal()[PRESENTATION]);
}

std::optional<ChallengeClaimReceipt> ChallengeManager::consumePresentation() {
    std::optional<ChallengeClaimReceipt> shown = presentation();
    writeJournal({{PRESENTATION, {}}});
    return shown;
}

// The board

void ChallengeManager::loadLeaderboard(std::int64_t occurrenceId) {
    if (busy(Leaderboard))
        return;
    _account.leaderboardEvent = occurrenceId;
    const std::optional<ChallengeLeaderboard> stored = readChallengeLeaderboard(journal()[BOARD]);
    _account.leaderboard =
        stored && stored->occurrenceId == occurrenceId ? std::make_shared<ChallengeLeaderboard>(*stored) : nullptr;
    send(Leaderboard, {.occurrenceId = occurrenceId});
    notify();
}

bool ChallengeManager::acceptLeaderboard(std::optional<ChallengeLeaderboard> board, const Value& document) {
    if (!board || board->occurrenceId != leaderboardEvent())
        return false;
    if (leaderboard())
        board->measureAgainst(*leaderboard());
    // Kept with its movement; the next showing starts from the stored ranks, standing still.
    Value stored = document;
    for (std::size_t index = 0; index < board->entries.size(); ++index)
        stored.edit(CHALLENGE_BOARD_ENTRIES).editItems()[index].set(RANK_DELTA, board->entries[index].rankDelta);
    if (board->ownEntry)
        stored.edit(CHALLENGE_BOARD_OWN_ENTRY).set(RANK_DELTA, board->ownEntry->rankDelta);
    _account.leaderboard = std::make_shared<ChallengeLeaderboard>(std::move(*board));
    writeJournal({{BOARD, std::move(stored)}});
    return true;
}

}  // namespace brannoc
