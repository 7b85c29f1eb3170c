/*
 * Drives the review extension and passes its status events on to listeners. start asks available
 * first, which finds the extension and begins listening, then calls init and bump in that order.
 * Failures to start travel through onStatus like the extension's own events, so one place ends the
 * flow.
 */
#include "client/manager/review/GooglePlayReviewBridge.h"

#include "client/ext/Attempt.h"
#include "client/ext/DeviceServices.h"
#include "platform/core/Text.h"

namespace brannoc {

bool GooglePlayReviewBridge::available() {
    constexpr int MIN_CAPABILITIES = 2;
    if (!_available) {
        // Set before the extension is asked, so a call that throws leaves the answer at false and
        // it is not asked again.
        _available = false;
        _context = ExtensionHost::instance().context(Review::EXTENSION_ID);
        attempt("Review :::", "capabilities unknown:", [this] {
            if (_context && _context->call("capabilities").asInt() >= MIN_CAPABILITIES) {
                _available = true;
                listen(*_context, EXTENSION_STATUS, &GooglePlayReviewBridge::onStatus);
            }
        });
    }
    return *_available;
}

void GooglePlayReviewBridge::start(std::string_view packageId) {
    if (std::exchange(_inFlight, true)) {
        return;
    }
    try {
        if (!available() || !_context->call("init", {Review::STORE_GOOGLEPLAY, packageId}).asBool()) {
            throw ExtensionError("init_failed");
        }
        if (!_context->call("bump").asBool()) {
            throw ExtensionError("start_failed");
        }
    } catch (const ExtensionError& error) {
        onStatus({std::string(REVIEW_ERROR), concat("googleplay:", error.what())});
    }
}

void GooglePlayReviewBridge::onStatus(const ExtensionStatus& status) {
    // Just these two codes end a flow and let start run again; other codes are passed on while it
    // stays in flight.
    if (status.code == REVIEW_ERROR || status.code == "REVIEW_RESULT") {
        _inFlight = false;
    }
    dispatch(EXTENSION_STATUS, status);
}

}  // namespace brannoc
