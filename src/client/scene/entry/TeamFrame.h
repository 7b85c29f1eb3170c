#pragma once

// One team's row of participant cards.

#include "platform/display/Sprite.h"

namespace brannoc {

class ParticipantCard;
struct Participant;

class TeamFrame final : public Sprite {
public:
    void addTankVision(const Participant& participant);
    /// Where each card stands, in the order added.
    std::vector<double> cardPositions() const;

    /// Turns the tanks to face left.
    void flipBodies();
    void checkMvp();
    void startWinnerGlow(Color color);
    void forceSetMyName(const std::string& name);
    /// False when the frame has no tank of that player to show it over.
    bool showBattleEmote(int playerID, const std::string& emoteID);

private:
    struct Seat {
        int playerID = 0;
        Ref<ParticipantCard> card;
    };

    std::vector<Seat> _seats;
};

}  // namespace brannoc
