#pragma once

#include "platform/controls/Alert.h"

namespace brannoc {

/// An alert that the game waits on. Only its buttons close it: neither its overlay nor the back key does.
class GateAlert final : public Alert {
public:
    using Alert::Alert;

    static Ref<Alert> show(std::string title, std::string message, std::vector<ButtonEntry> buttons);
};

void exitApp();
ButtonEntry exitButton();
void disposePopUpsExcept(const std::function<bool(const DisplayObject&)>& stays);

}  // namespace brannoc
