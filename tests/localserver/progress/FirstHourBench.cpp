// A newcomer's level after each stretch of their first duels against the local server, in virtual time, at the
// share of them that they win, for one who upgrades what they can and one who never upgrades: the lobby opens friends
// at level 4, and the battalion and the map at level 5.

#include <benchmark/benchmark.h>

#include "localserver/progress/FirstHour.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {
namespace {

constexpr int DUELS = 24;
constexpr int MINUTES_PER_DUEL = 5;

void measure(benchmark::State& state, double winShare, bool upgrades) {
    std::vector<FirstHour::Duel> duels;
    for (auto _ : state) {
        FirstHour hour(upgrades);
        duels = hour.playMany(DUELS, winShare);
    }
    for (const int after : {6, 12, 18, 24})
        state.counters[concat("levelAfter", after)] = duels[static_cast<std::size_t>(after - 1)].level;
    for (const int level : {4, 5}) {
        const auto reached =
            std::ranges::find_if(duels, [&](const FirstHour::Duel& duel) { return duel.level >= level; });
        state.counters[concat("minutesToLevel", level)] =
            reached == duels.end() ? -1 : static_cast<double>((reached - duels.begin() + 1) * MINUTES_PER_DUEL);
    }
    state.counters["winsWithoutRoom"] =
        static_cast<double>(std::ranges::count_if(duels, [](const FirstHour::Duel& duel) { return duel.slotsFull; }));
    state.counters["medals"] = duels.back().medals;
}

const bool REGISTERED = [] {
    for (const bool upgrades : {true, false}) {
        for (const int percent : {30, 50, 70}) {
            benchmark::RegisterBenchmark(
                concat("first-hour/wins-", percent, "-percent", upgrades ? "" : "-without-upgrades").c_str(),
                [percent, upgrades](benchmark::State& state) { measure(state, percent / 100.0, upgrades); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace brannoc::localserver
