#pragma once

// The coordinated entry of team battles. A client names each of its searches, asks how it stands and cancels it; this
// keeps the answers. The queue and the parties move an attempt on.

#include <deque>

#include "localserver/Feature.h"
#include "protocol/Matchmaking.h"

namespace brannoc::localserver {

class Match;

struct Attempt {
    bool isOpen() const { return state >= AttemptState::Searching && state <= AttemptState::Matched; }

    std::string id;
    std::string mode;
    AttemptState state = AttemptState::Searching;
    bool locked = false;  // its owner can no longer cancel it
    std::string partyToken;
    std::string room;
    std::string reason;  // why it ended: the key of a text, or empty
};

class Attempts final : public Feature {
public:
    explicit Attempts(Server& server);

    /// The user's open attempt, or null. After changing it, `report` it.
    Attempt* current(UserId user);
    /// Open or recently closed.
    const Attempt* find(UserId user, std::string_view id);
    /// Supersedes the open one. It is not reported yet.
    Attempt& open(UserId user, std::string id, std::string mode);
    void report(UserId user, const Attempt& attempt);
    /// Ends and reports the open attempt, if there is one.
    void close(UserId user, AttemptState state, std::string reason = {});

    /// Also when its owner cancels it or goes offline.
    Hook<UserId, const Attempt&> closed;

private:
    void answerQuery(const Request& request);
    void cancelAttempt(const Request& request);
    void onBattleOpened(Match& match);
    void remember(UserId user, Attempt attempt);
    void forget(UserId user);

    std::map<UserId, std::deque<Attempt>> _attempts;  // the newest last
};

}  // namespace brannoc::localserver
