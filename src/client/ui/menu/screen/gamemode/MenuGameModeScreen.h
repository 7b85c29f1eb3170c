#pragma once

/// The chooser of the game mode that the battle button starts.

#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "client/ui/menu/screen/gamemode/GameModePanel.h"

namespace brannoc {

struct GameModeRotation;

class MenuGameModeScreen final : public MenuScreenAbstract {
public:
    /// The modes on offer and then the previews: each once, and only those that this client knows.
    static std::vector<GameModeEntry> entriesOf(const GameModeRotation& rotation);

    void resizeViewport() override;

private:
    void setUp() override;
    void showModes(const GameModeRotation& rotation);
    void selectPreferred();
    void select(std::size_t index);
    void showRemainingTime();

    Ref<TextBox> _headline;
    Ref<ScrollContainer> _row;
    std::vector<Ref<GameModePanel>> _panels;
    int _remainingSeconds = 0;
};

}  // namespace brannoc
