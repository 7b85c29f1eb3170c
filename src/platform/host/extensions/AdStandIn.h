#pragma once

// Stands in for the ad network. Its one ad is a plain card over the whole screen, with a button that closes it.

#include "platform/host/ExtensionHost.h"

namespace brannoc {

class AdStandIn final : public ExtensionContext {
public:
    static constexpr std::string_view ID = "com.hadrel.ext.tapsell";

private:
    Value invoke(const ExtensionCall& call) override;
    void report(std::string code, const Value& requestId, const Value& data = Value::object());
    void showCard(const Value& requestId);
};

}  // namespace brannoc
