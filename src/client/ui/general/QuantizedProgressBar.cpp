#include "client/ui/general/QuantizedProgressBar.h"

#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr int SLOT_COUNT = 20;
constexpr double SLOT_WIDTH = 10;
constexpr double SLOT_HEIGHT = 20;
constexpr double SLOT_PITCH = 15;
constexpr double ROW_WIDTH = (SLOT_COUNT - 1) * SLOT_PITCH + SLOT_WIDTH;

/// The most that a slot glows before it is reached in full.
constexpr double PARTIAL_ALPHA = 0.25;
constexpr int CAPTION_SIZE = 18;
/// Room for the first caption, which the box then shrinks to.
constexpr double CAPTION_ROOM = 100;

}  // namespace

void QuantizedProgressBar::initialize() {
    const auto addSlot = [this](std::string_view texture, int index) {
        const Ref<Image> slot = addChild(make<Image>(keshTexture(texture)));
        slot->setSize(SLOT_WIDTH, SLOT_HEIGHT);
        slot->setX(index * SLOT_PITCH);
        return slot;
    };
    for (int index = 0; index < SLOT_COUNT; ++index) {
        addSlot("quantized_progress_slot_bg", index);
        _fills.push_back(addSlot("quantized_progress_slot_fill", index));
        _fills.back()->setAlpha(0);
    }

    const auto format =
        TextBoxFormat::body(CAPTION_SIZE, KeshTheme::LIGHT_BLUE_TEXT_COLOR).centered().singleLine().shrinkTo();
    _caption = addChild(make<TextBox>(ROW_WIDTH, CAPTION_ROOM, "...", format));
    // As high as one line, standing on the slots; a longer caption shrinks into that line.
    _caption->autoSizeVertically();
    _caption->validate();
    _caption->setHeight(_caption->height());
    _caption->setY(-_caption->height());
}

void QuantizedProgressBar::setRatio(double ratio) {
    _ratio = std::clamp(ratio, 0.0, 1.0);
    const double reached = _ratio * SLOT_COUNT;
    const int full = floorToInt(reached);
    for (int index = 0; index < full; ++index) {
        _fills[index]->setAlpha(1);
    }
    if (full < SLOT_COUNT) {
        _fills[full]->setAlpha(std::max(_fills[full]->alpha(), PARTIAL_ALPHA * (reached - full)));
    }
}

void QuantizedProgressBar::setText(std::string text) {
    _caption->setText(std::move(text));
}

}  // namespace brannoc
