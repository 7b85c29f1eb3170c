#pragma once

/// One player on the versus and result screens: tank, name and medals, with the deck before a battle and the health and
/// damage after it.

#include "platform/display/Sprite.h"

namespace brannoc {

struct BattlePlayer;
class Image;
class TankVision;
class TextBox;
struct Participant;
struct ParticipantStats;

/// Its origin is the ground under the tank.
class ParticipantCard final : public Sprite {
public:
    explicit ParticipantCard(const Participant& participant);

    bool isMe() const { return _isMe; }
    /// Null when a part of the tank is not known.
    TankVision* vision() const { return _vision; }

    /// Turns the tank to face left.
    void flipBody();
    /// Stamps the badge onto the result card of the best player, once.
    void showMvpBadge();
    void startWinnerGlow(Color color);
    void setPlayerName(const std::string& name);

private:
    void addTank(const Participant& participant);
    void addStats(const ParticipantStats& stats, std::string_view side);
    void addDeck(const std::vector<std::string>& deck);
    void addNames(const Participant& participant);
    void addMedals(int medals);
    void addReportButton(const BattlePlayer& player);

    bool _isMe;
    bool _awaitsMvpBadge;
    Ref<TankVision> _vision;
    Ref<Image> _dataBackground;
    Ref<TextBox> _name;
};

}  // namespace brannoc
