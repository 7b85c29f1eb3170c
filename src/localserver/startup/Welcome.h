#pragma once

// What a client learns before it has an account: the game's data, the versions, alerts, and the web pages.

#include "localserver/Feature.h"

#include <memory>

namespace brannoc {
struct AppVersions;
struct GameData;
struct LoginAlert;
struct LoginAnswer;
}  // namespace brannoc

namespace brannoc::localserver {

/// Skipping a wait of t seconds costs sqrt(t / this) gems: 10 for an hour.
inline constexpr float GEM_PER_SECOND = 36;

class Welcome final : public Feature {
public:
    explicit Welcome(Server& server);

private:
    void fillLoginAnswer(const Session& session, LoginAnswer& answer);
    AppVersions versions();
    LoginAlert alert(const Session& session, const std::string& body);

    std::shared_ptr<const GameData> _gameData;
};

}  // namespace brannoc::localserver
