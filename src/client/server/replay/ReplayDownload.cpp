/*
 * Gathers a compressed replay chunk by chunk and turns it into playable data. The constructor
 * takes the announced sizes, counts and checksum, and the later steps are measured against them.
 * Chunks are then added strictly in order, and unpack, called once they are complete, inflates,
 * parses and checks the whole before ReplayData builds the frames. Unpacking leaves the gathered
 * bytes in place.
 */
#include "client/server/replay/ReplayDownload.h"

#include "battle/model/BattleState.h"
#include "battle/util/BattleError.h"
#include "client/server/replay/ReplayData.h"
#include "platform/core/Digest.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/core/Zlib.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/Outcome.h"
#include "protocol/ReplayFormat.h"
#include "protocol/StoredFrame.h"

namespace brannoc {
namespace {

constexpr std::size_t CHECKSUM_LENGTH = 32;

void check(bool condition, const char* reason) {
    if (!condition)
        throw ReplayDownloadError(reason);
}

// The upper limit comes first. Zero is out of range like a negative number, so an empty size or
// count is refused.
bool isFromOneTo(std::int64_t most, std::int64_t number) {
    return number >= 1 && number <= most;
}

}  // namespace

ReplayDownload::ReplayDownload(const TypedObject& openAnswer, std::string serverTarget)
    : _header(readReplayHeader(openAnswer)), _serverTarget(std::move(serverTarget)) {
    // This comes before the header's own checks, so a refusal by the server is reported as a
    // failed opening and not as bad metadata.
    check(Outcome::read(openAnswer).success, "replay_open_failed");
    // The checksum is later compared character by character with md5Hex, so its case is settled
    // once here.
    _header.checksum = toLower(_header.checksum);
    const bool isKnownFormat =
        _header.formatVersion == replay::FORMAT_VERSION && _header.compression == replay::COMPRESSION;
    // These limits are settled before a chunk is accepted, so they bound both what addChunk may
    // gather and the size that inflate asks zlib for.
    const bool isWithinLimits = isFromOneTo(replay::MAX_COMPRESSED_BYTES, _header.compressedBytes) &&
                                isFromOneTo(replay::MAX_UNCOMPRESSED_BYTES, _header.uncompressedBytes) &&
                                isFromOneTo(replay::MAX_FRAMES, _header.frameCount) &&
                                isFromOneTo(replay::MAX_CHUNK_BYTES, _header.chunkSize) && _header.chunkCount >= 1;
    check(isKnownFormat && isWithinLimits && _header.battleId > 0 && !_header.downloadId.empty() &&
              _header.checksum.size() == CHECKSUM_LENGTH,
          "replay_open_metadata_invalid");
}

void ReplayDownload::addChunk(const TypedObject& answer) {
    const std::optional<ReplayChunk> chunk = readReplayChunk(answer);
    check(chunk.has_value(), "replay_chunk_response_invalid");
    // After chunks 0 and 1, only index 2 passes; a repeated or skipped one throws. The bytes and
    // the index change only below the last check, so a refused chunk leaves the download as it
    // was.
    check(chunk->downloadId == _header.downloadId && chunk->index == _nextChunkIndex &&
              chunk->count == _header.chunkCount,
          "replay_chunk_sequence_invalid");
    // A chunk may be shorter than the announced chunk size, as the last one often must be, but not
    // empty.
    check(isFromOneTo(_header.chunkSize, std::ssize(chunk->bytes)), "replay_chunk_payload_invalid");
    // With 1000 bytes announced and 900 held, a chunk of 101 is refused here before it is stored.
    check(std::ssize(_bytes) + std::ssize(chunk->bytes) <= _header.compressedBytes, "replay_chunk_size_invalid");
    _bytes.append(chunk->bytes.begin(), chunk->bytes.end());
    ++_nextChunkIndex;
}

std::shared_ptr<ReplayData> ReplayDownload::unpack() const {
    Value document = tryParseJson(inflate());
    check(!document.isAbsent(), "replay_json_invalid");
    StoredBattle artifact = readStoredBattle(std::move(document));
    // The check reads the frames, so it must come before they are moved into play.
    check(isValidArtifact(artifact), "replay_artifact_invalid");

    std::shared_ptr<ReplayData> data;
    try {
        data = ReplayData::play(std::move(artifact.frames));
    } catch (const battle::BattleError&) {
        // A payload that the battle code refuses gets the same code as a failed artifact check, so
        // callers need not know of BattleError.
        throw ReplayDownloadError("replay_artifact_invalid");
    }
    data->roomName = artifact.roomName.value_or(replay::UNKNOWN_ROOM);
    data->replayBattleId = _header.battleId;
    data->replayServerTarget = _serverTarget;
    // Either source is enough to mark the replay; a flag missing from the artifact counts as
    // false.
    data->capturedWithErrors = _header.capturedWithErrors || artifact.capturedWithErrors.value_or(false);
    return data;
}

std::string ReplayDownload::inflate() const {
    // addChunk only keeps the total from going over, so a download that is still short is caught
    // here. The checksum follows before zlib is given the bytes.
    check(std::ssize(_bytes) == _header.compressedBytes, "replay_compressed_size_mismatch");
    check(md5Hex(_bytes) == _header.checksum, "replay_checksum_mismatch");
    Inflated inflated = zlibInflate(_bytes, static_cast<std::size_t>(_header.uncompressedBytes));
    check(inflated.status != Inflated::Status::Damaged, "replay_decompression_failed");
    check(std::ssize(inflated.bytes) == _header.uncompressedBytes, "replay_uncompressed_size_mismatch");
    // The bytes are a member of the local and not the local itself, so without the move they would
    // be copied.
    return std::move(inflated.bytes);
}

// The stored battle is the JSON document that it was recorded as, and is read as it is.
bool ReplayDownload::isValidArtifact(const StoredBattle& artifact) const {
    if (artifact.formatVersion != replay::FORMAT_VERSION || artifact.battleId != _header.battleId ||
        artifact.frameCount != _header.frameCount || std::ssize(artifact.frames) != _header.frameCount) {
        return false;
    }
    int numInits = 0;
    bool isFinished = false;
    for (int seq = 0; const StoredFrame& frame : artifact.frames) {
        // Places must run 1, 2, 3 in the order of the array: frames with places 1 and 3 fail at
        // the second. For downloads, the sort in play therefore changes nothing.
        if (frame.seq != ++seq || frame.stateName.empty() || !frame.payload.hasValue())
            return false;
        numInits += frame.stateName == replay::INIT_FRAME;
        isFinished |= battle::parseBattleState(frame.stateName) == battle::BattleState::Finished;
    }
    // The init frame must be unique but need not be first. Finished frames may be several, and
    // play stops at the first.
    return numInits == 1 && isFinished;
}

}  // namespace brannoc
