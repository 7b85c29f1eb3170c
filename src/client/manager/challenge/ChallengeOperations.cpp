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

// Goes into reason as a text key of the game's own, where a server refusal puts its wire name
// instead.
constexpr char STORAGE_FAILED[] = "challenge_storage_failed";

// The keys of an account's record.
constexpr char ENTRY_ID[] = "entryId";
constexpr char ENTRY_EVENT[] = "entryEvent";
constexpr char CLAIM_ID[] = "claimId";
constexpr char PRESENTATION[] = "presentation";
constexpr char BOARD[] = "challengeBoard";
/// Of each standing of the stored board.
constexpr char RANK_DELTA[] = "rankDelta";

// Called once for an entry, which then keeps the id in the journal: a resend repeats it and never
// makes a new one. The random part keeps two ids of the same millisecond apart.
std::string makeEntryId() {
    return concat("challenge_", StringUtil::base36(wallMs()), "_",
                  StringUtil::base36(toInt64(randomUnit() * INT32_MAX)));
}

}  // namespace

// A key that is not there becomes nullopt, not an empty id or a zero, because pendingEntry and
// claim go by whether a value is set.
ChallengeManager::Journal ChallengeManager::storedJournal() const {
    const Value& stored = std::as_const(_store).data()[_account.scope];
    const auto present = [&stored](std::string_view key) { return stored.has(key); };
    return {.entryId = present(ENTRY_ID) ? std::optional(stored[ENTRY_ID].asText()) : std::nullopt,
            .entryEvent = present(ENTRY_EVENT) ? std::optional(stored[ENTRY_EVENT].asInt64()) : std::nullopt,
            .claimId = present(CLAIM_ID) ? std::optional(stored[CLAIM_ID].asInt64()) : std::nullopt,
            .presentation = stored[PRESENTATION],
            .board = stored[BOARD]};
}

bool ChallengeManager::saveJournal() {
    const auto member = [](const auto& value) { return value ? Value(*value) : Value(); };
    const Journal& journal = _account.journal;
    // An entry's occurrence goes before its id, as the entry has always written them.
    _store.data()
        .edit(_account.scope)
        .set(ENTRY_EVENT, member(journal.entryEvent))
        .set(ENTRY_ID, member(journal.entryId))
        .set(CLAIM_ID, member(journal.claimId))
        .set(PRESENTATION, journal.presentation)
        .set(BOARD, journal.board);
    return _store.flush();
}

// Both calls let a journaled operation through their guards: enter skips canEnter for a pending
// entry, and claim accepts the journaled id. If a guard still holds one back, the journal keeps it
// for the next call.
void ChallengeManager::resendJournal() {
    if (pendingEntry())
        enter();
    if (const std::optional<std::int64_t> claimId = journal().claimId)
        claim(*claimId);
}

// The flag matters for Enter alone; a claim has just its id to lose.
void ChallengeManager::forgetOperation(ChallengeAction action, bool settled) {
    Journal& journal = _account.journal;
    if (action == Enter) {
        journal.entryId.reset();
        // An entry that did not happen keeps the occurrence it was for until the next one is written.
        if (settled)
            journal.entryEvent.reset();
    } else if (action == Claim) {
        journal.claimId.reset();
    }
    saveJournal();
}

// Entries

bool ChallengeManager::pendingEntry() const {
    return journal().entryId.has_value();
}

void ChallengeManager::enter() {
    bindAccount();
    // A pending entry goes out again even when canEnter now says no, since the server may already
    // have taken it. A new one reads state() unchecked below, so canEnter must not be true without
    // a state.
    if (busy(Enter) || (!pendingEntry() && !canEnter()))
        return;
    if (!pendingEntry()) {
        _account.journal.entryEvent = state()->occurrenceId;
        _account.journal.entryId = makeEntryId();
        // The id has to be on disk before the request leaves, or a restart would forget an entry
        // the server may have made. When the write fails nothing is sent, and the id is taken back
        // so that the entry does not count as pending.
        if (!saveJournal()) {
            forgetOperation(Enter, false);
            _account.reason = STORAGE_FAILED;
            return notify();
        }
    }
    if (send(Enter, {.requestId = *journal().entryId, .occurrenceId = journal().entryEvent.value_or(0)})) {
        _account.reason.clear();
        notify();
    }
}

// Needs a state whenever an entry is pending. With an entry journaled for occurrence 7 and a state
// of occurrence 8, the entry is dropped whole and the player sees the reason; one journaled
// without an occurrence counts as 0.
void ChallengeManager::dropOutdatedEntry() {
    if (!pendingEntry() || journal().entryEvent.value_or(0) == state()->occurrenceId)
        return;
    forgetOperation(Enter);
    _account.reason = wireName(ChallengeRefusal::EventChanged);
    // It may have been paid for.
    StatsTraffic::instance().requestUserStats();
}

