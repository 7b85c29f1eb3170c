#pragma once

// Starts battles, gives each a room and a referee, routes the players' requests to it, and pays out its end.
//
//     BattlePlan plan = battles.plan("1v1", {{battles.seat(ann)}, {battles.seat(bob)}});
//     plan.friendly = true;
//     plan.stakes = {};
//     battles.start(std::move(plan));

#include "localserver/Feature.h"
#include "localserver/battle/BattleFrame.h"
#include "localserver/battle/BattlePlan.h"
#include "localserver/battle/BattleSettings.h"

namespace brannoc::battle {
class ArenaConfig;
}

namespace brannoc::localserver {

struct Fighter;
class Match;
class Referee;
struct Verdict;

class Battles final : public Feature {
public:
    explicit Battles(Server& server);
    ~Battles();

    const BattleSettings& settings() const { return _settings; }

    /// A player with their equipped tank and their selected deck.
    Seat seat(UserId user);
    /// The same for a resident, whom a bot plays. It fights under a bot's id, and wins or loses nothing.
    Seat standIn(UserId resident);
    /// A ranked battle of one of the six modes, to adjust and start. Seats that `teams` leaves free get bots who are
    /// a match for the others, and every bot gets its id. Refuses another mode, or teams that do not fit.
    BattlePlan plan(std::string_view mode, std::vector<std::vector<Seat>> teams);
    /// Seats the people in the battle's room and sends them its data. Any battle that they were still in is given up.
    Match& start(BattlePlan plan);

    /// The unfinished battle that a person takes part in, or null.
    Referee* refereeOf(UserId user);
    Match* matchOf(UserId user);
    /// The sender's battle, finished or not, for a request made in its room. Rejects any other request.
    Match& matchFor(const Request& request);
    std::vector<Match*> running();
    /// Takes a person out of their battle, if they have one, as if they had surrendered; it does not count as that.
    void abandon(UserId user);
    /// Lets a person off a battle that they have not entered, with nothing lost.
    void withdraw(UserId user);

    /// Adds to a person's seat, such as their clan to its profile.
    Hook<Seat&> seating;
    /// The last word on a plan, before the battle is built from it.
    Hook<BattlePlan&> starting;
    /// The battle has its room, and nothing has been sent yet.
    Hook<Match&> opened;
    /// After `battleFinished`: the start data and every state, the last one included.
    Hook<const BattleReport&, const std::vector<BattleFrame>&> recorded;

private:
    struct Running;

    void addRoutes();
    Running& runningFor(const Request& request);
    Fighter& senderOf(const Request& request);
    void update(int id);
    TypedObject settle(int id, const Verdict& verdict);
    void close(int id);

    void reconnect(const Request& request);
    void bringBack(UserId user);
    void surrender(const Request& request);
    void emote(const Request& request);
    void giveUp(Referee& referee, Fighter& fighter, bool counts);

    BattleSettings _settings;
    std::unique_ptr<const battle::ArenaConfig> _arenas;
    std::map<int, std::unique_ptr<Running>> _battles;
};

}  // namespace brannoc::localserver
