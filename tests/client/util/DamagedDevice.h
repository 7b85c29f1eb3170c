#pragma once

// The real game, started again and again on copies of one player's device, each with one stored file damaged.

#include "drive/Journey.h"
#include "platform/core/TemporaryFolder.h"
#include "support/FileDamage.h"

#include <gtest/gtest.h>

namespace brannoc {

class DamagedDevice : public ::testing::Test {
protected:
    /// Plays a player into the lobby and through a battle, so that the device holds what a player's does.
    DamagedDevice();

    /// The files of the device, relative to its data folder: those that playing wrote, and those that it writes on
    /// other occasions.
    std::vector<std::string> storedFiles() const;

    /// Starts the game on a copy of the device with this file damaged. Gives what went wrong, or "" when the game
    /// came to the lobby signed in to the same account, or, for the account file itself, to a way on that kept the
    /// damaged bytes.
    std::string startWith(const std::string& file, const FileDamage& damage, std::uint64_t seed);

private:
    bool shows(std::vector<std::string> condition);
    bool showsAlert();

    drive::Journey _journey;
    TemporaryFolder _copies;
    std::string _device;
    std::string _userId;
    int _starts = 0;
};

}  // namespace brannoc
