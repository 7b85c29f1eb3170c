#pragma once

/// The column over the map's corner with which the player steers attacks, and the choosing of a target on the board.

#include "platform/controls/LayoutGroup.h"
#include "protocol/Ladder.h"

namespace brannoc {

class Button;

/// While a target is being chosen, the selected sector is the candidate. CHANGE tells the screen to draw again.
class MapTargetControl final : public LayoutGroup {
public:
    static constexpr double WIDTH = 300;
    static constexpr EventType<> STATE_STALE{"mapStateStale"};
    static constexpr EventType<Button*> BATTLE_PRESSED{"mapBattlePressed"};

    static Ref<Button> makeBattleButton();

    MapTargetControl();

    bool isChoosing() const { return _choosing != Kind::None; }
    void refresh();
    /// "" is empty board.
    void onSectorTapped(const std::string& code);
    /// Drops a choice that the new snapshot no longer allows.
    void syncWithState(bool isAnotherMap);

private:
    enum class Kind { None, Mode, Manual, Priority };

    void addChoiceRows();
    void addModeRows();
    void addText(const std::string& text, Color color);
    void addButton(const Ref<Button>& button, std::string name, double height, std::function<void()> action);

    void setMode(TargetMode mode);
    void beginChoice(Kind kind);
    void endChoice(bool keepSelection);
    void confirm();
    void beginRequest(Kind kind);
    void onAnswer(Kind kind, const LadderAnswer& answer);

    Kind _choosing = Kind::None;
    Kind _pending = Kind::None;
    std::string _signature;
};

}  // namespace brannoc
