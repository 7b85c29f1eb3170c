#pragma once

// The grids from which a badge, a frame or an emote is chosen.

#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ScrollContainer.h"

#include <span>

namespace brannoc {

class Button;

/// Raises CHANGE on every tap. An id that is not listed selects the default.
class ClanEmblemPicker : public LayoutGroup {
public:
    const std::string& selectedId() const { return _selected; }
    void select(std::string_view id);

protected:
    /// A picture fits a square of `pictureSize` without growing, or fills its tile without one.
    ClanEmblemPicker(std::span<const std::string_view> ids, std::string (*textureName)(std::string_view),
                     std::optional<double> pictureSize, std::string_view selected);

private:
    struct Tile {
        Ref<Button> button;
        Ref<DisplayObject> picture;
        Ref<DisplayObject> check;
    };

    std::vector<Tile> _tiles;
    std::optional<double> _pictureSize;
    std::string _selected;
};

class ClanBadgePicker final : public ClanEmblemPicker {
public:
    explicit ClanBadgePicker(std::string_view selected = {});
};

class ClanFramePicker final : public ClanEmblemPicker {
public:
    explicit ClanFramePicker(std::string_view selected = {});
};

class ClanEmotePicker final : public ScrollContainer {
public:
    static constexpr EventType<std::string> PICKED{"clanEmotePicked"};

    ClanEmotePicker(const std::vector<std::string>& emoteIds, double width, double height);
};

}  // namespace brannoc
