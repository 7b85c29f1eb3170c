#include "platform/controls/Styled.h"

namespace brannoc {

std::span<const ControlState> stateFallbacks(ControlState state) {
    using enum ControlState;
    // Rows follow the order of ControlState. Places left out are zero, which is Up, so {Down, Up}
    // has a length of 2.
    static constexpr ControlState CHAINS[][4] = {
        {Up},
        {Down, Up},
        {Disabled, Up},
        {Selected, Up},
        {DownAndSelected, Selected, Down, Up},
        {DisabledAndSelected, Disabled, Selected, Up},
        {Focused, Up},
        {Error, Up},
    };
    const auto& chain = CHAINS[static_cast<std::size_t>(state)];
    std::size_t length = 1;
    while (chain[length - 1] != Up)
        ++length;
    return {chain, length};
}

}  // namespace brannoc
