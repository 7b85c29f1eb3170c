#pragma once

/// Shows one screen at a time, each made anew when it is pushed and disposed when the next has come in.

#include <map>

#include "platform/controls/Control.h"
#include "platform/display/Tween.h"

namespace brannoc {

/// Raised by a navigator around every push, with the new screen already active.
inline constexpr EventType<> TRANSITION_START{"transitionStart"};
inline constexpr EventType<> TRANSITION_COMPLETE{"transitionComplete"};

enum class Transition { None, SlideLeft, CrossFade };

/// It gives its screens the sides that it has been given itself, and otherwise measures to the active one.
class StackNavigator : public Control {
public:
    using ScreenFactory = std::function<Ref<Control>()>;
    /// Hands a new screen its properties, before it is on the stage.
    using Preparation = std::function<void(Control& screen)>;

    void addScreen(std::string id, ScreenFactory factory) { _factories[std::move(id)] = std::move(factory); }

    /// The first push, of the root screen, has no transition. A running transition is finished first.
    /// Throws for an unknown id and passes on what the screen throws; the previous screen then stays.
    void pushScreen(const std::string& id, Transition transition = Transition::None, const Preparation& prepare = {});

    Control* activeScreen() const { return _active; }
    const std::string& activeScreenId() const { return _activeId; }

protected:
    Extent measure(SizeHint hint) override;
    void arrange() override;
    std::type_index styleClass() const override { return typeid(StackNavigator); }

private:
    void showProgress(Transition transition, double ratio);
    void finishTransition();

    std::map<std::string, ScreenFactory> _factories;
    Weak<Control> _active;
    Weak<Control> _leaving;
    std::string _activeId;
    Tween _tween;
    Point _restingPlace;
    bool _transitioning = false;
};

}  // namespace brannoc
