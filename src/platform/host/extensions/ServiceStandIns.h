#pragma once

// Stand-ins for the phone's analytics, attribution, reminder, review, share and vibration services. They take every
// call and answer as a healthy service would; nothing leaves the machine.

namespace brannoc {

class ExtensionHost;

void installServiceStandIns(ExtensionHost& host);

}  // namespace brannoc
