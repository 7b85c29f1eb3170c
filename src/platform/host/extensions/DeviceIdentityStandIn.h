#pragma once

// Stands in for the device-identity extension. The id is drawn once and kept in the data folder, so each data folder
// counts as a device of its own, and nothing about the real machine is given away.

#include "platform/host/ExtensionHost.h"

namespace brannoc {

class DeviceIdentityStandIn final : public ExtensionContext {
public:
    static constexpr std::string_view ID = "com.hadrel.ext.deviceidentity";

private:
    Value invoke(const ExtensionCall& call) override;
};

}  // namespace brannoc
