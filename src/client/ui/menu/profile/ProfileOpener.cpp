/*
 * Shows a profile pane and watches it through a weak reference, ignoring further requests until
 * CLOSE or the view's own call disposes of it.
 */
#include "client/ui/menu/profile/ProfileOpener.h"

#include "client/ui/menu/profile/UserProfilePane.h"

namespace brannoc {

void ProfileOpener::open(std::string_view playerTag, int userId) {
    if (_pane)
        return;
    const auto pane = make<UserProfilePane>(playerTag, userId);
    _pane = pane;
    listen(*pane, CLOSE, [this] { close(); });
    pane->show();
}

bool ProfileOpener::isOpen() const {
    return _pane != nullptr;
}

void ProfileOpener::close() {
    _pane.disposeAndReset();
}

}  // namespace brannoc
