#pragma once

#include "client/server/traffic/SessionTraffic.h"
#include "platform/core/Object.h"

namespace brannoc {

class AnimatedPopup;
class InputPanel;
class Root;

/// Decides who the player is: it proves the stored account or signs up a guest, and stops at a ban, at wrong
/// credentials, or until a name that the server refuses has been changed.
class AccountGate final : private Owner {
public:
    explicit AccountGate(Root& root);
    ~AccountGate() override;

    /// Also chooses the route to the first scene.
    void checkSavedData();
    void validateCredentials();
    void destroyForcedRenameInputPanel();
    void destroyNewUserPopup();

private:
    /// Asked once on a device that has never held an account: a player who has played before may recover it.
    void addNewUserPopup();
    void onNewUserAnswered(bool hasPlayed);
    void signUpGuest();
    void onSignup(const SignupResult& result);
    void proveAccount(const std::string& username, const std::string& digest);
    void onValidateCredentials(const CredentialsResult& result, const std::string& digest);
    /// An answer that lacks what it must say is a fault of the server.
    void onUnusableValidation(const CredentialsResult& result);
    void onCredentialsRefused(const CredentialsResult& result);
    void onStartupAccountRecoveryTapped();
    void handleUnreadableSavedCredentials();
    void addForcedRenameInputPanel(const RenameDemand& demand);
    void onForceRenameResult(const ForceRenameResult& result);

    Root& _root;
    Weak<InputPanel> _forcedRenameInputPanel;
    Weak<AnimatedPopup> _newUserPopup;
};

}  // namespace brannoc
