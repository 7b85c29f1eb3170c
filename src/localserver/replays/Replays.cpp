/*
 * Records finished battles as compressed JSON and serves them to their players in pieces. The
 * recorded hook of Battles writes one row for the replay and one for each human player, and these
 * second rows decide who may list and open it. Opening a replay puts its bytes into _downloads,
 * from which the chunk requests are then served. That map holds one download per user, under an id
 * that each chunk request must repeat. Two switchable faults spoil the data on purpose, to try out
 * the client.
 */
#include "localserver/replays/Replays.h"

#include <algorithm>

#include "localserver/accounts/Accounts.h"
#include "localserver/battle/Battles.h"
#include "platform/core/Digest.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/core/Zlib.h"
#include "protocol/ReplayFormat.h"
#include "protocol/Replays.h"
#include "protocol/StoredFrame.h"

namespace brannoc::localserver {
namespace {

constexpr int LONGEST_LIST = 20;
constexpr int CHUNK_BYTES = 16 << 10;
constexpr std::size_t BOMB_BYTES = 16 << 20;
constexpr char FAULT_DAMAGED[] = "replay-damaged";
constexpr char FAULT_BOMB[] = "replay-bomb";

int chunkCountOf(const std::string& bytes) {
    // Rounds up, so a partly filled last chunk counts: 40000 bytes make 3 chunks, the last with
    // 7232 bytes.
    return static_cast<int>((bytes.size() + CHUNK_BYTES - 1) / CHUNK_BYTES);
}

std::string_view resultName(Outcome outcome) {
    using enum replay::Result;
    return wireName(outcome == Outcome::Win ? Victory : outcome == Outcome::Loss ? Defeat : Draw);
}

std::vector<std::vector<ReplayPlayer>> teamsOf(const BattleReport& report) {
    std::vector<std::vector<ReplayPlayer>> teams;
    for (const BattleParticipant& player : report.participants) {
        // The list grows to fit the highest team number seen, so participants may come in any
        // order. A number that nobody has leaves an empty team in its place.
        teams.resize(std::max<std::size_t>(teams.size(), player.team + 1));
        teams[player.team].push_back({player.user, player.name});
    }
    return teams;
}

StoredBattle buildArtifact(const BattleReport& report, const std::vector<BattleFrame>& frames) {
    StoredBattle artifact{
        .formatVersion = replay::FORMAT_VERSION, .battleId = report.battleId, .frameCount = std::ssize(frames)};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Value payload = frames[i].payload.toValue();
        // Most states end before their deadline, and a viewer should not sit through the rest.
        if (frames[i].state != INIT_FRAME && i + 1 < frames.size())
            payload =
                withStateSeconds(std::move(payload), std::max(1, secondsUntil(frames[i + 1].began, frames[i].began)));
        // Sequence numbers start at 1, while the index starts at 0.
        artifact.frames.push_back({.seq = static_cast<std::int64_t>(i) + 1,
                                   .turn = frames[i].turn,
                                   .stateName = frames[i].state,
                                   .payload = std::move(payload)});
    }
    return artifact;
}

}  // namespace

Replays::Replays(Server& server) : Feature(server) {
    db().define(
        "CREATE TABLE IF NOT EXISTS replays (battle INTEGER PRIMARY KEY, mode TEXT, started_at INTEGER, teams TEXT, "
        "frames INTEGER, size INTEGER, data BLOB);"
        "CREATE TABLE IF NOT EXISTS replay_players (user INTEGER, battle INTEGER, team INTEGER, result TEXT, "
        "PRIMARY KEY (user, battle))");
    answer(REQ_BATTLE_REPLAY_LIST, CMD_BATTLE_REPLAY_LIST, &Replays::list);
    answer(REQ_BATTLE_REPLAY_OPEN, CMD_BATTLE_REPLAY_OPEN, &Replays::open);
    answer(REQ_BATTLE_REPLAY_CHUNK, CMD_BATTLE_REPLAY_CHUNK, &Replays::sendChunk);
    on(feature<Battles>().recorded, &Replays::record);
    faults().declare(FAULT_DAMAGED, "A byte of each replay is changed on its way.");
    faults().declare(FAULT_BOMB, "Replays inflate far beyond the size that is announced.");
}

void Replays::record(const BattleReport& report, const std::vector<BattleFrame>& frames) {
    // Tutorials and battles with more than MAX_FRAMES frames leave no rows at all, so for the
    // other methods they do not exist.
    if (!report.tutorial.empty() || frames.size() > replay::MAX_FRAMES)
        return;
    const std::string text = toJson(storedBattleDocument(buildArtifact(report, frames)));
    // The size column holds the length of the JSON before compression, which open later announces
    // as the uncompressed size.
    db().run("INSERT INTO replays VALUES (?, ?, ?, ?, ?, ?, ?)", report.battleId, report.mode.word(), report.startedAt,
             toJson(storedTeamsDocument(teamsOf(report))), frames.size(), text.size(), Blob{zlibCompress(text)});
    for (const BattleParticipant& player : report.participants) {
        // Bots get no row here, but they still appear in the teams stored with the replay.
        if (!player.isBot()) {
            db().run("INSERT INTO replay_players VALUES (?, ?, ?, ?)", player.user, report.battleId, player.team,
                     resultName(player.outcome));
        }
    }
}

