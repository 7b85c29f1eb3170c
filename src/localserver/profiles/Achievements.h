/*
 * Declares the feature that keeps one career document for each user, made up of a record per mode
 * and a count of MVP awards, and the methods that turn it into profile achievements.
 */
#pragma once

// Keeps each player's record in the ranked modes, and gives it and their honours the tiers of data/community.json.

#include "localserver/Feature.h"
#include "protocol/ProfileAchievements.h"

namespace brannoc::localserver {

class Achievements final : public Feature {
public:
    explicit Achievements(Server& server);

private:
    struct ModeRecord {
        int wins = 0;
        int losses = 0;
        int draws = 0;
        int streak = 0;
        int bestStreak = 0;
        Millis since = 0;
        STORED_FIELDS(wins, losses, draws, streak, bestStreak, since)
    };
    struct Career {
        std::map<std::string, ModeRecord> modes;
        int mvpAwards = 0;
        STORED_FIELDS(modes, mvpAwards)
    };

    void record(const BattleReport& report);
    Career careerOf(UserId user);
    void describe(UserId user, ProfileAchievements& achievements);
    BattleAchievement describeMode(const std::string& mode, const ModeRecord& record) const;
    // The pointer to member lets the caller choose which double field of HonorAchievement is
    // meant, so one method can serve honours that differ only in that field.
    HonorAchievement describeHonor(std::string_view id, double HonorAchievement::*count, int value) const;

    Documents<Career> _careers{db(), "career"};
};

}  // namespace brannoc::localserver
