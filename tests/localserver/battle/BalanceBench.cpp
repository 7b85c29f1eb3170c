// How often each side wins and how long a duel lasts, over many seeded duels a pairing: a newcomer against the bots of
// their first duels and of the first arenas, and each weapon and hero against the others at one level. DUELS=200
// makes it quicker, and DUEL_THREADS=N spreads each pairing over N threads (6 by default).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "localserver/battle/Duels.h"
#include "platform/core/Text.h"
#include "support/CollectibleCards.h"

namespace brannoc::localserver {
namespace {

constexpr int DEFAULT_DUELS = 1000;
constexpr int DEFAULT_THREADS = 6;

int fromEnvironment(const char* name, int fallback) {
    const char* const value = std::getenv(name);
    return value ? std::max(1, std::stoi(value)) : fallback;
}

using Arrange = std::function<BattlePlan(Duels&)>;

/// The duels of a pairing, shared among threads that each have a world and a seed of their own.
Duels::Record playAll(const Arrange& arrange) {
    const int duels = fromEnvironment("DUELS", DEFAULT_DUELS);
    const int threads = std::min(duels, fromEnvironment("DUEL_THREADS", DEFAULT_THREADS));
    std::vector<std::future<Duels::Record>> parts;
    for (int thread = 0; thread < threads; ++thread) {
        const int count = duels / threads + (thread < duels % threads ? 1 : 0);
        parts.push_back(std::async(std::launch::async, [&arrange, count, thread] {
            Duels lab(static_cast<std::uint64_t>(thread) + 1);
            return lab.play(count, [&] { return arrange(lab); });
        }));
    }
    Duels::Record total;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const int count = duels / threads + (static_cast<int>(part) < duels % threads ? 1 : 0);
        total += parts[part].get() * (static_cast<double>(count) / duels);
    }
    return total;
}

void measure(benchmark::State& state, const Arrange& arrange) {
    Duels::Record record;
    for (auto _ : state)
        record = playAll(arrange);
    state.counters["winsPercent"] = record.winShare * 100;
    state.counters["minutes"] = record.minutes;
    state.counters["turns"] = record.turns;
    state.counters["hitsPercent"] = record.hits * 100;
    state.counters["rivalHitsPercent"] = record.rivalHits * 100;
    state.counters["heaviestBlow"] = record.heaviestBlow;
    state.counters["unsettledPercent"] = record.unsettled * 100;
    state.counters["lostTurnsPercent"] = record.lostTurns * 100;
    state.counters["collisions"] = record.collisions;
    // The first player's hits at each range, from the nearest.
    const auto& bounds = Duels::RANGE_BOUNDS;
    for (std::size_t range = 0; range < record.turnsAtRange.size(); ++range) {
        const std::string name = range == bounds.size() ? concat("hitsBeyond", bounds.back())
                                 : range == 0           ? concat("hitsWithin", bounds.front())
                                              : concat("hitsWithin", bounds.at(range - 1), "to", bounds.at(range));
        state.counters[name + "Percent"] = record.hitShareAt(range) * 100;
    }
    // How far the winners ended ahead, in quarters of full health: in the first side's losses, and in its wins.
    for (int quarter = 0; quarter < Duels::MARGIN_QUARTERS; ++quarter) {
        const auto index = static_cast<std::size_t>(quarter);
        const std::string margin = concat(quarter * 25, "to", quarter * 25 + 25);
        state.counters[concat("lostBy", margin, "Percent")] = record.lossesByMargin.at(index) * 100;
        state.counters[concat("wonBy", margin, "Percent")] = record.winsByMargin.at(index) * 100;
    }
}

void add(const std::string& name, Arrange arrange) {
    benchmark::RegisterBenchmark(("balance/" + name).c_str(),
                                 [arrange = std::move(arrange)](benchmark::State& state) { measure(state, arrange); })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

/// Registered before the benchmarks run: the weapons and heroes are those of the game data.
const bool REGISTERED = [] {
    std::vector<int> medalsMet(std::begin(FIRST_DUELS_MEDALS), std::end(FIRST_DUELS_MEDALS));
    medalsMet.insert(medalsMet.end(), {350, 600, 900});
    for (const int medals : medalsMet) {
        add(concat("newcomer-vs-bot-at-", medals, "-medals"),
            [medals](Duels& lab) { return lab.newcomerDuel(medals); });
    }
    add("newcomer-in-the-last-lesson", [](Duels& lab) { return lab.lesson("tutorialBattle4"); });
    const Duels lab;
    for (const std::string& weapon : collectibleIds(lab.config(), battle::CardKind::Weapon))
        add("weapon-" + weapon, [weapon](Duels& each) { return each.weaponDuel(weapon); });
    for (const std::string& hero : collectibleIds(lab.config(), battle::CardKind::Hero))
        add("hero-" + hero, [hero](Duels& each) { return each.heroDuel(hero); });
    return true;
}();

}  // namespace
}  // namespace brannoc::localserver
