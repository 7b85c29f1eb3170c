#pragma once

// A server's data folder with players in it, and servers started on copies of it with one file damaged.

#include "localserver/Server.h"
#include "platform/core/Clock.h"
#include "platform/core/TemporaryFolder.h"
#include "support/FileDamage.h"

#include <gtest/gtest.h>

namespace brannoc::localserver {

class DamagedDataFolder : public ::testing::Test {
protected:
    DamagedDataFolder();

    /// The files of the folder, relative to it, but for its lock.
    std::vector<std::string> storedFiles() const;

    /// Starts a server on a copy of the folder with this file damaged. Gives what went wrong, or "" when the server
    /// refused to start with a message that names the file, or served every player the balances that were stored.
    std::string startWith(const std::string& file, const FileDamage& damage, std::uint64_t seed);

private:
    ServerOptions optionsFor(const std::string& folder, std::vector<std::string>& errors) const;

    TemporaryFolder _folder;
    VirtualClock _clock;
    std::string _pristine;
    std::map<std::string, TypedObject> _balances;
    int _starts = 0;
};

}  // namespace brannoc::localserver
