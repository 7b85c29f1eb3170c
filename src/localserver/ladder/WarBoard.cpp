/*
 * Keeps the map of one group's war as plain vectors indexed by sector number, with owner 0 for
 * neutral ground. A clan must be seated first, since seating fills the defences and the other
 * methods look up its entry without checking for null. Choosing a target and striking it are
 * separate steps, and the strike does not test whether the target is legal. Seating, striking and
 * evicting each raise the revision.
 */
#include "localserver/ladder/WarBoard.h"

#include <algorithm>
#include <array>

#include "platform/core/Text.h"

namespace brannoc::localserver {
namespace {

constexpr std::array HOMES{22, 147, 27, 142, 81, 88};
constexpr std::pair<int, SectorType> LANDMARKS[] = {
    {84, SectorType::Citadel},  {85, SectorType::Citadel},   {52, SectorType::Radar}, {117, SectorType::Radar},
    {57, SectorType::Refinery}, {112, SectorType::Refinery}, {14, SectorType::Mine},  {155, SectorType::Mine}};

constexpr int NEUTRAL_DEFENSE = 100;
constexpr int LANDMARK_DEFENSE = 200;
constexpr int HOME_DEFENSE = 400;
constexpr int CAPTURED_DEFENSE = 150;
constexpr int MAX_DEFENSE = 600;

}  // namespace

std::string sector::code(int index) {
    // Numbers are shown from one and padded to three digits: index 0 gives S001 and index 169
    // gives S170.
    const std::string number = concat(index + 1);
    return concat("S", std::string(3 - number.size(), '0'), number);
}

int sector::byCode(std::string_view wanted) {
    for (int index = 0; index < COUNT; ++index) {
        if (code(index) == wanted)
            return index;
    }
    return NONE;
}

int sector::q(int index) {
    // Axial hex coordinates, with sector 84 (column 8, row 4) at the origin. Each second column
    // slides half a step, which r makes up for.
    return index / ROWS - COLUMNS / 2;
}

int sector::r(int index) {
    return index % ROWS - (index / ROWS + 1) / 2;
}

int sector::distance(int from, int to) {
    const int dq = q(to) - q(from);
    const int dr = r(to) - r(from);
    // Steps on a hex grid: from 84 to 94 dq is 1 and dr is -1, their sum is 0, and so the distance
    // is 1.
    return std::max({std::abs(dq), std::abs(dr), std::abs(dq + dr)});
}

SectorType sector::type(int index) {
    for (const auto& [place, type] : LANDMARKS) {
        if (place == index)
            return type;
    }
    return SectorType::Normal;
}

bool sector::isLandmark(int index) {
    return type(index) != SectorType::Normal;
}

void WarBoard::seat(std::int64_t clan, std::string name) {
    // Fills the defences on the first seating alone; later calls find the vector at full length.
    for (int index = static_cast<int>(defense.size()); index < sector::COUNT; ++index)
        defense.push_back(sector::isLandmark(index) ? LANDMARK_DEFENSE : NEUTRAL_DEFENSE);

    // Homes go out in order of seating, and at() throws once all six are taken.
    const int home = HOMES.at(contenders.size());
    contenders.push_back({clan, home, 0, sector::NONE, std::move(name)});
    for (int index = 0; index < sector::COUNT; ++index) {
        if (index == home || (owners[index] == 0 && sector::distance(home, index) == 1)) {
            owners[index] = clan;
            defense[index] = index == home ? HOME_DEFENSE : CAPTURED_DEFENSE;
        }
    }
    ++revision;
}

const SeatedClan* WarBoard::find(std::int64_t clan) const {
    const auto found = std::ranges::find(contenders, clan, &SeatedClan::clan);
    return found != contenders.end() ? &*found : nullptr;
}

SeatedClan* WarBoard::find(std::int64_t clan) {
    return const_cast<SeatedClan*>(std::as_const(*this).find(clan));
}

int WarBoard::ownedBy(std::int64_t clan) const {
    return static_cast<int>(std::ranges::count(owners, clan));
}

std::vector<int> WarBoard::legalTargets(std::int64_t clan) const {
    if (isLocked(clan))
        return {find(clan)->home};
    std::vector<int> targets;
    for (int index = 0; index < sector::COUNT; ++index) {
        for (int held = 0; held < sector::COUNT; ++held) {
            if (owners[held] == clan && sector::distance(held, index) <= 1) {
                targets.push_back(index);
                break;
            }
        }
    }
    return targets;
}

int WarBoard::autoTarget(std::int64_t clan) const {
    const SeatedClan& contender = *find(clan);
    // Tuples compare from the left and false sorts before true, so a foreign sector with defence
    // 600 still beats an own one with 50. A full tie goes to the lowest index.
    return std::ranges::min(legalTargets(clan), {}, [&](int index) {
        return std::tuple(index != contender.priority, owners[index] == clan, defense[index],
                          sector::distance(contender.home, index));
    });
}

void WarBoard::evict(std::int64_t clan) {
    for (int index = 0; index < sector::COUNT; ++index) {
        if (owners[index] == clan) {
            owners[index] = 0;
            defense[index] = sector::isLandmark(index) ? LANDMARK_DEFENSE : NEUTRAL_DEFENSE;
        }
    }
    ++revision;
}

bool WarBoard::strike(std::int64_t clan, int target, int points) {
    SeatedClan& contender = *find(clan);
    // The score takes all points, even those that the defence cap below cuts off.
    contender.score += points;
    ++revision;
    if (owners[target] == clan) {
        defense[target] = std::min(defense[target] + points, MAX_DEFENSE);
        return false;
    }
    // Points beyond what is needed are lost: 40 against a defence of 30 takes the sector, which
    // then starts at 150.
    defense[target] -= points;
    if (defense[target] > 0)
        return false;
    owners[target] = clan;
    defense[target] = CAPTURED_DEFENSE;
    if (contender.priority == target)
        contender.priority = sector::NONE;
    return true;
}

std::vector<SeatedClan> WarBoard::ranking() const {
    std::vector<SeatedClan> ranked = contenders;
    // Clans that tie on all three keep their order of seating.
    std::ranges::stable_sort(ranked, std::greater(), [this](const SeatedClan& each) {
        return std::tuple(each.active, each.score, ownedBy(each.clan));
    });
    return ranked;
}

}  // namespace brannoc::localserver
