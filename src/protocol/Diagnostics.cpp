/*
 * Carries a battle report and its answer to wire fields and back; the readers fill their records
 * by member order, so reordering the members of a record would shift its values.
 */
#include "protocol/Diagnostics.h"

#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"

#include <array>

namespace brannoc {

TypedObject diagnosticReportRequest(const DiagnosticReport& report) {
    return {{KEY_BATTLE_ID, report.battleId},
            {KEY_DIAGNOSTIC_CATEGORY, report.category},
            {KEY_DIAGNOSTIC_DESCRIPTION, report.description},
            {KEY_CLIENT_BUILD, report.clientBuild},
            {KEY_DIAGNOSTIC_DATA, report.data}};
}

DiagnosticReport readDiagnosticReport(const TypedObject& request) {
    return {request.getInt(KEY_BATTLE_ID), request.getString(KEY_DIAGNOSTIC_CATEGORY),
            request.getString(KEY_DIAGNOSTIC_DESCRIPTION), request.getString(KEY_CLIENT_BUILD),
            request.getBytes(KEY_DIAGNOSTIC_DATA)};
}

TypedObject diagnosticReportAnswerFields(const DiagnosticReportAnswer& answer) {
    return {{KEY_DIAGNOSTIC_REPORT_ID, answer.reportId}};
}

// Not the mirror of the writer: fields holding only report id 9 read back as success false and
// battle 0, because the writer sets neither.
DiagnosticReportAnswer readDiagnosticReportAnswer(const TypedObject& answer) {
    return {answer.getBool(KEY_SUCCESS), answer.getInt(KEY_BATTLE_ID), answer.getLong(KEY_DIAGNOSTIC_REPORT_ID)};
}

WireKeys diagnosticReportEcho() {
    static constexpr std::array<std::string_view, 1> KEYS{KEY_BATTLE_ID};
    return KEYS;
}

}  // namespace brannoc
