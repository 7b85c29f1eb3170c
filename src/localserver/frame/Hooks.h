#pragma once

// What features tell each other without knowing each other. Listeners run at once, in the order of the feature table,
// inside the transaction of whoever raised the hook.

#include <functional>
#include <string>
#include <vector>

#include "localserver/frame/BattleReport.h"
#include "platform/net/TypedObject.h"

namespace brannoc {
struct LoginAnswer;
struct SignInAnswer;
}  // namespace brannoc

namespace brannoc::localserver {

struct Session;

template <typename... Args>
class Hook {
public:
    void add(std::function<void(Args...)> listener) { _listeners.push_back(std::move(listener)); }

    void operator()(Args... args) const {
        for (const auto& listener : _listeners)
            listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> _listeners;
};

struct Hooks {
    /// Every feature exists. The place to seed data; it runs at every start.
    Hook<> started;
    Hook<> clockAdvanced;

    Hook<UserId> accountCreated;  // residents too
    Hook<UserId> renamed;
    Hook<UserId> signedIn;
    Hook<UserId> signedOut;
    Hook<UserId> lobbyJoined;
    Hook<UserId, const std::string& /*room*/> roomLeft;
    Hook<UserId, const TypedObject&> variablesSet;  // by the client

    // Each listener adds its keys, or its part of the record, to the answer.
    Hook<const Session&, LoginAnswer&> loginAnswer;
    /// The login's answer as it is about to go, which a test may put into other forms.
    Hook<const Session&, TypedObject&> loginAnswerWritten;
    Hook<UserId, SignInAnswer&> validationAnswer;  // to a sign-up too
    Hook<UserId, TypedObject&> statsAnswer;

    Hook<UserId, int /*level*/> levelReached;  // once for each level gained
    Hook<UserId, int /*before*/, int /*after*/> medalsChanged;
    Hook<UserId, const std::string& /*card*/, int /*level*/> cardUpgraded;
    Hook<UserId> wildCardsChanged;
    Hook<UserId> tutorialFinished;
    Hook<UserId, const std::string& /*property*/, const Value&> eventRecorded;

    /// Raised before the result is sent, so that listeners can add to it.
    Hook<BattleReport&> battleFinished;
};

}  // namespace brannoc::localserver
