#pragma once

/// Sends the requests that replace the device's password or account, and stores what the server accepts.

#include "platform/core/Owner.h"

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace brannoc {

struct RecoveredAccount;

/// A service rather than part of the dialogs: the server takes a new password whether or not the player waits for its
/// answer, and a device that missed it would be locked out. It hears the answers before any dialog does.
/// A new password is stored as pending before it is sent, and becomes the password once the server takes it.
class AccountCredentials final : public Owner {
public:
    AccountCredentials();

    void setPassword(std::string_view password);
    /// The account is given a random password, which only this device knows.
    void recoverByEmail(std::string_view code, const std::string& email);
    void recoverByPassword(std::string_view username, std::string_view password);

private:
    struct Attempt {
        std::string passwordMd5;
        std::string email = {};
    };

    /// The oldest of that request's attempts, since the server answers them in order.
    std::optional<Attempt> take(const std::string& request);
    /// Whether the server took that new password, once it has answered.
    void settlePassword(const std::string& digest, bool taken);
    void onRecoveryAnswer(const std::string& request, const RecoveredAccount& account);

    std::map<std::string, std::deque<Attempt>> _attempts;
};

}  // namespace brannoc
