/*
 * Holds a tutorial step back until its weapon card can be found, asking for the player's cards on
 * each try. `holdsBack` starts, continues or ends the wait, and the hub's update event only
 * reports answers. One step is waited for at a time, known by its address, so steps must stay in
 * place meanwhile.
 */
#include "client/scene/tutorial/menu/WeaponCardWait.h"

#include "client/scene/tutorial/menu/LobbyFacts.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "platform/core/Runtime.h"
#include "protocol/TutorialRecords.h"

namespace brannoc {

bool WeaponCardWait::holdsBack(const TutorialSection& section, const TutorialStep& step) {
    if (step.location != TutorialStep::Location::WeaponCard || step.targets.empty())
        return false;
    if (findWeaponCard(_menu, step.firstTarget())) {
        // Recorded before `clear`, which drops the step and the counts that the record reads. A
        // card that was there from the start leaves no record.
        if (_step == &step)
            record("target_ready", true);
        clear();
        return false;
    }

    EventDispatcher& hub = Hub::events();
    if (_step != &step) {
        clear();
        _section = section.name();
        // Set before listening, as the handler and `record` both read through `_step`.
        _step = &step;
        _startedAtMs = uptimeMs();
        listen(hub, UPDATE_USER_CARTRIDGES, [this](const CartridgesUpdate& answer) {
            ++_responses;
            record("response_received", answer.success && findWeaponCard(_menu, _step->firstTarget()), answer.success);
        });
        // Sent before the first request is counted, so its `requestCount` is 0. Three tries
        // without an answer then give 3 requests and 0 responses.
        record("wait_started", false);
    }
    ++_requests;
    CartridgeTraffic::instance().requestUserCartridges();
    return true;
}

void WeaponCardWait::clear() {
    cancelAll();
    _step = nullptr;
    _requests = _responses = 0;
}

// Needs a wait in progress. `responseSuccess` is null in phases that answer no request, which
// keeps them apart from a failed answer.
void WeaponCardWait::record(std::string_view phase, bool isTargetReady, std::optional<bool> responseSuccess) const {
    RecordTraffic::instance().requestRecordEvent(
        TUTORIAL_INVENTORY_WAIT_EVENT,
        Value::object({{"phase", phase},
                       {"section", _section},
                       {"step", _step->index},
                       {"target", _step->firstTarget()},
                       {"elapsedMs", uptimeMs() - _startedAtMs},
                       {"requestCount", _requests},
                       {"responseCount", _responses},
                       {"responseSuccess", responseSuccess ? Value(*responseSuccess) : Value(nullptr)},
                       {"targetReady", isTargetReady}}));
}

}  // namespace brannoc
