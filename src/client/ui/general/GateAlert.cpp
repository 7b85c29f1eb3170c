/*
 * Shows alerts that must be answered through their buttons, and offers the exit button and the
 * clearing of other pop-ups that go with them.
 */
#include "client/ui/general/GateAlert.h"

#include "client/lang/TextManager.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Runtime.h"

namespace brannoc {

Ref<Alert> GateAlert::show(std::string title, std::string message, std::vector<ButtonEntry> buttons) {
    return popUps().add(make<GateAlert>(AlertOptions{std::move(title), std::move(message), std::move(buttons),
                                                     KeshTheme::POPUP_NAME_NO_OVERLAY_CLOSE}));
}

void exitApp() {
    Runtime::current().requestExit();
}

// The label is looked up at each call, so it is in the language of that moment.
ButtonEntry exitButton() {
    return {TextManager::getString("exit"), exitApp};
}

// The predicate is asked about each open pop-up, and those for which it answers false are
// disposed.
void disposePopUpsExcept(const std::function<bool(const DisplayObject&)>& stays) {
    for (DisplayObject* popUp : popUps().all()) {
        if (!stays(*popUp)) {
            popUp->dispose();
        }
    }
}

}  // namespace brannoc
