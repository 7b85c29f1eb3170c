#pragma once

// Requests of a signed-in player with their fields dropped, mistyped or made extreme. The fields of a request are the
// protocol's keys that the sources of its handler name.

#include "localserver/ServerFixture.h"
#include "platform/net/Wire.h"
#include "support/WrongForms.h"

namespace brannoc::localserver {

class MistypedRequests : public ServerFixture {
protected:
    MistypedRequests();

    /// Each route of the server, with its fields.
    const std::map<std::string, StringArray>& routes() const { return _routes; }

    /// Sends the request with `base` for every field but one, which takes the form, for every field and form. Fails
    /// the test for a refusal that changed a balance, a balance below zero, or a player left signed out.
    void sweep(const std::string& request, const TypedValue& base, const std::vector<WrongForm>& forms);
    /// Every field of the request at once in each form.
    void sweepAllAtOnce(const std::string& request, const std::vector<WrongForm>& forms);

    /// Every kind of message, the client's and the server's, with the frame's fields in each form, from the player.
    void sweepMessages(const std::vector<WrongForm>& forms);
    /// Bytes that are no frame, from new sessions, whole and in pieces.
    void sendNoise(int rounds, std::uint64_t seed);

    /// Whether another player is still served.
    void expectOthersServed();

    int sent() const { return _sent; }

private:
    void send(const std::string& request, const TypedObject& params, const WrongForm& form, const std::string& field);
    void sendMessage(wire::Kind kind, const TypedObject& body, const std::string& form);
    ScriptedClient& player();

    std::map<std::string, StringArray> _routes;
    ScriptedClient* _player = nullptr;
    ScriptedClient* _bystander = nullptr;
    int _sent = 0;
};

}  // namespace brannoc::localserver
