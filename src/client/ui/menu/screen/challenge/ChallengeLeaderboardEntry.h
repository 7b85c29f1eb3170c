#pragma once

/// One row of the challenge's board: rank, name, score, and how far the rank has moved.

#include "platform/controls/Button.h"

namespace brannoc {

struct ChallengeStanding;

class ChallengeLeaderboardEntry final : public Button {
public:
    static constexpr double HEIGHT = 52;

    ChallengeLeaderboardEntry(const ChallengeStanding& entry, double rowWidth, bool own);

private:
    void addRank(int rank, bool own);
    /// `start` counts from the edge at which reading begins.
    double columnLeft(double start, double width) const;

    double _rowWidth;
};

}  // namespace brannoc
