/*
 * Hands out one constant record, built at compile time, so callers share it and may keep the
 * reference.
 */
#include "client/util/Descriptor.h"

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

}  // namespace brannoc
