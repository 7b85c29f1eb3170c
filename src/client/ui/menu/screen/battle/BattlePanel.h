#pragma once

/// Where every battle starts: the battle button, under the chosen game mode or a new player's training progress.

#include "client/ui/menu/screen/battle/BattleLauncher.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class BattleIcon;
class Button;
class Callout;
class ChallengeButton;
struct ChallengeEntry;
struct GameModeRotation;

class BattlePanel final : public Sprite {
public:
    static constexpr double WIDTH = 527;
    static constexpr double HEIGHT = 131;

    void setBattleEnabled(bool enabled);
    /// A tap on the battle button, with all its guards.
    void pressBattle();
    /// Says on the button whether too many surrenders bar the player.
    void refreshBattleAccessState();

    void showGameModes(bool show);
    void showChallenge(const ChallengeEntry& entry);

private:
    void initialize() override;
    void addModeControls();
    void refreshModeLabel();
    void onGameModes(const GameModeRotation& rotation);
    void showNewModesHint();
    void fitNewModesHint();

    BattleLauncher _launcher{*this};
    Ref<Button> _battleButton;
    Ref<BattleIcon> _battleIcon;
    Ref<ChallengeButton> _challengeButton;
    Ref<Button> _modeRibbon;
    Ref<Button> _modeButton;
    Ref<Sprite> _training;
    Weak<Callout> _newModesHint;
};

}  // namespace brannoc
