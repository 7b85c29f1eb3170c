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
/// A new password is stored as pending before it is sent, and becomes the password once the server takes it. A
/// recovery by e-mail is stored before it is sent, and sent again, unchanged, until an answer settles it: the server
/// answers a repeat of a code that it has taken with the account that the code recovered.
class AccountCredentials final : public Owner {
public:
    AccountCredentials();

    void setPassword(std::string_view password);
    /// The account is given a random password, which only this device knows.
    void recoverByEmail(std::string_view code, const std::string& email);
    void recoverByPassword(std::string_view username, std::string_view password);
    /// Sends again the recovery by e-mail whose answer was lost, if there is one. One that cannot leave waits for the
    /// next time.
    void repeatLostRecovery();
    /// The latest answer to a recovery was to a repeat, which the player did not ask for.
    bool answeredRepeat() const { return _answeredRepeat; }

private:
    struct Attempt {
        std::string passwordMd5;
        std::string email = {};
        bool repeated = false;
    };

    /// The oldest of that request's attempts, since the server answers them in order.
    std::optional<Attempt> take(const std::string& request);
    /// Whether the server took that new password, once it has answered.
    void settlePassword(const std::string& digest, bool taken);
    void onRecoveryAnswer(const std::string& request, const RecoveredAccount& account);
    /// The server has answered that recovery, or never heard of it.
    void settleRecovery(const std::string& digest);

    std::map<std::string, std::deque<Attempt>> _attempts;
    bool _answeredRepeat = false;
};

}  // namespace brannoc
