#pragma once

/// One of a profile's records, in the pictures and words of its badge.

#include <string>
#include <vector>

namespace brannoc {

class Value;

struct Achievement {
    std::string frame() const;

    std::string icon;
    int tier = 0;
    std::string title;
    std::vector<std::string> lines;
    bool champion = false;
    bool eternal = false;
};

/// Leagues, modes, the territory war, honours and challenges, without the records that this version has no badge for.
std::vector<Achievement> readAchievements(const Value& achievements);

}  // namespace brannoc
