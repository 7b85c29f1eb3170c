#include "client/server/replay/ReplayDownload.h"

#include "battle/util/BattleError.h"
#include "client/server/replay/ReplayData.h"
#include "platform/core/Digest.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/core/Zlib.h"
#include "protocol/Battle.h"
#include "protocol/Common.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {
namespace {

constexpr std::size_t CHECKSUM_LENGTH = 32;

void check(bool condition, const char* reason) {
    if (!condition)
        throw ReplayDownloadError(reason);
}

bool isFromOneTo(std::int64_t most, std::int64_t number) {
    return number >= 1 && number <= most;
}

}  // namespace

ReplayDownload::ReplayDownload(const TypedObject& openAnswer, std::string serverTarget)
    : _battleId(openAnswer.getInt(KEY_BATTLE_ID)),
      _serverTarget(std::move(serverTarget)),
      _id(openAnswer.getString(KEY_REPLAY_DOWNLOAD_ID)),
      _compressedBytes(openAnswer.getLong(KEY_REPLAY_COMPRESSED_BYTES)),
      _uncompressedBytes(openAnswer.getLong(KEY_REPLAY_UNCOMPRESSED_BYTES)),
      _checksum(toLower(openAnswer.getString(KEY_REPLAY_CHECKSUM_MD5))),
      _frameCount(openAnswer.getInt(KEY_REPLAY_FRAME_COUNT)),
      _chunkCount(openAnswer.getInt(KEY_REPLAY_CHUNK_COUNT)),
      _chunkSize(openAnswer.getInt(KEY_REPLAY_CHUNK_SIZE)),
      _capturedWithErrors(openAnswer.getBool(KEY_REPLAY_CAPTURED_WITH_ERRORS)) {
    check(openAnswer.getBool(KEY_SUCCESS), "replay_open_failed");
    const bool isKnownFormat = openAnswer.getInt(KEY_REPLAY_FORMAT_VERSION) == replay::FORMAT_VERSION &&
                               openAnswer.getString(KEY_REPLAY_COMPRESSION) == replay::COMPRESSION;
    const bool isWithinLimits = isFromOneTo(replay::MAX_COMPRESSED_BYTES, _compressedBytes) &&
                                isFromOneTo(replay::MAX_UNCOMPRESSED_BYTES, _uncompressedBytes) &&
                                isFromOneTo(replay::MAX_FRAMES, _frameCount) &&
                                isFromOneTo(replay::MAX_CHUNK_BYTES, _chunkSize) && _chunkCount >= 1;
    check(isKnownFormat && isWithinLimits && _battleId > 0 && !_id.empty() && _checksum.size() == CHECKSUM_LENGTH,
          "replay_open_metadata_invalid");
}

void ReplayDownload::addChunk(const TypedObject& answer) {
    check(
        answer.missing({KEY_REPLAY_DOWNLOAD_ID, KEY_REPLAY_CHUNK_INDEX, KEY_REPLAY_CHUNK_COUNT, KEY_REPLAY_CHUNK_DATA})
            .empty(),
        "replay_chunk_response_invalid");
    check(answer.getString(KEY_REPLAY_DOWNLOAD_ID) == _id && answer.getInt(KEY_REPLAY_CHUNK_INDEX) == _nextChunkIndex &&
              answer.getInt(KEY_REPLAY_CHUNK_COUNT) == _chunkCount,
          "replay_chunk_sequence_invalid");
    const ByteArray& chunk = answer.getBytes(KEY_REPLAY_CHUNK_DATA);
    check(isFromOneTo(_chunkSize, std::ssize(chunk)), "replay_chunk_payload_invalid");
    check(std::ssize(_bytes) + std::ssize(chunk) <= _compressedBytes, "replay_chunk_size_invalid");
    _bytes.append(chunk.begin(), chunk.end());
    ++_nextChunkIndex;
}

std::shared_ptr<ReplayData> ReplayDownload::unpack() const {
    Value artifact = tryParseJson(inflate());
    check(!artifact.isAbsent(), "replay_json_invalid");
    check(isValidArtifact(artifact), "replay_artifact_invalid");

    std::shared_ptr<ReplayData> data;
    try {
        data = ReplayData::read(Value::object()
                                    .set("replayFrames", std::move(artifact.edit(replay::FRAMES)))
                                    .set(replay::ROOM_NAME, artifact[replay::ROOM_NAME]));
    } catch (const battle::BattleError&) {
        throw ReplayDownloadError("replay_artifact_invalid");
    }
    data->replayBattleId = _battleId;
    data->replayServerTarget = _serverTarget;
    data->capturedWithErrors = _capturedWithErrors || artifact[replay::CAPTURED_WITH_ERRORS].asBool();
    return data;
}

std::string ReplayDownload::inflate() const {
    check(std::ssize(_bytes) == _compressedBytes, "replay_compressed_size_mismatch");
    check(md5Hex(_bytes) == _checksum, "replay_checksum_mismatch");
    Inflated inflated = zlibInflate(_bytes, static_cast<std::size_t>(_uncompressedBytes));
    check(inflated.status != Inflated::Status::Damaged, "replay_decompression_failed");
    check(std::ssize(inflated.bytes) == _uncompressedBytes, "replay_uncompressed_size_mismatch");
    return std::move(inflated.bytes);
}

bool ReplayDownload::isValidArtifact(const Value& artifact) const {
    const std::vector<Value>& frames = artifact[replay::FRAMES].items();
    if (artifact[replay::FORMAT].asNumber() != replay::FORMAT_VERSION ||
        artifact[replay::BATTLE_ID].asNumber() != _battleId ||
        artifact[replay::FRAME_COUNT].asNumber() != _frameCount || std::ssize(frames) != _frameCount) {
        return false;
    }
    int numInits = 0;
    bool isFinished = false;
    for (int seq = 0; const Value& frame : frames) {
        const std::string state = frame[replay::STATE_NAME].asText();
        if (frame[replay::SEQ].asNumber() != ++seq || state.empty() || !frame[replay::PAYLOAD].hasValue())
            return false;
        numInits += state == replay::INIT_FRAME;
        isFinished |= battle::parseBattleState(state) == battle::BattleState::Finished;
    }
    return numInits == 1 && isFinished;
}

}  // namespace brannoc
