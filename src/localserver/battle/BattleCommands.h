#pragma once

// The operator's hand in battles: it rigs those to come, and inspects and changes those that run.

#include "localserver/Feature.h"

namespace brannoc::localserver {

struct BattlePlan;
class Battles;
struct Fighter;
class Match;
class Referee;
struct Seat;

class BattleCommands final : public Feature {
public:
    explicit BattleCommands(Server& server);

private:
    std::string setRigging(const Arguments& arguments);
    void rig(BattlePlan& plan, const Arguments::Options& rigging);
    void rigBot(Seat& bot, const std::string& name, const std::string& value);
    std::string list(const Arguments& arguments);
    std::string change(const Arguments& arguments);
    void change(Match& match, Fighter& fighter, const std::string& name, const std::string& value);
    Referee& refereeNamed(const std::string& user);

    Battles& _battles;
    Arguments::Options _rigging;
};

}  // namespace brannoc::localserver
