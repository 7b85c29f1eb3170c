/*
 * Downloads over the network's transfers, each looked at on every turn of the loop until it ends,
 * runs out of time or is cancelled. The loop's listener shares ownership of the download's state,
 * which in turn holds the subscription that keeps it polled.
 */
#include "platform/net/Fetch.h"

#include "platform/core/Runtime.h"
#include "platform/net/Network.h"

namespace brannoc {
namespace {

struct Download {
    void advance() {
        const bool ended = transfer->poll();
        HttpResult& result = transfer->result();
        if (result.body.size() > reportedBytes) {
            reportedBytes = result.body.size();
            progressAt = uptimeMs();
            if (onProgress)
                onProgress(reportedBytes);
        }
        // The progress callback may just have cancelled the handle, and then `onDone` must not
        // run. An answer that is complete on this turn counts, even if its time is up.
        if (!polling.active() || (!ended && !isOverdue()))
            return;

        if (!ended) {
            result.error = HttpError::Timeout;
            result.errorText = "The request timed out";
        }
        polling.cancel();
        onDone(result);
    }

    bool isOverdue() const {
        return uptimeMs() - startedAt >= timeoutMs || (idleTimeoutMs > 0 && uptimeMs() - progressAt >= idleTimeoutMs);
    }

    // `fetch` fills the first five fields by position, so their order matters.
    std::unique_ptr<Transfer> transfer;
    int timeoutMs;
    int idleTimeoutMs;
    FetchDone onDone;
    FetchProgress onProgress;
    std::int64_t startedAt = uptimeMs();
    // Idle time counts from the start until the first bytes arrive.
    std::int64_t progressAt = startedAt;
    std::size_t reportedBytes = 0;
    Subscription polling;
};

}  // namespace

BindingHandle fetch(Owner& owner, const HttpRequest& request, FetchDone onDone, FetchProgress onProgress) {
    const auto download =
        std::make_shared<Download>(Download{network()->request(request), request.timeoutMs, request.idleTimeoutMs,
                                            std::move(onDone), std::move(onProgress)});
    // Looked at on every turn of the loop, between frames too, so that an answer is taken as soon as it has come
    // rather than at the next tick.
    return download->polling = owner.listen(loop(), LOOP_TURN, [download] { download->advance(); });
}

}  // namespace brannoc
