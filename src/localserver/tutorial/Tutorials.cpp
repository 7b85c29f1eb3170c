/*
 * Starts tutorial battles on request, passes the client's step reports to the running lesson and
 * pays the pupil at the end. `start` joins the stage data with the section of the tutorial
 * document and gives the finished plan to `Battles`. The plan carries the tutorial's name, by
 * which `reward` later recognises the report and finds the prize. Who has been paid for what is
 * kept in `_records`.
 */
#include "localserver/tutorial/Tutorials.h"

#include <algorithm>

#include "localserver/battle/Battles.h"
#include "localserver/battle/Match.h"
#include "localserver/chests/Chests.h"
#include "localserver/frame/Faults.h"
#include "localserver/tutorial/Lesson.h"
#include "protocol/BattleSearch.h"
#include "protocol/Matchmaking.h"
#include "protocol/Tutorial.h"
#include "protocol/TutorialSteps.h"

namespace brannoc::localserver {
namespace {

constexpr char TUTORIALS_FULL_FAULT[] = "tutorials-full";
// The clients' own copy, seen from the data folder: both ends must count the same steps.
constexpr char DOCUMENT[] = "../asset/crucial/tutorial_steps";

}  // namespace

Tutorials::Tutorials(Server& server) : Feature(server), _battles(feature<Battles>()) {
    handle(REQ_TUTORIAL_BATTLE, &Tutorials::start);
    handle(REQ_TUTORIAL_STEP_COMPLETE, &Tutorials::completeStep);
    on(hooks().battleFinished, &Tutorials::reward);
    faults().declare(TUTORIALS_FULL_FAULT, "There is no room for a tutorial battle.");
}

void Tutorials::start(const Request& request) {
    const std::string name = readTutorialBattleRequest(request.params).tutorialName;
    const Value& stage = data("tutorial")[name];
    // A name without a stage is refused before anything is built for it.
    require(stage.isObject(), SearchRefusal::ModeUnavailable);
    if (faults().isOn(TUTORIALS_FULL_FAULT))
        return send(request.user, CMD_MATCHMAKING_FAILED, matchmakingFailureDocument({"No room for a battle"}));
    const TutorialSectionRecord section = readTutorialSection(data(DOCUMENT), name);

    BattlePlan plan = _battles.plan(section.gameMode, {{_battles.seat(request.user)}});
    // Must come before the start: it replaces the mode's terrain and stakes, and attaches the
    // script that `completeStep` looks for.
    arrangeLesson(plan, name, stage, section, data("arenas")["terrains"]);
    _battles.start(std::move(plan));
}

void Tutorials::completeStep(const Request& request) {
    Match& match = _battles.matchFor(request);
    // A battle with another script has no steps, so the message is passed over there.
    if (auto* lesson = dynamic_cast<Lesson*>(&match.script()))
        lesson->takeCompletion(match, *match.find(request.user), request.params);
}

// Whoever wins, since the lobby's next lesson needs what it pays; but only once, and a defeat or a draw only the
// consolation, which is no more than any victory pays.
void Tutorials::reward(BattleReport& report) {
    if (report.tutorial.empty())
        return;
    // The pupil was seated in the first team, and so leads the participants. Giving up pays
    // nothing and leaves no record, so the tutorial can still pay another time.
    BattleParticipant& pupil = report.participants.front();
    if (pupil.isBot() || pupil.surrendered)
        return;
    std::vector<std::string>& rewarded = _records.edit(pupil.user).rewarded;
    if (std::ranges::count(rewarded, report.tutorial) > 0)
        return;
    // Entered for a defeat or a draw too, so each tutorial pays a user once, whichever sum it was.
    rewarded.push_back(report.tutorial);

    const Value& prize = data("tutorial")[report.tutorial][pupil.outcome == Outcome::Win ? "prize" : "consolation"];
    // Written into the report as well as granted, so that the result shows what was paid.
    pupil.coins = prize["coins"].asInt();
    pupil.medals = prize["medals"].asInt();
    feature<Players>().grant(pupil.user, {{"coin", pupil.coins}, {"medal", pupil.medals}});
    feature<Chests>().award(pupil, prize["chest"].asInt());
}

}  // namespace brannoc::localserver
