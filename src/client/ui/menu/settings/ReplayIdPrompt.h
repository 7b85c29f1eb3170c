#pragma once

/// Asks the user of a debugger build for the id of a battle to watch. Its texts are English in every language.

#include "platform/controls/Panel.h"

namespace brannoc {

class TextInput;

/// The prompt closes itself after it.
inline constexpr EventType<int> REPLAY_ID_CHOSEN{"replayIdChosen"};

class ReplayIdPrompt final : public Panel {
public:
    /// Only the plain decimal form of a positive 32-bit number will do, with or without blanks around it.
    static std::optional<int> parseBattleId(std::string_view text);

    void show();

private:
    void initialize() override;
    void confirm();

    Ref<TextInput> _input;
};

}  // namespace brannoc
