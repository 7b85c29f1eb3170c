#pragma once

// Plays one tank at a person's pace: it drives in the moving state, and aims once everybody stands still.

#include "localserver/bots/Tactics.h"

namespace brannoc::localserver {

class BotPilot {
public:
    BotPilot(Match& match, Fighter& fighter) : _match(match), _fighter(fighter), _tactics(match, fighter) {}

    /// For the moving and aiming states. True once it has done all that it wants to in this one.
    bool update();

private:
    enum class Step { Choose, Drive, Aim, Rest };

    bool isDone() const;
    void beginState();
    Millis thinkingTime();
    void react();
    void chooseDestination();
    void drive();
    void aim();
    void schedule(Step step, Millis delay);

    Match& _match;
    Fighter& _fighter;
    Tactics _tactics;
    int _state = 0;
    Step _step = Step::Rest;
    Millis _dueAt = 0;
    double _destination = 0;
    Millis _driveEndsAt = 0;
    double _knownDamage = 0;
};

}  // namespace brannoc::localserver
