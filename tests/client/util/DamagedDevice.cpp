#include "client/util/DamagedDevice.h"

#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/main/startup/TutorialEntry.h"
#include "drive/Script.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "support/Journeys.h"

#include <algorithm>
#include <filesystem>

namespace brannoc {
namespace {

namespace fs = std::filesystem;

constexpr char ACCOUNT_FILE[] = "authData.json";
constexpr char TUTORIAL_FILE[] = "tutorialData.json";
constexpr double START_MS = 30'000;

/// What the game writes only on occasions that one battle does not bring.
const std::vector<std::string> OCCASIONAL_FILES{
    "auxData.json",
    "stores/bq_monthly_loyalty.json",
    "stores/bq_battle_pass.json",
    "stores/bq_inventory_operations.json",
    "stores/bq_wild_conversions.json",
    "stores/challengeOperations.json",
    "liveops/splash.img",
    "battles/client_diagnostics/battle_7_room_1_1700000000000.json",
};

/// Whether the account's file, or a copy that was set aside, still holds these bytes.
bool accountBytesKept(const std::string& folder, const std::string& bytes, bool folderInPlace) {
    for (const std::string& name : listFolder(folder)) {
        const std::string path = joinPath(folder, name);
        if (name.starts_with(ACCOUNT_FILE) && (folderInPlace ? isFolder(path) : tryReadFile(path) == bytes))
            return true;
    }
    return false;
}

/// In memory, and on disk unless a folder stands in the file's way.
bool tutorialIsRecordedAsDone(const std::string& folder, const FileDamage& damage) {
    if (TutorialEntry::isUnderway())
        return false;
    const Value stored = tryParseJson(tryReadFile(joinPath(folder, TUTORIAL_FILE)).value_or(""));
    return damage.makesFolder || stored["tutorialSteps"]["tutorialBattle4"]["isPassed"].isTrue();
}

}  // namespace

DamagedDevice::DamagedDevice() {
    _journey.run("player tutorial=done level=10\nwait scene SCENE_MENU");
    _journey.run(DUEL_AND_REPLAYS);
    _userId = _journey.probe("id");
    _device = _journey.game().device().dataFolder;
    _journey.game().kill();
}

std::vector<std::string> DamagedDevice::storedFiles() const {
    std::vector<std::string> files = OCCASIONAL_FILES;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_device)) {
        const std::string relative = fs::relative(entry.path(), _device).string();
        if (entry.is_regular_file() && std::ranges::count(files, relative) == 0)
            files.push_back(relative);
    }
    std::ranges::sort(files);
    return files;
}

bool DamagedDevice::shows(std::vector<std::string> condition) {
    return _journey.holds(condition);
}

bool DamagedDevice::showsAlert() {
    return shows({"Alert"}) || shows({"GateAlert"});
}

std::string DamagedDevice::startWith(const std::string& file, const FileDamage& damage, std::uint64_t seed) {
    const std::string device = joinPath(_copies.path(), concat("device", ++_starts));
    fs::copy(_device, device, fs::copy_options::recursive);
    Random dice(seed);
    const std::string bytes = damageFile(joinPath(device, file), damage, dice);

    drive::Game& game = _journey.game();
    game.device().dataFolder = device;
    std::string failure;
    try {
        game.start();
        const auto settled = [&] {
            return shows({"scene", "SCENE_MENU"}) || shows({"scene", "SCENE_BATTLE_TUTORIAL"}) || showsAlert();
        };
        game.waitFor(START_MS, [&] { return settled() || shows({"AnimatedPopup"}); });
        // A device that holds no readable account asks whether its player is new.
        if (shows({"AnimatedPopup"})) {
            _journey.run("tap @im_new");
            game.waitFor(START_MS, settled);
        }
        const bool sameAccount = _journey.probe("id") == _userId;
        const bool inLobby = shows({"scene", "SCENE_MENU"});
        // Without its account, the device starts a new player, or says that it cannot. The file that held the
        // account must still be there for a rescue by hand, unless it was JSON that held no account. Without its
        // progress, the server's word that the tutorial is done puts the player in the lobby, and is written down.
        const bool inTutorial = shows({"scene", "SCENE_BATTLE_TUTORIAL"});
        if (file == TUTORIAL_FILE && inLobby)
            _journey.run("wait 1s");  // for the write
        if (!game.isRunning()) {
            failure = "the game ended";
        } else if (file == ACCOUNT_FILE && !sameAccount) {
            if (!accountBytesKept(device, bytes, damage.makesFolder) && !tryParseJson(bytes).isObject())
                failure = "the damaged account file is gone";
            else if (!inTutorial && !showsAlert())
                failure = "a new player neither starts nor is told why not";
        } else if (!sameAccount) {
            failure = "another account signed in";
        } else if (!inLobby) {
            failure = "it stays on " + Root::instance()->scenes().currentSceneName();
        } else if (file == TUTORIAL_FILE && !tutorialIsRecordedAsDone(device, damage)) {
            failure = "the tutorial's progress is not repaired";
        }
    } catch (const drive::JourneyError& error) {
        failure = error.what();
    }
    game.kill();
    fs::remove_all(device);
    return failure;
}

}  // namespace brannoc
