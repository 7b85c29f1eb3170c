#include "client/util/SaveRoomLog.h"

#include "client/util/PlatformUtil.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc::Save {
namespace {

struct RoomLog {
    bool enabled = false;
    std::string openPath;
    bool empty = true;
};

bool isLogging() {
    return roomLoggingEnabled() && PlatformUtil::isDebugger();
}

}  // namespace

bool roomLoggingEnabled() {
    return service<RoomLog>().enabled;
}

void setRoomLoggingEnabled(bool enabled) {
    service<RoomLog>().enabled = enabled;
}

bool initRoomLogger(std::string_view fileName) {
    RoomLog& log = service<RoomLog>();
    const std::string path = Runtime::current().dataPath(joinPath("battles", fileName));
    if (!isLogging() || !isSafeFileName(fileName) || path == log.openPath)
        return false;

    closeRoomLogger();
    writeFile(path, "");
    log.openPath = path;
    log.empty = true;
    return true;
}

void roomLog(std::string_view text) {
    if (!isLogging() || !isRoomLoggerOpen())
        return;
    RoomLog& log = service<RoomLog>();
    appendToFile(log.openPath, concat(log.empty ? "" : "\n", text));
    log.empty = log.empty && text.empty();
}

void closeRoomLogger() {
    service<RoomLog>().openPath.clear();
}

bool isRoomLoggerOpen() {
    return !service<RoomLog>().openPath.empty();
}

}  // namespace brannoc::Save
