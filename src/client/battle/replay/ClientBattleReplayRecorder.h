#pragma once

/// A bounded record of one battle as this client saw it, in the frames of a replay, written to one of the files of
/// RecordedBattles.h.

#include <memory>
#include <vector>

#include "battle/model/Battlefield.h"
#include "platform/core/Binding.h"
#include "platform/core/Value.h"
#include "protocol/RecordedBattle.h"

namespace brannoc {

/// Hold it in a shared pointer: a write that is waiting keeps it alive.
class ClientBattleReplayRecorder : public std::enable_shared_from_this<ClientBattleReplayRecorder> {
public:
    static constexpr std::size_t MAX_FRAMES = 256;
    static constexpr std::size_t MAX_EVENTS = 512;
    static constexpr std::size_t MAX_ESTIMATED_JSON_CHARS = 512 << 10;
    static constexpr double HEALTH_EPSILON = 0.05;
    static constexpr std::size_t MAX_REPLAY_ERRORS = 32;

    ClientBattleReplayRecorder(std::string roomName, int battleID);

    /// Of several finished frames in a row, the first that names a winner is kept. A frame that could not be read
    /// back from the file is left out, and said among the errors.
    void captureFrame(int turn, std::string_view stateName, Value payload);
    void captureDiagnosticEvent(std::string_view type, const Value& data, int turn);
    void captureHealthComparison(int turn, std::string_view stateName, const battle::ByID<double>& predicted,
                                 const battle::ByID<double>& authoritative, UnitKind unitKind);
    /// Nothing, or an error past the limit, is left out.
    void addReplayError(Value error);

    Value buildReplayObject() const;
    /// Only the first write counts. A delay leaves one that is waiting alone; without one, it is brought forward.
    void persistSoon(double delayMs = 0);

private:
    /// Counts the characters against the budget, if they and one more item fit.
    bool admit(std::size_t chars, std::size_t items, std::size_t maxItems);
    void persist();

    std::string _roomName;
    int _battleID;
    std::vector<StoredFrame> _frames;
    Value _diagnosticEvents = Value::array();
    Value _replayErrors = Value::array();
    std::string _lastCapturedState;
    std::size_t _estimatedChars = 0;
    std::size_t _divergenceCount = 0;
    bool _isFinished = false;
    bool _truncated = false;
    bool _isPersisted = false;
    Timer _persistTimeout;
};

}  // namespace brannoc
