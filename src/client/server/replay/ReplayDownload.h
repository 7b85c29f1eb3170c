#pragma once

// One replay on its way: it holds each chunk, and then the whole, to what the server announced.

#include <memory>
#include <stdexcept>

#include "platform/net/TypedObject.h"
#include "protocol/Replays.h"

namespace brannoc {

struct ReplayData;
struct StoredBattle;

/// Its message is the reason's code.
struct ReplayDownloadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Every step throws a ReplayDownloadError for what it cannot accept.
class ReplayDownload {
public:
    ReplayDownload(const TypedObject& openAnswer, std::string serverTarget);

    const std::string& id() const { return _header.downloadId; }
    int nextChunkIndex() const { return _nextChunkIndex; }
    bool isComplete() const { return _nextChunkIndex == _header.chunkCount; }

    void addChunk(const TypedObject& answer);
    std::shared_ptr<ReplayData> unpack() const;

private:
    std::string inflate() const;
    bool isValidArtifact(const StoredBattle& artifact) const;

    /// Its checksum in small letters.
    ReplayHeader _header;
    std::string _serverTarget;

    int _nextChunkIndex = 0;
    std::string _bytes;
};

}  // namespace brannoc
