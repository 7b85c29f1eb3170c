#pragma once

/// Whole battles between bots, without a server, for the balance tests and the balance survey. They are seeded, so
/// the figures move only with the rules or the data.

#include <gtest/gtest.h>

#include "battle/config/ArenaConfig.h"
#include "battle/config/ConfigCheck.h"
#include "battle/config/GameConfig.h"
#include "localserver/battle/Referee.h"
#include "localserver/bots/BotRoster.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <functional>

namespace brannoc::localserver {

// A person uses about half of the time that the states allow; bots use little of it.
constexpr Millis THINKING_PER_TURN = 7 * SECOND_MS;

class BotBalance : public testing::Test {
protected:
    struct Record {
        double winShare = 0;  // of the first team; a draw is half a win
        double turns = 0;
        double minutes = 0;
    };

    static Value data(std::string_view name) {
        return parseJson(readFile(concat(defaultPackageFolder(), "/data/", name, ".json")));
    }

    Seat starter(BotStyle style) {
        Seat seat{.user = -100, .tank = {{"base_ranger"}, {"cannon_trooper"}, {"hero_none"}}, .bot = style};
        for (const std::string& id : data("starter")["deck"].asTexts())
            seat.deck.push_back({id});
        return seat;
    }

    /// `arrange` makes the plan of each battle.
    Record play(int battles, const std::function<BattlePlan()>& arrange) {
        Record record;
        for (int id = 0; id < battles; ++id) {
            Millis now = 0;
            const Venue venue{_config, _settings, _arenas, [&] { return now; }, [](UserId) { return false; }, {}};
            Referee referee(id, arrange(), venue, _random.next(), [&](int winner) {
                record.winShare += (winner == 0 ? 1 : winner == Referee::DRAW ? 0.5 : 0) / battles;
                return TypedObject();
            });
            for (; !referee.isFinished(); now += 100)
                referee.update();
            const int turns = referee.match().phase.turn;
            record.turns += static_cast<double>(turns) / battles;
            record.minutes += static_cast<double>(now + turns * THINKING_PER_TURN) / MINUTE_MS / battles;
        }
        return record;
    }

    BattlePlan against(Seat seat, std::string_view modeId = "1v1") {
        const GameMode& mode = *_settings.findMode(modeId);
        seat.healthMultiplier = mode.giantHealth;
        if (mode.giantEnergyPerTurn > 0)
            seat.energyPerTurn = mode.giantEnergyPerTurn;
        BattlePlan plan{.arena = _config->progress().getArenaForMedal(seat.medals),
                        .teams = {{seat}},
                        .friendlyFire = std::ranges::max(mode.teamSizes) == 1,
                        .timeLimit = mode.timeLimit / 2};
        roster().fill(plan.teams, mode.teamSizes);
        return plan;
    }

    BotRoster roster() { return {*_config, _bots, _random}; }

    Seat veteran(int medals) {
        Seat seat = roster().recruit(medals, 5);
        seat.user = -100;
        return seat;
    }

    std::shared_ptr<const battle::GameConfig> _config = battle::loadGameConfig(defaultPackageFolder() + "/data");
    BattleSettings _settings{data("battles")};
    battle::ArenaConfig _arenas{data("arenas")};
    Value _bots = data("bots");
    Random _random{1};
};

}  // namespace brannoc::localserver
