#pragma once

/// The list of boosts for a chest, and the questions that come before any boost is spent.

#include "platform/controls/Callout.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Button;
class InventoryStatusLine;
class TextBox;

/// A user chest id of 0 means that no chest has been chosen yet.
class ChestBoostCallout final : public LayoutGroup {
public:
    ChestBoostCallout(int userChestId, int slot);

    /// In place of one that is open.
    static Ref<Callout> open(DisplayObject& source, int userChestId = 0, int slot = -1);
    /// Explains why not, or lets the player choose a chest, or asks for a confirmation, which it returns.
    static Ref<Callout> useItem(DisplayObject& anchor, const std::string& boost, int userChestId = 0, int slot = -1);
    /// Without a label the button reads "Use".
    static Ref<Callout> confirm(DisplayObject& anchor, std::string message, std::function<void()> action,
                                std::string actionLabel = {});
    /// Labels, colours and enables a button that leads to `useItem`. A grey one still explains.
    static void styleUseButton(Button& button, std::string_view boost, int userChestId = 0);

private:
    struct Row {
        std::string boost;
        Ref<TextBox> count;
        Ref<Button> use;
    };

    void initialize() override;
    void addRow(const std::string& boost);
    void showState();
    void onUse(Button& button, const std::string& boost);

    int _userChestId;
    int _slot;
    std::vector<Row> _rows;
    Ref<InventoryStatusLine> _status;
};

}  // namespace brannoc
