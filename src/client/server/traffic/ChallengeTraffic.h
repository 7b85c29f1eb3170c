#pragma once

// The challenge's requests, whose answers all carry the request's token and a JSON text.

#include "client/server/hub/Traffic.h"
#include "client/server/model/FeatureAnswer.h"

namespace brannoc {

enum class ChallengeAction { Summary, State, Enter, Rewards, Claim, Leaderboard, Queue, Cancel, Heartbeat, Changed };

struct ChallengeAnswer : FeatureAnswer {
    ChallengeAction kind = ChallengeAction::Changed;
};
inline constexpr EventType<ChallengeAnswer> CHALLENGE{"CHALLENGE"};

class ChallengeTraffic final : public Traffic {
public:
    ChallengeTraffic();

    /// False when it did not leave. `Changed` is the server's push, and is never asked for.
    bool requestChallenge(ChallengeAction action, TypedObject values, std::string_view token);
    /// From an answer's "balances".
    void applyChallengeBalances(const Value& balances);

private:
    void onAnswer(ChallengeAction action, std::string_view name, const TypedObject& params);
};

}  // namespace brannoc
