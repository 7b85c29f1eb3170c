/*
 * Turns a move text into the list of steps that BulletModel flies, throwing BattleError rather
 * than returning an empty list.
 */
#include "battle/model/MoveProgramme.h"

#include <charconv>

#include "battle/util/BattleError.h"
#include "platform/core/Text.h"

namespace brannoc::battle {
namespace {

MoveMethod parseMethod(std::string_view letter) {
    if (letter == "l")
        return MoveMethod::Linear;
    if (letter == "p")
        return MoveMethod::Projectile;
    if (letter == "h")
        return MoveMethod::Homing;
    throw BattleError(concat("Unknown move method: \"", letter, "\""));
}

MoveStep parseStep(std::string_view text) {
    const std::size_t colon = text.find(':');
    MoveStep step{parseMethod(text.substr(0, colon))};
    // Without a colon, or with a number that cannot be read, frames stays 0. A bullet that starts
    // on such a step leaves it on its first update if another follows.
    if (colon != std::string_view::npos)
        std::from_chars(text.data() + colon + 1, text.data() + text.size(), step.frames);
    return step;
}

}  // namespace

std::vector<MoveStep> parseMoveProgramme(std::string_view text) {
    std::vector<MoveStep> steps;
    for (const auto& step : split(text, ","))
        steps.push_back(parseStep(step));
    if (steps.empty())
        throw BattleError("Empty move programme");
    return steps;
}

}  // namespace brannoc::battle
