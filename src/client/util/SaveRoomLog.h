#pragma once

// The debug log of a battle room, under "battles/". It is written only in debugger builds, and only when enabled.

#include <string_view>

namespace brannoc::Save {

bool roomLoggingEnabled();
void setRoomLoggingEnabled(bool enabled);

/// Starts this file from empty. False when logging is off, the file is the open one already, or its name would lead
/// out of the folder. Throws FileError, as does `roomLog`.
bool initRoomLogger(std::string_view fileName);
void roomLog(std::string_view text);
void closeRoomLogger();
bool isRoomLoggerOpen();

}  // namespace brannoc::Save
