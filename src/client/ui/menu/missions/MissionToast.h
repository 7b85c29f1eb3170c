#pragma once

/// Celebrates a completed mission, over whatever scene is showing.

namespace brannoc {

struct Mission;

void showMissionToast(const Mission& mission);

}  // namespace brannoc
