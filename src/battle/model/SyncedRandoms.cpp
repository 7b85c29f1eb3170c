/*
 * Deals out a fixed list of numbers in a circle, moving an index instead of the numbers
 * themselves.
 */
#include "battle/model/SyncedRandoms.h"

#include <algorithm>

#include "platform/core/MathUtil.h"

namespace brannoc::battle {

SyncedRandoms::SyncedRandoms(std::vector<double> numbers) : _numbers(std::move(numbers)) {
    for (double& number : _numbers)
        number = MathUtil::round(number, DECIMALS);
}

double SyncedRandoms::draw() {
    if (_numbers.empty())
        return 0;
    const double number = _numbers[_next];
    _next = (_next + 1) % _numbers.size();
    return number;
}

std::vector<double> SyncedRandoms::numbers() const {
    std::vector<double> ordered = _numbers;
    // After one draw from 1, 2, 3 this gives 2, 3, 1, so an object built from the result continues
    // the same sequence.
    std::rotate(ordered.begin(), ordered.begin() + static_cast<std::ptrdiff_t>(_next), ordered.end());
    return ordered;
}

}  // namespace brannoc::battle
