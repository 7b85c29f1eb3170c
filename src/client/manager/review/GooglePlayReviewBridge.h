#pragma once

#include "platform/host/ExtensionHost.h"

namespace brannoc {

/// Starts the store's in-app review flow. It raises the extension's EXTENSION_STATUS events, and one with the code
/// REVIEW_ERROR when the flow cannot start.
class GooglePlayReviewBridge final : public EventDispatcher {
public:
    static constexpr std::string_view REVIEW_ERROR = "REVIEW_ERROR";

    /// Found out on the first call.
    bool available();
    /// Ignored while a flow is in flight.
    void start(std::string_view packageId);

private:
    void onStatus(const ExtensionStatus& status);

    std::optional<bool> _available;
    ExtensionContext* _context = nullptr;
    bool _inFlight = false;
};

}  // namespace brannoc
