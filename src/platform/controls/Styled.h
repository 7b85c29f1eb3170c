#pragma once

/// Properties that a theme may set, and the states of a control that they can depend on.

#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace brannoc {

/// Written through `Control::assign`, which lets a value set by the view win over the theme's.
template <class T>
class Styled {
public:
    using ValueType = T;

    Styled(T value = {}) : _value(std::move(value)) {}

    const T& operator*() const { return _value; }
    const T* operator->() const { return &_value; }

private:
    friend class Control;

    T _value;
    bool _explicit = false;
};

enum class ControlState { Up, Down, Disabled, Selected, DownAndSelected, DisabledAndSelected, Focused, Error };

/// The state itself, then those that stand in for it, ending with `Up`.
std::span<const ControlState> stateFallbacks(ControlState state);

/// A skin, icon or text format for each state. `T` reads false where none is set.
template <class T>
class PerState {
public:
    Styled<T>& operator[](ControlState state) { return _values[static_cast<std::size_t>(state)]; }
    const T& exactly(ControlState state) const { return *_values[static_cast<std::size_t>(state)]; }

    const T& resolved(ControlState state) const {
        for (const ControlState candidate : stateFallbacks(state)) {
            if (exactly(candidate))
                return exactly(candidate);
        }
        return exactly(ControlState::Up);
    }

private:
    std::array<Styled<T>, static_cast<std::size_t>(ControlState::Error) + 1> _values;
};

}  // namespace brannoc
