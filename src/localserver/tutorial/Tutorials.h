#pragma once

// Stages the tutorial battles as data/tutorial.json describes them, and pays what the lobby's lessons go on to spend.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class Battles;

class Tutorials final : public Feature {
public:
    explicit Tutorials(Server& server);

private:
    struct Record {
        std::vector<std::string> rewarded;
        STORED_FIELDS(rewarded)
    };

    void start(const Request& request);
    void completeStep(const Request& request);
    void reward(BattleReport& report);

    Battles& _battles;
    Documents<Record> _records{db(), "tutorial"};
};

}  // namespace brannoc::localserver
