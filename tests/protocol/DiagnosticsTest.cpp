/*
 * Checks the wire layout of a diagnostic report and of its answer, and that both read back whole.
 * The answer is put together in two steps, since its writer supplies only part of what the reader
 * expects.
 */
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/Diagnostics.h"
#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

TEST(DiagnosticsTest, AReportAndItsAnswerKeepTheirWire) {
    const DiagnosticReport report{.battleId = 3,
                                  .category = "battle_logic",
                                  .description = "the tank fell through",
                                  .clientBuild = "1.0.0-linux",
                                  .data = {0x78, 0x9c, 0x03}};
    EXPECT_EQ(layoutOf(diagnosticReportRequest(report)),
              "key_battle_id:4 key_diagnostic_category:8 key_diagnostic_description:8 key_client_build:8 "
              "key_diagnostic_data:10");
    EXPECT_EQ(readDiagnosticReport(diagnosticReportRequest(report)), report);
    // A text under the data's key is not taken for bytes; it is dropped, and the report equals an
    // empty one.
    EXPECT_EQ(readDiagnosticReport({{KEY_DIAGNOSTIC_DATA, "not bytes"}}), DiagnosticReport{});

    // The server writes the id alone, as a long; its router adds the success and echoes the battle.
    EXPECT_EQ(layoutOf(diagnosticReportAnswerFields({.reportId = 9})), "key_diagnostic_report_id:5");
    TypedObject answer = diagnosticReportAnswerFields({.reportId = 9});
    // Stands in for the router, so that the reader finds all three: success, battle 3 and report
    // 9.
    answer.put(KEY_SUCCESS, true).put(KEY_BATTLE_ID, 3);
    EXPECT_EQ(readDiagnosticReportAnswer(answer), (DiagnosticReportAnswer{true, 3, 9}));
}

}  // namespace
}  // namespace brannoc
