#pragma once

/// One of a profile's records, in the pictures and words of its badge.

#include "protocol/ProfileAchievements.h"

#include <string>
#include <vector>

namespace brannoc {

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
std::vector<Achievement> readAchievements(const ProfileAchievements& achievements);

}  // namespace brannoc