TypedObject Replays::list(const Request& request) {
    const ReplayListRequest asked = readReplayListRequest(request.params);
    // A missing limit means 20, and any other is brought into the range from 1 to 20, so 0 gives 1
    // and 500 gives 20.
    const int limit = std::clamp(asked.limit.value_or(LONGEST_LIST), 1, LONGEST_LIST);
    const int before = asked.beforeBattleId;
    std::vector<ReplaySummary> battles;
    // The newest battles come first, and beforeBattleId leads to the next page: with 57 and a
    // limit of 5, the list holds the user's five highest battle ids below 57. For 0 or less the
    // first condition is true and the page starts at the newest.
    for (const Row& row : db().query("SELECT battle, mode, started_at, teams, team, result FROM replay_players "
                                     "JOIN replays USING (battle) WHERE user = ? AND (? OR battle < ?) "
                                     "ORDER BY battle DESC LIMIT ?",
                                     request.user, before <= 0, before, limit)) {
        battles.push_back({.battleId = row.integer(0),
                           .gameMode = row.text(1),
                           .startedAtMs = row.int64(2),
                           .startedAt = isoText(row.int64(2)),
                           .teams = readStoredTeams(parseJson(row.text(3))),
                           .viewerTeam = row.integer(4),
                           .result = row.text(5)});
    }
    return replayListDocument(battles);
}

// DiagnosticReports calls this as well. A battle without a replay is reported as not found before
// the user is looked at, so Forbidden always means that the replay exists. Admins may open replays
// of battles they did not play in.
void Replays::requireAccess(UserId user, int battleId) {
    if (!db().first("SELECT 1 FROM replays WHERE battle = ?", battleId))
        throw Rejection(wireName(ReplayRefusal::NotFound));
    if (!db().first("SELECT 1 FROM replay_players WHERE user = ? AND battle = ?", user, battleId) &&
        !feature<Accounts>().get(user).admin) {
        throw Rejection(wireName(ReplayRefusal::Forbidden));
    }
}

TypedObject Replays::open(const Request& request) {
    const int battleId = readReplayOpenRequest(request.params);
    requireAccess(request.user, battleId);
    // The row is used without a test because requireAccess has just found it.
    const Row row = *db().first("SELECT frames, size, data FROM replays WHERE battle = ?", battleId);

    Download& download = _downloads[request.user];
    // Replaces any download the user had open, so chunk requests with the earlier id are refused
    // from here on. With the bomb fault, 16 MiB of spaces are packed in place of the replay, while
    // the header still announces the stored size.
    download = {concat(db().nextId("replay_download")),
                faults().isOn(FAULT_BOMB) ? zlibCompress(std::string(BOMB_BYTES, ' ')) : row.text(2)};
    // The checksum covers the compressed bytes. It must be taken before the damage below, or the
    // client would have no way to notice the changed byte.
    const std::string checksum = md5Hex(download.bytes);
    if (faults().isOn(FAULT_DAMAGED))
        download.bytes[download.bytes.size() / 2] ^= 1;

    return replayHeaderDocument({.battleId = battleId,
                                 .downloadId = download.id,
                                 .formatVersion = replay::FORMAT_VERSION,
                                 .compression = replay::COMPRESSION,
                                 .compressedBytes = static_cast<std::int64_t>(download.bytes.size()),
                                 .uncompressedBytes = row.int64(1),
                                 .checksum = checksum,
                                 .frameCount = row.integer(0),
                                 .chunkCount = chunkCountOf(download.bytes),
                                 .chunkSize = CHUNK_BYTES,
                                 .capturedWithErrors = false});
}

TypedObject Replays::sendChunk(const Request& request) {
    const ReplayChunkRequest asked = readReplayChunkRequest(request.params);
    const auto found = _downloads.find(request.user);
    // Looks up by user first and then compares the id, so nobody can fetch from another user's
    // download.
    if (found == _downloads.end() || found->second.id != asked.downloadId)
        throw Rejection(wireName(ReplayRefusal::DownloadUnknown));
    const Download& download = found->second;
    const int index = asked.index;
    const int count = chunkCountOf(download.bytes);
    if (index < 0 || index >= count)
        throw Rejection(wireName(ReplayRefusal::ChunkInvalid));

    // The last piece may be shorter, since substr stops at the end of the bytes.
    const std::string chunk = download.bytes.substr(static_cast<std::size_t>(index) * CHUNK_BYTES, CHUNK_BYTES);
    TypedObject answer = replayChunkDocument({download.id, index, count, ByteArray(chunk.begin(), chunk.end())});
    // Sending the last chunk ends the download, whichever chunks were sent before. A client must
    // therefore ask for it last, and has to open the replay again to repeat any of them. The erase
    // comes after the answer is built, because download refers to the erased entry.
    if (index == count - 1)
        _downloads.erase(found);
    return answer;
}

}  // namespace brannoc::localserver
