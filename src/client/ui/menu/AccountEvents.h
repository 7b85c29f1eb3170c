#pragma once

/// What views ask of the lobby's account dialogs, by bubbling as the requests of LobbyEvents.h do, and what the lobby
/// tells of the account.

#include "platform/core/Event.h"

#include <string>

namespace brannoc {

struct NameChangeRequest {
    /// The panel has no Cancel button.
    bool isForce = false;
    /// Suggested in the field. Confirming it unchanged closes the panel without asking the server.
    std::string defaultName = {};
    /// Instead of the text that tells what a change costs.
    std::string descriptionKey = {};
};
inline constexpr EventType<NameChangeRequest> CHANGE_USERNAME{"CHANGE_USERNAME"};
inline constexpr EventType<> BIND_EMAIL{"BIND_EMAIL"};
/// Recovery by e-mail.
inline constexpr EventType<> RESTORE_ACCOUNT{"RESTORE_ACCOUNT"};
inline constexpr EventType<> RECOVER_ACCOUNT_PASSWORD_ATTEMPT{"RECOVER_ACCOUNT_PASSWORD_ATTEMPT"};
inline constexpr EventType<> SET_PASSWORD_ATTEMPT{"SET_PASSWORD_ATTEMPT"};

/// The player's name, name-change quota or bound e-mail address may have changed.
inline constexpr EventType<> ACCOUNT_DETAILS_CHANGED{"ACCOUNT_DETAILS_CHANGED"};

}  // namespace brannoc
