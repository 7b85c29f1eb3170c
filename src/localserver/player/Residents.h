#pragma once

// The players whom the server plays, so that one person finds a populated game. They are ordinary accounts that nobody
// can sign in to; each feature decides what they do.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class Residents final : public Feature {
public:
    explicit Residents(Server& server);

    /// From the fewest medals to the most. Complete by the time later features hear `started`.
    const std::vector<UserId>& all() const { return _residents; }
    bool contains(UserId user) const;

private:
    void settle();
    void giveCareer(UserId user, double standing, Random& dice);

    std::vector<UserId> _residents;
};

}  // namespace brannoc::localserver
