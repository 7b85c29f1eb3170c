/*
 * Builds a weapon card from separate child images and a text box, and moves them together. The
 * setters store a flag and call updateLook, which picks textures and filter from both flags, while
 * liftBy places card, picture, bolt and cost from a single height. Painting is split: paint draws
 * just the layer held in _paintedLayer, and KitRow sets that before each of its four passes over
 * the kits.
 */
#include "client/battle/view/console/WeaponKit.h"

#include "client/battle/view/console/BattleTouchButton.h"
#include "client/battle/view/console/HudArt.h"
#include "client/stage/Assets.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"
#include "platform/display/Painter.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr Point ART_POSITION{0, -5};
/// The cost is the console's energy bolt with its number under it, at half their size, at the right of the picture.
constexpr Point COST_POSITION{40, -5};
constexpr double COST_SCALE = 0.5;
constexpr Point NUMBER_BOX{90, 46};
constexpr int NUMBER_SIZE = 36;
// The drop shrinks with the cost: 34 * 0.5 puts the number 17 units below the bolt's position.
constexpr double NUMBER_DROP = 34 * COST_SCALE;
constexpr double LIFT = 30;
constexpr double LIFT_SECONDS = 0.1;
constexpr double ARROW_LOW_Y = 40;
constexpr double ARROW_HIGH_Y = 26;
constexpr double ARROW_BOB_SECONDS = 0.25;

}  // namespace

WeaponKit::WeaponKit(std::string id, int energy) : _energy(energy) {
    _card = addChild(make<BattleTouchButton>(coreTexture("weapon_kit_up")));
    _card->alignPivot();

    _art = addChild(make<Image>(weaponKitArt(id)));
    _art->alignPivot();
    _art->setTouchable(false);

    _bolt = addChild(make<Image>(coreTexture("weapon_kit_energy")));
    _bolt->alignPivot();
    _bolt->setTouchable(false);

    _cost = addChild(make<TextBox>(NUMBER_BOX.x, NUMBER_BOX.y, concat(energy),
                                   TextBoxFormat::title(NUMBER_SIZE).centered().singleLine().leftToRight()));
    outline(*_cost);
    _cost->alignPivot();
    _cost->setScale(COST_SCALE);
    _cost->setTouchable(false);

    _arrow = addChild(make<Image>(coreTexture("weapon_kit_arrow")));
    _arrow->alignPivot(HAlign::Center, VAlign::Top);
    _arrow->setVisible(false);

    // The id is moved away here, so the picture had to be looked up earlier, and the next lines
    // read name() instead.
    setName(std::move(id));
    // A lesson's hand comes down onto the card's top edge and leaves its picture in view.
    addChild(make<PointerSpot>(concat(name(), "_top"), *_card, *_card, PointerSpot::Edge::Top));
    // This gives the parts their resting places. The look starts out disabled, because
    // _looksEnabled is false until a caller sets it.
    liftBy(0);
    updateLook();
}

void WeaponKit::setSelected(bool selected) {
    // A call with the value already held ends here, so it doesn't restart a lift or a bob that is
    // under way.
    if (std::exchange(_selected, selected) == selected)
        return;
    updateLook();
    // Tweens go before the reset, or a lift still running would raise the parts again after
    // liftBy(0).
    removeTweens(*_card);
    removeTweens(*_arrow);
    liftBy(0);
    _arrow->setVisible(selected);
    if (!selected)
        return;
    // The tween belongs to the card but its callback moves all four lifted parts, so removing the
    // card's tweens stops the whole lift. OutBack goes a little past 30 before it settles there.
    tween(*_card, LIFT_SECONDS).value(0, LIFT, [this](double height) { liftBy(height); }).ease(Ease::OutBack);
    _arrow->setY(ARROW_LOW_Y);
    tween(*_arrow, ARROW_BOB_SECONDS).yTo(ARROW_HIGH_Y).ease(Ease::Out).forever().reverse();
}

void WeaponKit::setLooksEnabled(bool enabled) {
    if (std::exchange(_looksEnabled, enabled) != enabled)
        updateLook();
}

void WeaponKit::setTakesTaps(bool takesTaps) {
    if (!takesTaps)
        cancelTouch();
    setTouchable(takesTaps);
}

void WeaponKit::cancelTouch() {
    _card->cancelTouch();
}

Rect WeaponKit::localBounds() const {
    const Rect card = _card->bounds();
    // With the card lifted by 30 its y is -30, so the copy is moved down by 30 to the resting
    // place. The union covers both.
    return card.united(card.translated({0, -_card->y()}));
}

void WeaponKit::paint(Painter& painter) {
    switch (_paintedLayer) {
        case Layer::Card:
            painter.draw(*_card);
            painter.draw(*_arrow);
            break;
        case Layer::Art: painter.draw(*_art); break;
        case Layer::Bolt: painter.draw(*_bolt); break;
        case Layer::Cost: painter.draw(*_cost); break;
    }
}

void WeaponKit::updateLook() {
    // Disabled wins over selected: a chosen card that looks disabled shows the disabled texture,
    // though it stays lifted.
    _card->setTexture(coreTexture(!_looksEnabled ? "weapon_kit_dis" : _selected ? "weapon_kit_down" : "weapon_kit_up"));
    _arrow->setTexture(coreTexture(_looksEnabled ? "weapon_kit_arrow" : "weapon_kit_arrow_dis"));
    _art->setFilter(_looksEnabled ? Filter() : ColorMatrix().saturation(-1));
}

void WeaponKit::liftBy(double height) {
    const Point lift(0, -height);
    _card->setPosition(lift);
    _art->setPosition(ART_POSITION + lift);
    _bolt->setPosition(COST_POSITION + lift);
    _cost->setPosition(COST_POSITION + lift + Point(0, NUMBER_DROP));
}

void KitRow::paint(Painter& painter) {
    for (const auto layer :
         {WeaponKit::Layer::Card, WeaponKit::Layer::Art, WeaponKit::Layer::Bolt, WeaponKit::Layer::Cost}) {
        // Every child is cast to WeaponKit without a check, so nothing else may be added to this
        // row. Since layers are the outer loop, a kit's card never covers a neighbour's picture,
        // bolt or cost.
        for (const auto& node : nodes()) {
            static_cast<WeaponKit&>(*node)._paintedLayer = layer;
            painter.draw(*node);
        }
    }
}

}  // namespace brannoc
