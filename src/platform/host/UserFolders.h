#pragma once

/// The folders of one player's files, and the move of older versions' files into them.

#include <string>
#include <vector>

namespace brannoc {

struct UserFolders {
    /// Accounts, journals, replays and the game's own server.
    std::string data;
    /// Preferences and the window's place.
    std::string config;
    /// What can be downloaded again.
    std::string cache;
    /// The logs of the last runs and the reports of crashes.
    std::string state;
};

/// The XDG places ($XDG_CONFIG_HOME/brannoc...).
UserFolders defaultUserFolders();

/// Moves what earlier versions kept in the data folder to the configuration and cache folders. It runs at every
/// start, and does nothing once the move is done. A move cut short at any point is finished by the next start, and
/// loses nothing: a file is in its new place before it leaves its old one, and one that is in both with different
/// contents is left in both, the new place's being the one in use. Gives what it could not move, for the log.
std::vector<std::string> moveIntoUserFolders(const UserFolders& folders);

}  // namespace brannoc
