#pragma once

// Turns the server's changes of turn state, and its corrections within one, into the events of BattleEvents.h: each
// message into one event. A message is read as a document, as a stored state is, so that both go through the
// protocol's same readers.

#include "client/server/hub/Traffic.h"

namespace brannoc {

class Value;
struct BattleStatePieces;
struct StateFields;

class BattleStateTraffic final : public Traffic {
public:
    static BattleStateTraffic& instance();
    BattleStateTraffic();

private:
    void onChangeState(const TypedObject& params);
    void onWholeChange(const Value& message);
    void onPiecewiseChange(const TypedObject& params, const Value& message, const StateFields& fields);
    void onRefresh(const TypedObject& params);
    void onFuelSync(const TypedObject& params);
    void onCountdown(const TypedObject& params);

    static BattleStatePieces readPieces(std::string_view response, const TypedObject& params, const Value& message,
                                        const StateFields& fields);
};

}  // namespace brannoc
