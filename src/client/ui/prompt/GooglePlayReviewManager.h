#pragma once

#include "client/manager/review/GooglePlayReviewBridge.h"
#include "client/manager/review/ReviewSync.h"
#include "platform/controls/Alert.h"

namespace brannoc {

/// On Google Play builds, invites the player to rate the game: in the idle lobby after a battle, at most once a run,
/// and only with the server's leave. On other builds it does nothing.
class GooglePlayReviewManager final : private Owner {
public:
    static GooglePlayReviewManager& instance();
    static bool isGooglePlay();

    GooglePlayReviewManager();

    void onStats(const std::optional<ReviewDocument>& reviewState);
    void afterBattle();
    /// `isIdle` tells, until `onMenuLeave`, whether the lobby can show the invitation.
    void onMenuReady(std::function<bool()> isIdle);
    void onMenuLeave();
    /// For the settings' button: counts as accepting.
    void openStoreListing();

private:
    /// Null on other builds, and without a player.
    ReviewSync* bindAccount();
    void scheduleInvitation();
    void tryToInvite();
    bool canPresent() const;
    void onAnswer(const ReviewAnswer& answer);
    void openInvitation(const std::string& promptId, const ReviewState& state);
    void choose(bool accepted, const std::string& promptId, std::int64_t pauseMs);
    void closeAlert();
    void abandonInvitation();
    void onNativeStatus(const ExtensionStatus& status);

    std::unique_ptr<ReviewSync> _account;
    GooglePlayReviewBridge _bridge;
    std::function<bool()> _lobbyIsIdle;
    std::string _postBattleScope;
    bool _attemptedThisSession = false;
    int _presentationAttempts = 0;
    Timer _presentationTimer;
    std::string _showRequestId;
    Weak<Alert> _alert;
    std::string _nativeScope;
    std::string _nativePromptId;
};

}  // namespace brannoc
