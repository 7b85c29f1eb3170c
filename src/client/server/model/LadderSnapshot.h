#pragma once

// The territory map as the server describes it. Ids and revisions are decimal texts of any length.

#include "platform/core/Value.h"

namespace brannoc {

struct LadderAnswer {
    static LadderAnswer read(const Value& record);

    bool success = false;
    std::string reasonCode;
    /// 0 when it serves no request.
    int requestId = 0;
};

struct MapSeason {
    std::string id;
    int number = 0;
    std::string state;
    std::string phase;
    double endMs = 0;
    /// The current or the next war window, without its end.
    double windowStartMs = 0;
    double windowEndMs = 0;
    bool windowOpen = false;
    std::string dayKey;
    /// The start and end of each, as the server words them.
    std::vector<std::pair<std::string, std::string>> dailyWindows;
    std::string timeZone;
};

struct MapClan {
    bool operator==(const MapClan&) const = default;

    std::string id;
    std::string name;
    std::string badge;
    std::string frame;
    bool active = false;
    std::string originalHomeCode;
};

struct MapGroup {
    std::string id;
    int index = 0;
    std::string revision;
    std::vector<MapClan> clans;
};

struct MapSector {
    bool operator==(const MapSector&) const = default;
    bool isLandmark() const { return !type.empty() && type != "normal"; }

    std::string code;
    int q = 0;
    int r = 0;
    std::string type;
    std::string ownerClanId;
    std::string originalHomeClanId;
    int defense = 0;
    /// Why a target that has no code cannot be named: a text key.
    std::string invalidReason;
};

struct MapPlayer {
    bool hasClan() const { return !clanId.empty() && clanId != "0"; }

    std::string clanId;
    bool canBattle = false;
    bool waitingNextSeason = false;
    bool comebackLocked = false;
    bool admissionEnabled = false;
    bool canSetPriority = false;
    std::string targetMode;
    std::string manualTargetCode;
    std::string originalHomeCode;
    std::vector<std::string> priorityTargetCodes;
    std::vector<std::string> legalTargetCodes;
    double entryMembershipReadyAtMs = 0;
};

struct MapReward {
    std::string id;
    int chestId = 0;
};

struct MapChampion {
    bool operator==(const MapChampion&) const = default;

    int rank = 0;
    std::string name;
    std::optional<int> score;
};

struct WarDeck {
    bool operator==(const WarDeck&) const = default;
    bool isAvailable() const { return isReady() && !wasUsedToday() && !inUse; }
    /// The server's flags, false where it has not said.
    bool isReady() const { return ready.value_or(false); }
    bool wasUsedToday() const { return usedToday.value_or(false); }

    /// Counted from 1.
    int deckIndex = 0;
    std::string deckName;
    /// A hole is "".
    std::vector<std::string> cards;
    /// Absent where the server has not said.
    std::optional<bool> ready;
    std::optional<bool> usedToday;
    bool inUse = false;
};

struct WarDeckAnswer : LadderAnswer {
    std::optional<std::vector<WarDeck>> decks = {};
    /// 0 where the server has not said.
    int maxDecks = 0;
};

struct LadderSnapshot : LadderAnswer {
    static LadderSnapshot read(const Value& record);

    std::optional<MapSeason> season = {};
    std::optional<MapGroup> group = {};
    std::optional<MapPlayer> player = {};
    std::vector<MapSector> sectors = {};
    std::vector<MapReward> pendingRewards = {};
    std::vector<MapChampion> previousChampions = {};
    std::optional<std::vector<WarDeck>> decks = {};
    double serverNowMs = 0;
    std::string selectedSectorCode = {};
    int entryMembershipWaitHours = 0;
};

}  // namespace brannoc
