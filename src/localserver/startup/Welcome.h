#pragma once

// What a client learns before it has an account: the game's data, the versions, alerts, and the web pages.

#include "localserver/Feature.h"

namespace brannoc::localserver {

/// Skipping a wait of t seconds costs sqrt(t / this) gems: 10 for an hour.
inline constexpr float GEM_PER_SECOND = 36;

class Welcome final : public Feature {
public:
    explicit Welcome(Server& server);

private:
    void fillLoginAnswer(const Session& session, TypedObject& answer);
    TypedObject versions();
    TypedObject alert(const Session& session, const std::string& body);

    TypedObject _gameData;
};

}  // namespace brannoc::localserver
