#pragma once

/// The full-screen pane that asks the player for one text: a name, an address, a code, a password.

#include "platform/controls/Panel.h"

#include <functional>
#include <string>

namespace brannoc {

class Button;
class LayoutGroup;
class TextInput;

/// Raised by an input panel with an entry that has passed its checks.
inline constexpr EventType<std::string> SUBMIT{"SUBMIT"};

/// What a validator answers. A plain bool will do.
struct InputVerdict {
    InputVerdict(bool ok, std::string error = {}) : ok(ok), error(std::move(error)) {}

    bool ok;
    /// Shown instead of the panel's usual error.
    std::string error;
};

/// A key wins over the text beside it. Title and prompt ask for a name unless they are given.
struct InputPanelConfig {
    std::string titleKey = {};
    std::string title = {};
    std::string promptKey = {};
    std::string prompt = {};
    std::string descriptionKey = {};
    std::string description = {};

    /// Shown at first, and cleared for typing.
    std::string defaultValue = {};
    bool useDefaultWhenEmpty = true;
    int minLength = 3;
    /// Also the most that can be typed; 0 is no limit.
    int maxLength = 15;

    double fieldWidth = 200;
    bool multiline = false;
    /// Of a field with several lines.
    double fieldHeight = 150;
    bool displayAsPassword = false;

    std::string errorMessageKey = "choose_name_criteria";
    std::function<std::string(const std::string&)> normalize = {};
    /// Replaces the check of the length.
    std::function<InputVerdict(const std::string&)> validate = {};
};

/// Add it as a child of a scene, where it keeps covering the screen until its owner disposes it. It raises CLOSE for
/// Cancel. After SUBMIT it takes no other entry until `setConfirmEnabled(true)`.
class InputPanel : public PanelScreen {
public:
    /// A forced panel has no Cancel button.
    InputPanel(bool isForce, InputPanelConfig config);

    const std::string& inputText() const;
    void setInputText(const std::string& text);
    void setConfirmEnabled(bool enabled);
    void showError(std::string message);

protected:
    void initialize() override;

private:
    void addCancelButton();
    void addField();
    void coverStage();
    void confirm();
    InputVerdict check(const std::string& entry) const;

    bool _isForce;
    InputPanelConfig _config;
    Ref<LayoutGroup> _card;
    Ref<TextInput> _field;
    Ref<Button> _confirmButton;
};

}  // namespace brannoc
