/*
 * Names, finds and thins out the JSON files of recorded battles in one folder of the application's
 * data. The file name carries the battle's number, so a lookup opens no file, while age is judged
 * by the file system's write time and not by the time in the name. Lookup and pruning both work on
 * the same newest-first listing.
 */
#include "client/server/replay/RecordedBattles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "client/log/GameLog.h"
#include "client/util/Save.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

// The closing underscore keeps battles apart: "battle_1_" is no prefix of "battle_12_", so a
// lookup for 1 cannot return 12's file.
std::string filePrefix(int battleID) {
    return concat(RECORDED_BATTLES_FOLDER, "/battle_", battleID, "_");
}

std::string toFileNamePart(std::string_view text) {
    std::string part;
    bool followsGap = false;
    for (const unsigned char letter : text) {
        const bool isSafe = (letter < 0x80 && std::isalnum(letter)) || letter == '_' || letter == '-';
        // A run of unsafe characters becomes a single '_': "My  Room!" gives "My_Room_". The bytes
        // of a non-ASCII UTF-8 letter are all 0x80 or above, so they count as unsafe too.
        if (isSafe || !followsGap)
            part += isSafe ? static_cast<char>(letter) : '_';
        followsGap = !isSafe;
    }
    return part;
}

/// The newest first.
std::vector<std::string> listRecordings() {
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> files;
    for (const std::string& name : listFolder(Runtime::current().dataPath(RECORDED_BATTLES_FOLDER))) {
        const std::string path = joinPath(RECORDED_BATTLES_FOLDER, name);
        const std::string fullPath = Runtime::current().dataPath(path);
        std::error_code unreadable;
        // The overload with an error code does not throw when the time cannot be read. It returns
        // the lowest file time, so such a file sorts as the oldest.
        if (name.ends_with(".json") && !isFolder(fullPath))
            files.emplace_back(std::filesystem::last_write_time(fullPath, unreadable), path);
    }
    std::ranges::sort(files, std::greater());
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (auto& [time, path] : files)
        paths.push_back(std::move(path));
    return paths;
}

}  // namespace

std::string newRecordedBattlePath(int battleID, std::string_view roomName) {
    return concat(filePrefix(battleID), toFileNamePart(roomName), "_", wallMs(), ".json");
}

std::optional<std::string> findRecordedBattle(int battleID) {
    for (const std::string& path : listRecordings()) {
        if (path.starts_with(filePrefix(battleID)))
            return path;
    }
    return std::nullopt;
}

void pruneRecordedBattles() {
    const std::vector<std::string> paths = listRecordings();
    // With five recordings, indexes 3 and 4 go; with three or fewer the loop does not run. A
    // failed deletion is logged and the rest are still tried.
    for (std::size_t i = MAX_RECORDED_BATTLES; i < paths.size(); ++i) {
        Save::deleteFile(paths[i]);
        if (Save::isFileSaved(paths[i]))
            GameLog::print("ClientBattleReplayRecorder ::: prune delete failed:", paths[i]);
    }
}

}  // namespace brannoc
