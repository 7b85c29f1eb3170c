#pragma once

/// The base of the account's dialogs: a chain of input panels over the lobby, one at a time.

#include "client/scene/menu/LobbyFeature.h"
#include "client/ui/menu/component/InputPanel.h"

namespace brannoc {

enum class EmailPurpose;
struct Outcome;

class AccountDialog : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;
    bool isBusy() const override { return _panel != nullptr; }

protected:
    using OnSubmit = std::function<void(const std::string& entry)>;
    using OnCancel = std::function<void()>;

    static constexpr double FIELD_WIDTH = 400;
    static constexpr int MIN_NAME_LENGTH = 3;
    static constexpr int MAX_NAME_LENGTH = 15;

    static bool hasNameLength(const std::string& name);
    static InputPanelConfig codePanel(std::string descriptionKey);
    static InputPanelConfig passwordPanel(std::string titleKey, std::string promptKey, std::string descriptionKey);
    /// The address that waits for its code.
    static std::string pendingEmail();
    /// A toast with the text of the answer's message id and, under it, the server's own words.
    static void showOutcome(const Outcome& outcome);

    /// Replaces the open panel. Cancel closes the new one, and then calls `onCancel`.
    void ask(InputPanelConfig config, OnSubmit onSubmit, OnCancel onCancel = {}, bool isForce = false);
    /// Asks for an address, and has a code sent to it. `onCodeSent` is not called once the player has cancelled.
    void askForEmail(std::string titleKey, EmailPurpose purpose, std::function<void()> onCodeSent,
                     OnCancel onCancel = {});

    /// Null when none is open. It may be gone by the time an answer comes.
    InputPanel* panel() const { return _panel; }
    void closePanel() { _panel.disposeAndReset(); }
    /// After a refusal.
    void allowAnotherTry();

private:
    Weak<InputPanel> _panel;
};

}  // namespace brannoc
