// The theme's looks: for each class of control a default style and any number of named ones.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

namespace brannoc {

class Control;

/// The names that the controls give their own parts, and the common variants. A theme adds its own.
namespace styles {
inline constexpr const char* CALL_TO_ACTION_BUTTON = "call-to-action-button";
inline constexpr const char* DANGER_BUTTON = "danger-button";
inline constexpr const char* QUIET_BUTTON = "quiet-button";
inline constexpr const char* BUTTON_GROUP_BUTTON = "button-group-button";
inline constexpr const char* PICKER_LIST_BUTTON = "picker-list-button";
inline constexpr const char* PICKER_LIST_LIST = "picker-list-list";
inline constexpr const char* HEADING_LABEL = "heading-label";
inline constexpr const char* DETAIL_LABEL = "detail-label";
inline constexpr const char* ALERT_HEADER = "alert-header";
inline constexpr const char* ALERT_BUTTON_GROUP = "alert-button-group";
inline constexpr const char* PANEL_HEADER = "panel-header";
inline constexpr const char* PANEL_SCREEN_HEADER = "panel-screen-header";
inline constexpr const char* TEXT_INPUT_ERROR_CALLOUT = "text-input-error-callout";
inline constexpr const char* TOAST_ACTIONS = "toast-actions";
}  // namespace styles

/// A service. A style calls a control's ordinary setters; those that the view has called itself keep the view's value.
class StyleRegistry {
public:
    using Style = std::function<void(Control&)>;

    /// `define<Button>("quiet-button", [](Button& button) { ... })`
    template <class T, class Function>
    void define(std::string name, Function style) {
        _styles[typeid(T)][std::move(name)] = [style](Control& control) { style(static_cast<T&>(control)); };
    }

    /// For the controls of the class that carry no name it knows.
    template <class T, class Function>
    void defineDefault(Function style) {
        define<T>({}, std::move(style));
    }

    /// Runs the style of each known name in order, or else the default.
    void apply(Control& control, std::type_index styleClass, std::span<const std::string> names) const;

private:
    std::map<std::type_index, std::map<std::string, Style>> _styles;
};

}  // namespace brannoc
