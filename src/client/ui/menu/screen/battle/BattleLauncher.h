#pragma once

/// What a tap on the battle button sets going: the search for a match, or the tutorial battle that is due.

#include "platform/core/Owner.h"

#include <string>

namespace brannoc {

class DisplayObject;
struct RoomJoin;
struct TutorialFailure;

class BattleLauncher final : private Owner {
public:
    /// The scene change bubbles from the view.
    explicit BattleLauncher(DisplayObject& view) : _view(view) {}

    /// From `launch` on, unless the request fails.
    bool isUnderWay() const { return _underWay; }
    void launch();

private:
    void requestTutorialBattle(const std::string& name);
    void onRoomJoin(const RoomJoin& join);
    void abandon();
    /// A checkpoint of the tutorial's battle, which the server keeps.
    void record(std::string_view checkpoint) const;
    void recordFailure(const TutorialFailure& failure) const;

    DisplayObject& _view;
    std::string _tutorialBattle;
    bool _underWay = false;
};

}  // namespace brannoc
