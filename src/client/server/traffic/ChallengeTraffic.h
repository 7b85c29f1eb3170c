#pragma once

// The challenge's requests, whose answers all carry the request's token and a JSON text.

#include "client/server/hub/Traffic.h"
#include "client/server/model/FeatureAnswer.h"
#include "protocol/Challenge.h"
#include "protocol/ChallengeSummary.h"
#include "protocol/WireWord.h"

namespace brannoc {

struct WildCardState;

/// The record of its action, read once: each is nothing unless the answer is a success of that action whose data can be
/// used. A push is read whether or not it says that it succeeded.
struct ChallengeAnswer : FeatureAnswer {
    ChallengeAction kind = ChallengeAction::Changed;
    /// Of a refusal: its reason as a word of the set.
    WireWord<ChallengeRefusal> refusal;
    std::optional<ChallengeSummary> summary;
    std::optional<ChallengePush> push;
    std::optional<ChallengeState> state;
    std::optional<ChallengeEntryReceipt> entry;
    std::optional<std::vector<ChallengeReward>> rewards;
    std::optional<ChallengeClaimReceipt> claim;
    std::optional<ChallengeLeaderboard> leaderboard;
    /// The claim or the board as it came: the claim for the journal that keeps it until the chest has been opened, the
    /// board to be stored with its movement.
    Value document;
    /// Of a search's start, end and heartbeat.
    ChallengeTicket ticket;
};
inline constexpr EventType<ChallengeAnswer> CHALLENGE{"CHALLENGE"};

namespace hook {
struct ChallengeClaim {
    /// The answer's wild cards, which the listener takes.
    const WildCardState& wild;
};
/// A successful claim, before CHALLENGE. A refused claim, whose wild cards make no sense, reaches CHALLENGE as a
/// failure.
inline constexpr Gate<ChallengeClaim> CHALLENGE_CLAIM_ARRIVING{"hook.challengeClaimArriving"};
}  // namespace hook

class ChallengeTraffic final : public Traffic {
public:
    static ChallengeTraffic& instance();
    ChallengeTraffic();

    /// Sends the fields of `request` that the action carries. False when it could not leave. Throws
    /// std::invalid_argument for `Changed`, the server's push, which is never asked for, and for an id outside 0 to
    /// 2^53 - 1.
    bool requestChallenge(ChallengeAction action, const ChallengeRequest& request, std::string_view token);
    /// From an answer's balances.
    void applyChallengeBalances(const ChallengeBalances& balances);

private:
    void onAnswer(ChallengeAction action, const TypedObject& params);
};

}  // namespace brannoc
