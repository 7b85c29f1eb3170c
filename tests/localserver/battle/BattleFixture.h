#pragma once

// A local server, with people who speak the battle protocol as the game does.

#include "battle/controller/BattleController.h"
#include "localserver/ServerFixture.h"
#include "localserver/battle/Battles.h"
#include "localserver/battle/Match.h"
#include "protocol/Matchmaking.h"

namespace brannoc::localserver {

/// One person's side of a battle. It re-enacts every shooting phase from the messages alone, and fails the test if
/// the server's scoring disagrees.
class Contender {
public:
    Contender(Server& server, ScriptedClient& client) : client(client), _server(server) {}

    void search(std::string_view mode, bool withBots, std::string_view attempt = {});
    /// Builds the world from the start or resumption data that has arrived, and says that the scene is up.
    void enter(std::string_view response = CMD_START_BATTLE);
    /// Takes the states that have been announced.
    void follow();

    void send(std::string_view request, const TypedObject& params = {}) { client.send(request, params, room); }
    TypedObject pick(const std::string& weapon);
    /// Gives the server's verdict.
    TypedObject fire(const std::string& weapon, battle::Aim aim, TypedObject changes = {});
    /// Gives the acknowledgement, if there is one.
    std::optional<TypedObject> drive(double x, double drivingMs, TypedObject changes = {});
    /// This player's entry in a map of the latest snapshot.
    const TypedValue& own(std::string_view key) const { return snapshot.getObject(key)[concat(client.user())]; }

    ScriptedClient& client;
    std::string room;
    TypedObject data;
    TypedObject snapshot;
    TypedObject actions;
    battle::BattleState state = battle::BattleState::None;
    int turn = 0;
    int revision = 0;
    int sequence = 0;

private:
    void applySnapshot();
    void enact();
    void expectAgreement();

    Server& _server;
    std::unique_ptr<battle::BattleController> _world;
    bool _sawTheShots = false;
};

class BattleFixture : public ServerFixture {
protected:
    Contender& contender(const std::string& name, std::string_view settings = {});
    /// A person in the first moving state of a battle against bots.
    Contender& startAgainstBots(std::string_view mode = "1v1", std::string_view settings = {});
    /// Lets time pass until the person is in that state. Fails after ten minutes.
    void playUntil(Contender& person, battle::BattleState state);
    Match& matchOf(const Contender& person) { return *feature<Battles>().matchOf(person.client.user()); }
    /// The person's record among the added stats of the finished battle.
    static TypedObject resultOf(const Contender& person);

    std::list<Contender> _contenders;
};

}  // namespace brannoc::localserver
