#pragma once

// The queues of the ranked modes. People meet as soon as a battle is full; when one of them has waited long enough to
// ask for bots, everybody waiting for that mode plays, with bots in the free seats.

#include "localserver/Feature.h"

namespace brannoc {
struct BattleSearch;
}

namespace brannoc::localserver {

class Attempts;
class Battles;
struct GameMode;

class Matchmaking final : public Feature {
public:
    using Handler = std::function<void(const Request&)>;

    explicit Matchmaking(Server& server);

    /// Hands the battle requests for a mode with a queue of its own to its feature, once the surrender block is
    /// checked.
    void divert(std::string mode, Handler handler) { _diversions[std::move(mode)] = std::move(handler); }
    /// Hands over the searches that name team-mates, with the names, unless that party is queued already. The
    /// search's attempt is open, and has not been reported.
    using PartyHandler = std::function<void(UserId leader, const StringArray& guests)>;
    void setPartyHandler(PartyHandler handler) { _partyHandler = std::move(handler); }

    /// Queues people, and residents, who play on one team. Their open attempts go into the battle with them.
    void enqueue(const std::string& mode, std::vector<UserId> members);
    /// Takes a person out of the queue, with their party, whose attempts fail.
    void dequeue(UserId user);
    bool isQueued(UserId user) const;

    /// A person who was not in a queue, or in a party that is forming, asks for a match.
    Hook<UserId> searchBegun;
    /// A person has given up searching, for any mode: they said so or went offline.
    Hook<UserId> searchStopped;

private:
    void announceLobbyCount();
    struct Ticket {
        std::string mode;
        std::vector<UserId> members;
        bool acceptsBots = false;
    };

    void onNewBattle(const Request& request);
    void search(const Request& request, const BattleSearch& wanted);
    bool isRepeatOfAMatch(UserId user, const std::string& mode);
    void stopSearching(UserId user);
    Ticket* ticketOf(UserId user);
    void matchUp(const GameMode& mode);
    void startBattle(const GameMode& mode, const std::vector<std::vector<UserId>>& teams);
    void announceCount(const GameMode& mode);

    Battles& _battles;
    Attempts& _attempts;
    std::vector<Ticket> _queue;  // the longest waiting first
    std::map<std::string, Handler> _diversions;
    PartyHandler _partyHandler;
};

}  // namespace brannoc::localserver
