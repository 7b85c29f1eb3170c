#pragma once

// The channel to the support desk, which is open only while the server offers the schema that this build speaks.

#include "client/server/hub/Traffic.h"
#include "protocol/Support.h"

namespace brannoc {

/// The account is being proven anew: whatever the desk knew of the last one is void.
inline constexpr EventType<> SUPPORT_SESSION_RESET{"SUPPORT_SESSION_RESET"};
/// The desk's answer to a `requestSupport`.
inline constexpr EventType<SupportAnswer> SUPPORT_RESULT{"SUPPORT_RESULT"};
inline constexpr EventType<> SUPPORT_CHANGED{"SUPPORT_CHANGED"};

class SupportTraffic final : public Traffic {
public:
    static SupportTraffic& instance();
    SupportTraffic();

    /// Both are 0 until an account is proven.
    int supportSchema() const { return _schema; }
    int supportAccountId() const { return _accountId; }

    /// Dropped silently while the channel is closed.
    void requestSupport(const SupportRequest& request);

private:
    void onAuthStarting();
    void onAuthAnswered(const hook::AuthAnswer& answer);
    void onResult(const TypedObject& params);
    void onChanged(const TypedObject& params);

    int _schema = 0;
    int _accountId = 0;
};

}  // namespace brannoc
