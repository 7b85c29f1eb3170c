#pragma once

/// Feeds a recorder from a live battle, for debugger builds and test accounts. The frames hold what the client worked
/// out, not what the server said, so that the two can be compared.

#include <memory>
#include <optional>
#include <vector>

#include "battle/model/Battlefield.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "protocol/RecordedStates.h"

namespace brannoc {

class BattleSession;
class ClientBattleReplayRecorder;
struct BattleData;
struct BattleResult;
struct BattleStatePayload;
struct BattleStatePieces;
enum class HealthSource;

/// Make it before the session goes live, and dispose it before the session.
class BattleRecording final : public Object {
public:
    static bool isWantedFor(const BattleData& data);

    explicit BattleRecording(BattleSession& session) : _session(session) {}

    void onWinner(const BattleResult& result);

private:
    void initialize() override;
    void onDispose() override;

    void onSnapshot(const BattleStatePayload& payload);
    void onPieces(const BattleStatePieces& pieces);
    void compareHealths(const battle::ByID<double>& healths, HealthSource source, battle::BattleState state);
    void compareTurretHealths(const battle::ByID<double>& healths, battle::BattleState state);
    void noteScrambles(const Value& actions);
    /// Into the outcome that awaits its scoring state; an empty list counts unless `evenNone` is false.
    void noteHeroScores(const Value& actions, bool evenNone);
    void captureFrame(battle::BattleState state, Value payload);

    /// With the aims scrambled as the state ends.
    Value describe(RecordedState recorded) const;
    RecordedState takeState(battle::BattleState state);
    Value describeStart() const;
    RecordedState describeOutcome() const;
    void addSupplies(RecordedState& recorded) const;
    std::vector<int> frozenTankIds() const;

    BattleSession& _session;
    std::shared_ptr<ClientBattleReplayRecorder> _recorder;
    int _stateSeconds = 0;
    std::vector<AimScramble> _aimScrambles;
    // What has been gathered for the next frame of each state.
    std::optional<StateSources> _moving;
    std::optional<std::vector<double>> _randoms;
    std::optional<RecordedState> _scoring;
};

}  // namespace brannoc
