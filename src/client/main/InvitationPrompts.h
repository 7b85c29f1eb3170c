#pragma once

#include "client/server/traffic/InvitationTraffic.h"

namespace brannoc {

class SceneSwitcher;
struct EntryChange;

/// Puts other players' invitations before the player, or refuses or defers them for one who is busy, and tells how the
/// player's own have fared.
class InvitationPrompts final : private Owner {
public:
    explicit InvitationPrompts(SceneSwitcher& scenes);

    /// Shows a deferred party invitation, if the way is clear now.
    void presentPendingRankedInvite();

private:
    struct Deferred {
        BattleInvitation invitation;
        std::int64_t untilMs = 0;
    };

    bool isSettled() const;
    bool isInGameplay() const;
    bool isBusyForIncomingBattleInvite() const;

    void onFriendlyInvitation(const BattleInvitation& received);
    void onPartyInvitation(const BattleInvitation& received, std::int64_t untilMs);
    void ask(std::string message, std::int64_t untilMs, const std::function<void(bool accept)>& reply);
    void onFriendlyResult(const BattleInviteResult& result);
    void onPartyUpdate(const PartyUpdate& update);
    void onBattleEntryChanged(const EntryChange& change);

    SceneSwitcher& _scenes;
    std::optional<Deferred> _deferred;
};

}  // namespace brannoc
