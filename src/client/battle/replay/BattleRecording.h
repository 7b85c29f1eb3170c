#pragma once

/// Feeds a recorder from a live battle, for debugger builds and test accounts. The frames hold what the client worked
/// out, not what the server said, so that the two can be compared.

#include <memory>

#include "client/server/battle/BattleSnapshot.h"
#include "platform/core/Object.h"

namespace brannoc {

class BattleSession;
class ClientBattleReplayRecorder;
struct BattleData;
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
    void captureFrame(battle::BattleState state, Value payload);

    Value takePayload(battle::BattleState state);
    Value describeStart() const;
    Value describeOutcome() const;
    Value describeSupplies() const;
    Value frozenTankIds() const;

    BattleSession& _session;
    std::shared_ptr<ClientBattleReplayRecorder> _recorder;
    int _stateSeconds = 0;
    // A frame is a document under the wire's keys, which a replay reads back as it reads the server's messages.
    Value _aimScrambles = Value::array();
    // What has been gathered for the next frame of each state.
    Value _moving;
    std::optional<std::vector<double>> _randoms;
    Value _scoring;
};

}  // namespace brannoc
