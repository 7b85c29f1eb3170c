#pragma once

namespace brannoc {

struct AppVersions;

enum class VersionVerdict { Current, UpdateOffered, UpdateRequired, Maintenance };

/// Compares this build with the server's versions, and tells telemetry. Debugger builds ignore maintenance.
VersionVerdict checkAppVersions(const AppVersions& versions);
/// Its "update" button opens the game's page in its store, and ends the application.
void showUpdateAlert(bool required);

}  // namespace brannoc
