#pragma once

#include "client/ui/menu/settings/CampaignForm.h"
#include "platform/controls/Panel.h"

namespace brannoc {

class Button;
class LayoutGroup;
class TextBox;
class TextInput;

/// Raised by the admin tools, for their owner to close them and show the prompt.
inline constexpr EventType<> NO_ADS_PREVIEW_REQUESTED{"noAdsPreviewRequested"};

/// The operators' pop-up: the inbox campaign builder, an MD5 tool, and a preview of the remove-ads prompt. Its texts
/// are English in every language. Who may send a campaign is the server's decision.
class AdminTools final : public Panel {
private:
    struct Mode {
        const char* id;
        const char* label;
    };
    struct ModeButton {
        Ref<Button> button;
        Mode mode;
        const std::string* chosen;
    };

    void initialize() override;
    void buildMessageSection();
    void buildTargetSection();
    void buildMd5Section();

    Ref<TextBox> addText(Sprite& parent, std::string text, int size, double width);
    Ref<LayoutGroup> addRow();
    Ref<TextInput> addField(Sprite& parent, const char* prompt, double width, std::string initial = {});
    void addLabelledFields(std::initializer_list<std::pair<const char*, const char*>> fields);
    void addSegmentFields(Sprite& row, std::initializer_list<const char*> prompts, double width);
    /// Only the close button speaks the player's language.
    Ref<Button> addButton(Sprite& parent, std::string label, const char* style, double width,
                          std::function<void()> action, bool english = true);
    void addModeButtons(Sprite& row, std::string& chosen, std::initializer_list<Mode> modes, double width);
    void applyModes();

    /// Sends what `request` reads from the form, or tells why not.
    void submit(const char* status, std::string_view action, const std::function<bool()>& request);
    void onResult(const CampaignResult& result);
    /// In the status line, which is scrolled into view; `notice` is the toast's shorter form.
    void report(std::string status, std::string notice, double seconds);
    void setPendingAction(std::string_view action);

    CampaignForm _form;
    std::map<std::string, Ref<TextInput>> _inputs;
    std::vector<Ref<Control>> _segmentControls;
    std::vector<ModeButton> _modeButtons;
    std::vector<Ref<Button>> _submitButtons;
    Ref<TextBox> _status;
    std::string _pendingAction;
};

}  // namespace brannoc