// Without a usable receipt the journal stays as it was, so the entry is still pending and can be
// sent again.
bool ChallengeManager::acceptEntry(const std::optional<ChallengeEntryReceipt>& entry) {
    if (!entry)
        return false;
    const ChallengeRun& entered = entry->run;
    forgetOperation(Enter);
    // A receipt older than the last known server time must not set the clock back: with 5000
    // known, 4000 is passed over and 5000 is taken.
    if (entry->serverTime >= _account.serverAt)
        setServerTime(entry->serverTime);

    // The run is merged only into a state of its own occurrence. Otherwise a fresh state is asked
    // for, and only while the challenge screen is shown.
    if (state() && state()->occurrenceId == entered.occurrenceId) {
        std::vector<ChallengeRun>& runs = _link.state->runs;
        // Matched by id, so a receipt that comes twice replaces its run and does not list it
        // again. A new run goes to the front.
        if (const auto known = std::ranges::find(runs, entered.id, &ChallengeRun::id); known != runs.end()) {
            *known = entered;
        } else {
            runs.insert(runs.begin(), entered);
        }
        _link.state->participation = entry->participation;
        // The summary can be newer than the state and of another occurrence, whose participation
        // this receipt must not overwrite.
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
    // A scan under way is not restarted; however many calls come meanwhile, acceptRewards starts
    // one more scan at its end.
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
    // A full page may have more behind it. The id must also move on, or a server repeating a page
    // would keep the scan going forever: after a full page ending in id 40 the next asks after 40,
    // and another ending in 40 stops it.
    if (page->size() == CHALLENGE_REWARD_PAGE && scan.found.back().id > scan.cursor) {
        scan.cursor = scan.found.back().id;
        send(Rewards, {.afterId = scan.cursor});
        return true;
    }
    _account.rewards = std::exchange(scan.found, {});
    // A page read before a claim was settled can still list that chest, so the ids claimed since
    // are taken out.
    std::erase_if(_account.rewards,
                  [this](const ChallengeReward& reward) { return _account.claimed.contains(reward.id); });
    scan.complete = true;
    if (scan.again)
        loadRewards();
    return true;
}

void ChallengeManager::claim(std::int64_t rewardId) {
    // With nothing journaled, value_or compares the id with itself and passes. With 12 journaled,
    // only 12 passes, which lets resendJournal repeat it and holds other chests back.
    if (isEngaged() || busy(Claim) || presentation() || journal().claimId.value_or(rewardId) != rewardId)
        return;
    _account.journal.claimId = rewardId;
    if (saveJournal()) {
        send(Claim, {.rewardId = rewardId});
    } else {
        // Unlike a failed entry, the claim stays journaled in memory, so a later call for the same
        // chest tries again.
        _account.reason = STORAGE_FAILED;
    }
    notify();
}

bool ChallengeManager::acceptClaim(const std::optional<ChallengeClaimReceipt>& claim, const Value& document,
                                   std::int64_t rewardId) {
    if (!claim || claim->rewardId != rewardId)
        return false;
    _account.claimed.insert(rewardId);
    // The receipt goes in and the id comes out with one save, so the file never shows a settled
    // claim without its receipt. This also precedes CLAIM_READY, whose listeners look for the
    // presentation.
    _account.journal.presentation = document;
    _account.journal.claimId.reset();
    saveJournal();
    std::erase_if(_account.rewards, [&](const ChallengeReward& reward) { return reward.id == rewardId; });

    ChallengeTraffic::instance().applyChallengeBalances(claim->balances);
    CartridgeTraffic::instance().requestUserCartridges();
    dispatch(CLAIM_READY);
    _account.reason.clear();
    return true;
}

std::optional<ChallengeClaimReceipt> ChallengeManager::presentation() const {
    return readChallengeClaim(journal().presentation);
}

// Until this is called, a readable receipt makes claim turn every request away, even across a
// restart.
std::optional<ChallengeClaimReceipt> ChallengeManager::consumePresentation() {
    std::optional<ChallengeClaimReceipt> shown = presentation();
    _account.journal.presentation = Value();
    saveJournal();
    return shown;
}

// The board

void ChallengeManager::loadLeaderboard(std::int64_t occurrenceId) {
    // The request under way keeps its occurrence; changing leaderboardEvent now would make
    // acceptLeaderboard reject its answer.
    if (busy(Leaderboard))
        return;
    _account.leaderboardEvent = occurrenceId;
    const std::optional<ChallengeLeaderboard> stored = readChallengeLeaderboard(journal().board);
    // A stored board of another occurrence is not shown, nor is the new one measured against it.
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
    // Relies on the board holding one entry for each item of the document, in the same order, as
    // ChallengeLeaderboard::read builds it.
    for (std::size_t index = 0; index < board->entries.size(); ++index)
        stored.edit(CHALLENGE_BOARD_ENTRIES).editItems()[index].set(RANK_DELTA, board->entries[index].rankDelta);
    if (board->ownEntry)
        stored.edit(CHALLENGE_BOARD_OWN_ENTRY).set(RANK_DELTA, board->ownEntry->rankDelta);
    // Moved only now, as the steps above still read it. A new object leaves the board that a view
    // may still hold unchanged.
    _account.leaderboard = std::make_shared<ChallengeLeaderboard>(std::move(*board));
    _account.journal.board = std::move(stored);
    saveJournal();
    return true;
}

}  // namespace brannoc
