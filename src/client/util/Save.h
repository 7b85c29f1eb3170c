#pragma once

// JSON files in the application's private storage, with cached reads and crash-safe writes, and the file of loose
// values. The files with rules of their own are in SaveAuth.h, SaveTutorial.h and SaveRoomLog.h.

#include "platform/core/Value.h"

#include <functional>

namespace brannoc::Save {

/// Null for a file that is missing or cannot be read or parsed. A change to the copy must be saved to count.
Value readObject(const std::string& fileName);
Value readValue(std::string_view property, const std::string& fileName);

/// Throws FileError.
void saveString(std::string text, const std::string& fileName);
/// Reads see the text at once; writes reach the disk in the order asked. Wrap the callbacks with `guarded`.
void saveStringAsync(std::string text, const std::string& fileName, std::function<void()> onComplete = {},
                     std::function<void(const std::string& error)> onError = {});
/// Lets reads see an object that will be written later.
void cacheObject(const std::string& fileName, Value object);

bool isFileSaved(const std::string& fileName);
void deleteFile(const std::string& fileName);

/// The address bound to the account, and the one that waits for its code.
inline constexpr const char* AUX_EMAIL = "email";
inline constexpr const char* AUX_TEMP_EMAIL = "tempEmail";
/// Only older builds wrote it.
inline constexpr const char* AUX_TEMP_PASSWORD = "tempPassword";
/// The account has collected its last daily login reward.
inline constexpr const char* AUX_RETENTION_FINISHED = "retentionIsFinished";
inline constexpr const char* AUX_LAST_SEEN_LEADERBOARD_RANK = "lastSeenLeaderboardRank";

/// A member of "auxData.json", or null. Each member is that of the feature that names it, which gives it its shape.
Value readAuxValue(std::string_view property);
/// Writes at once, unless the value is there already. Throws FileError.
void saveAuxValue(std::string_view property, Value value);

/// For a new account: forgets the tutorial's progress, the e-mail address, a recovery, the end of the daily rewards and
/// the last seen rank.
void resetAccountState();

}  // namespace brannoc::Save
