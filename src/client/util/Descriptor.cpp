#include "client/util/Descriptor.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc {

const Descriptor& Descriptor::application() {
    static constexpr Descriptor APPLICATION{
        .name = "Brannoc",
        .packageID = "com.pellor.bq",
        .copyright = "The Brannoc authors",
        .versionLabel = "1.0",
        .versionNumber = "1.0.0",
    };
    return APPLICATION;
}

int Descriptor::getVersionCode(std::string_view version) {
    std::vector<std::string> parts = split(version, ".");
    parts.resize(3);
    double code = 0;
    for (const std::string& part : parts)
        code = code * 1000 + toInt32(parseNumber(part));
    return toInt32(code);
}

}  // namespace brannoc
