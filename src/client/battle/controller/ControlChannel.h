#pragma once

/// Aims to and from the server. Each message carries a revision that only grows, so that both ends can drop what comes
/// late; a resumed battle may send nothing until it has seen where the numbering stands.

#include <string>

#include "battle/model/BattleRecords.h"

namespace brannoc {

class BattleSession;
struct BattleControl;
struct ControlUpdate;

class ControlChannel {
public:
    explicit ControlChannel(BattleSession& session) : _session(session) {}

    /// From now on the player's aim is reported whenever it has changed.
    void open();
    /// Whether the player may act at all.
    bool canSend() const;
    /// Nothing more is sent.
    void silence() { _isSilenced = true; }
    /// The numbering ends too. Without this it carries over into the scene that resumes the battle.
    void release();

    /// Numbers the message and sends it. Gives the revision.
    int send(BattleControl control);
    /// The last revisions that the server took from each player.
    void applyRevisions(const battle::ByID<int>& revisions);
    void onControlUpdate(const ControlUpdate& update);

private:
    void observeMyRevision(int revision);
    void broadcastAim();
    bool applyAim(const ControlUpdate& update);

    BattleSession& _session;
    std::string _scope;
    bool _isSilenced = false;
    int _lastSentRevision = 0;
    battle::Aim _lastSentAim{battle::UNSET, battle::UNSET};
    battle::ByID<int> _lastAppliedRevisions;
};

}  // namespace brannoc
