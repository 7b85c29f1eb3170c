/*
 * Runs the styles of a control's class for the names it carries, and the default one only if none
 * of them is known.
 */
#include "platform/controls/StyleRegistry.h"

namespace brannoc {

void StyleRegistry::apply(Control& control, std::type_index styleClass, std::span<const std::string> names) const {
    const auto ofClass = _styles.find(styleClass);
    if (ofClass == _styles.end())
        return;

    const auto run = [&](const std::string& name) {
        const auto style = ofClass->second.find(name);
        if (style == ofClass->second.end())
            return false;
        style->second(control);
        return true;
    };
    bool styled = false;
    // Each name is run even after a match, so later styles go on top of earlier ones.
    for (const std::string& name : names)
        styled |= run(name);
    if (!styled)
        run({});
}

}  // namespace brannoc
