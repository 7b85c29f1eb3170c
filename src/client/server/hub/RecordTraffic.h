#pragma once

// Reports that the server records and never answers: errors, tutorial checkpoints, prompts and the like.

#include "client/server/hub/Traffic.h"
#include "platform/core/Value.h"

namespace brannoc {

struct TutorialFailure;

class RecordTraffic final : public Traffic {
public:
    static RecordTraffic& instance();
    /// Lost when there is no connection. Tutorial steps, "tut:<section>:step<n>", also go to telemetry. The value is
    /// the event's own document, whose fields each event chooses: the server keeps it as it comes, and nothing reads
    /// it back.
    void requestRecordEvent(std::string_view property, const Value& value = nullptr);
    /// Why a section of the tutorial could not go on, under the section's failure checkpoint.
    void requestTutorialFailure(std::string_view section, const TutorialFailure& failure);
    void requestTutorialSetFinished();
};

}  // namespace brannoc
