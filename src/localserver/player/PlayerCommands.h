/*
 * Binds text commands to methods that take the parsed arguments and return the text to print,
 * which is empty for those that only change something.
 */
#pragma once

// The operator's commands for making, setting up and inspecting players.

#include "localserver/accounts/Accounts.h"
#include "localserver/player/Players.h"

namespace brannoc::localserver {

class PlayerCommands final : public Feature {
public:
    explicit PlayerCommands(Server& server);

private:
    std::string create(const Arguments& arguments);
    std::string setUp(const Arguments& arguments);
    std::string grant(const Arguments& arguments);
    std::string show(const Arguments& arguments);
    std::string list(const Arguments& arguments);
    void applySetting(UserId user, const std::string& name, const std::string& value);
    // `slot` must be "base", "cannon" or "hero"; the code takes any other word for the hero's
    // seat.
    void equip(Player& player, const std::string& slot, const std::string& part);
    void setCardLevels(Player& player, int level);

    Accounts& _accounts = feature<Accounts>();
    Players& _players = feature<Players>();
};

}  // namespace brannoc::localserver
