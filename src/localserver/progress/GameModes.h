#pragma once

// The game modes on offer: some always, and the others in turn, of which one sits out each day.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class GameModes final : public Feature {
public:
    explicit GameModes(Server& server);

private:
    TypedObject rotation() const;
};

}  // namespace brannoc::localserver
