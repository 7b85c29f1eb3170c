// Watching a replay: where it stands, and whether it shows what the battle showed.

#include "battle/controller/BattleController.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/Snapshots.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/TurnMachine.h"
#include "client/battle/replay/ReplayPlayback.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"
#include "platform/core/Digest.h"
#include "platform/core/Text.h"

namespace brannoc::drive {
namespace {

std::string describeField(BattleSession& session) {
    std::string text = concat("terrain ", md5Hex(session.controller().terrain().getDataString()), ", healths");
    for (const auto& [id, health] : getPredictedSnapshotHealths(session.controller().units()))
        text += formatText(" {}:{:.2f}", id, health);
    return text;
}

/// The healths and the terrain after each turn.
struct Scores {
    // By the number of the turn; a turn scored again replaces its earlier entry.
    std::map<int, std::string> fields;
    Owner watch;
};

}  // namespace

void addReplayWords(Journey& journey) {
    // Shared by the two commands below, so the notes outlive the battle in which they were taken
    // and are there when the replay runs.
    const auto scores = std::make_shared<Scores>();
    journey.addCommand("note-turns", [scores](Journey&, Words) {
        BattleSession& session = runningBattle();
        // Drops the notes of an earlier battle, whose turn numbers would be mixed up with this
        // one's.
        scores->fields.clear();
        // The listener refers to the map inside `scores`, which the command's own copy of the
        // pointer keeps alive.
        scores->watch.listen(session, STATE_ENTERED, [&session, &fields = scores->fields](StateChange change) {
            if (change.to == battle::BattleState::Scoring)
                fields[session.turn()] = describeField(session);
        });
    });
    journey.addCommand("check-turn", [scores](Journey&, Words) {
        // A turn without a note gives an empty text, which no description equals, so the check
        // fails instead of passing unnoticed.
        const std::string& noted = scores->fields[runningBattle().turn()];
        if (const std::string shown = describeField(runningBattle()); shown != noted)
            throw JourneyError(concat("the battle had ", noted, ", but the replay has ", shown));
    });
    journey.addProbe("frame", [] { return concat(runningReplay().position()); });
}

}  // namespace brannoc::drive
