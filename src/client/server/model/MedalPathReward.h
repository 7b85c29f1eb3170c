#pragma once

// Where the player stands with one gift of the medal path.

namespace brannoc {

struct MedalPathReward {
    enum class State { NotReached, Reached, Claimed };

    /// The gift's threshold, which identifies it.
    int medal = 0;
    State state = State::NotReached;

    bool operator==(const MedalPathReward&) const = default;
};

}  // namespace brannoc
