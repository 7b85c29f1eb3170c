// Whole battles between bots, without a server. They are seeded, so the figures move only with the rules or the data.

#include <gtest/gtest.h>

#include "battle/config/ArenaConfig.h"
#include "battle/config/ConfigCheck.h"
#include "battle/config/GameConfig.h"
#include "localserver/battle/Referee.h"
#include "localserver/bots/BotRoster.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {
namespace {

// A person uses about half of the time that the states allow; bots use little of it.
constexpr Millis THINKING_PER_TURN = 7 * SECOND_MS;

class Balance : public testing::Test {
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

TEST_F(Balance, ANewcomerCanWinAndAnIdlePlayerLoses) {
    const Record clumsy = play(20, [&] { return against(starter({.skill = 0.3})); });
    RecordProperty("newcomerWins", concat(clumsy.winShare));
    EXPECT_GT(clumsy.winShare, 0.5);
    EXPECT_GT(clumsy.minutes, 2);
    EXPECT_LT(clumsy.minutes, 5);

    const Record idle = play(10, [&] { return against(starter({.drives = false, .shoots = false})); });
    EXPECT_EQ(idle.winShare, 0);
    EXPECT_LT(idle.turns, 13) << "it would outlast the time limit";
}

TEST_F(Balance, MastersBeatNovicesAndStillNeedMinutesForEachOther) {
    const Record uneven = play(10, [&] {
        BattlePlan plan = against(veteran(5000));
        plan.teams[1][0].bot->skill = 0;
        return plan;
    });
    EXPECT_GT(uneven.winShare, 0.75);
    EXPECT_GT(play(10, [&] { return against(veteran(5000)); }).minutes, 2);
}

// For tuning the data, with --gtest_also_run_disabled_tests: how each mode goes, and how each weapon fares when it is
// half of a deck. SURVEY=1v3,seeker narrows it; BATTLES=160 makes each figure surer.
TEST_F(Balance, DISABLED_Survey) {
    const auto isWanted = [only = std::getenv("SURVEY")](const std::string& id) {
        return !only || std::ranges::count(split(only, ","), id) > 0;
    };
    const char* const battles = std::getenv("BATTLES");
    const int weaponBattles = battles ? std::stoi(battles) : 40;
    const auto print = [](const std::string& what, const Record& record) {
        std::printf("%-18s wins %3.0f%%  %4.1f turns  %3.1f min\n", what.c_str(), record.winShare * 100, record.turns,
                    record.minutes);
    };
    for (const auto& [id, mode] : _settings.modes) {
        if (!isWanted(id))
            continue;
        for (const int medals : {0, 1500, 5000})
            print(concat(id, " at ", medals), play(20, [&, id = id] { return against(veteran(medals), id); }));
    }
    for (const battle::CardDefinition& card : _config->cards()) {
        if (card.kind != battle::CardKind::Weapon || !card.isCollectible() || !isWanted(card.id))
            continue;
        print(card.id, play(weaponBattles, [&] {
                  Seat seat = starter({.skill = 0.7});
                  Seat rival = seat;
                  rival.user = -1;
                  seat.deck = {{card.id}, {"shell"}, {card.id}, {"triple_shot"}, {card.id}, {"heavy_shell"}};
                  return BattlePlan{
                      .arena = _random.integer(1, 12), .teams = {{seat}, {rival}}, .timeLimit = 4 * MINUTE_MS};
              }));
    }
}

}  // namespace
}  // namespace brannoc::localserver
