/*
 * Runs version answers through checkAppVersions() and checks both the verdict it returns and the
 * record it leaves in the telemetry queue. Every case gets its own TestRuntime, and telemetry is
 * initialized before the check, as the record is read back from that manager.
 */
#include "client/main/startup/VersionGate.h"

#include "client/telemetry/TelemetryManager.h"
#include "client/telemetry/TelemetryQueue.h"
#include "platform/core/Json.h"
#include "protocol/Login.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {

// The gate tells telemetry how it let this build through, as telemetry has always been told it.
TEST(VersionGate, TellsTelemetryWhyItLetsThisBuildThroughOrNot) {
    // An offered update is told as "compatible", just like a current build, so only the verdict
    // separates the two. Maintenance comes before a required update: the last case has both.
    const struct {
        AppVersions versions;
        VersionVerdict verdict;
        const char* told;
    } cases[] = {
        {{.minRequiredVersion = "0.9.0", .latestVersion = "1.0.0"},
         VersionVerdict::Current,
         R"({"gate":"version","result":"allowed","reason_code":"compatible"})"},
        {{.minRequiredVersion = "0.9.0", .latestVersion = "9.0.0"},
         VersionVerdict::UpdateOffered,
         R"({"gate":"version","result":"allowed","reason_code":"compatible"})"},
        {{.minRequiredVersion = "9.0.0", .latestVersion = "9.0.0"},
         VersionVerdict::UpdateRequired,
         R"({"gate":"version","result":"blocked","reason_code":"update_required"})"},
        {{.underMaintenance = true, .minRequiredVersion = "9.0.0"},
         VersionVerdict::Maintenance,
         R"({"gate":"version","result":"blocked","reason_code":"maintenance"})"},
    };
    for (const auto& [versions, verdict, told] : cases) {
        const TestRuntime game;
        TelemetryManager::instance().initialize({});
        EXPECT_EQ(checkAppVersions(versions), verdict) << told;
        const auto& records = TelemetryManager::instance().queue().records();
        ASSERT_FALSE(records.empty());
        // Only the newest record is compared, so the gate's result must be the last thing queued
        // by the check.
        EXPECT_EQ(records.back().property, "startup_gate_result");
        EXPECT_EQ(toJson(records.back().data), told);
    }
}

}  // namespace brannoc
