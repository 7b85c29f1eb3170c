/*
 * Draws one card from its CardData and handles taps, selection and wiggling. refresh redraws
 * everything and ends in refreshInfo, which lays out only the lines under the art; a setter
 * changes the data or a flag and then calls the smaller of the two that suffices. What wiggles
 * hangs in the body, while the customize and in-use marks hang on the card itself. Selection and
 * replacement are announced as events, and the card leaves their effects to whoever listens.
 */
#include "client/ui/menu/component/cartridge/Cartridge.h"

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/component/cartridge/CartridgeProgressBar.h"
#include "client/ui/menu/component/cartridge/SkinAssetResolver.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

namespace brannoc {
namespace {

constexpr Point CENTER{Cartridge::WIDTH / 2, Cartridge::HEIGHT / 2};
constexpr Point ART_CENTER{CENTER.x, 96};
constexpr Point ENERGY_CENTER{12, 15};
/// The cost is written this far below the middle of its badge.
constexpr double ENERGY_NUMBER_DROP = 22;
constexpr Point CUSTOMIZE_MARK_CORNER{Cartridge::WIDTH - 4, 3};
constexpr Point REMOVE_MARK_CORNER{Cartridge::WIDTH + 6, -4};
constexpr Point IN_USE_MARK_POSITION{8, 8};

// The middles of the two lines under the art.
constexpr double UPPER_LINE_Y = 187;
constexpr double LOWER_LINE_Y = 214;
constexpr double LINE_WIDTH = Cartridge::WIDTH - 18;
constexpr double NAME_HEIGHT = 30;
constexpr double LEVEL_HEIGHT = 26;

constexpr int TEXT_SIZE = 20;
constexpr int ENERGY_SIZE = 28;
constexpr Color ENERGY_COLOR = 0x0B104F;
constexpr Color MAX_LEVEL_COLOR = 0xEEFF00;
constexpr double UNAVAILABLE_SATURATION = -0.9;

constexpr double WIGGLE_SCALE = 0.95;
constexpr double WIGGLE_ANGLE = 0.05;
constexpr double WIGGLE_SECONDS = 0.1;

Ref<TextBox> makeLine(double height) {
    const auto line =
        make<TextBox>(LINE_WIDTH, height, "", TextBoxFormat::title(TEXT_SIZE).centered().singleLine().shrinkTo());
    // With the pivot in the middle, the positions given here and in refreshInfo are those of the
    // line's centre.
    line->alignPivot();
    line->setX(CENTER.x);
    return line;
}

// An image keeps its old size when its texture changes, so the new picture would be stretched to
// it without the readjustment.
void retexture(Image& image, Texture texture) {
    image.setTexture(std::move(texture));
    image.readjustSize();
}

Texture artOf(const CardData& card) {
    const std::string graphic = "card_art_" + card.id;
    // The chosen skin is resolved against the textures that exist, and the result ends the name:
    // id "a" with skin "default" looks for "card_art_a_default".
    const std::string skin = SkinAssetResolver::resolveSkin(assetsKesh(), {graphic}, card.selectedSkin);
    return SkinAssetResolver::getTexture(assetsKesh(), concat(graphic, "_", skin),
                                         card.id.starts_with("wild_") ? "" : "card_art_unknown_weapon");
}

}  // namespace

Cartridge::Cartridge(CardData data) : _data(std::move(data)) {
    _body = addChild(make<Sprite>());
    // A tap on any picture or text in the body counts as a tap on the body.
    _body->setTouchGroup(true);
    // Pivot and position are the same point, so the body stays where it is but scales and turns
    // about the card's middle.
    _body->setPivot(CENTER.x, CENTER.y);
    _body->setPosition(CENTER);
    listen(*_body, TAPPED, &Cartridge::onTap);

    // Pictures first and texts last, so that a card is few draw calls.
    _face = _body->addChild(make<Image>());
    _art = _body->addChild(make<Image>());
    _art->setPosition(ART_CENTER);

    _energyBadge = _body->addChild(make<Sprite>());
    const Ref<Image> energyIcon = _energyBadge->addChild(make<Image>(keshTexture("icon_energy_yellow")));
    energyIcon->alignPivot();
    _energyText =
        _energyBadge->addChild(make<TextBox>(energyIcon->bounds().translated({0, ENERGY_NUMBER_DROP}), "",
                                             TextBoxFormat::title(ENERGY_SIZE, ENERGY_COLOR).centered().singleLine()));
    _energyText->setVerticalAlign(VAlign::Center);
    _energyBadge->setPosition(ENERGY_CENTER);

    _nameText = _body->addChild(makeLine(NAME_HEIGHT));
    _levelText = _body->addChild(makeLine(LEVEL_HEIGHT));
    // Outside the body, it stays still while the card wiggles.
    _customizeMark = addChild(make<Image>());
    _customizeMark->setName("customize_mark");
    _customizeMark->setPosition(CUSTOMIZE_MARK_CORNER);
    // A card built without progress writes its top level in white, until reset or setProgress
    // turns the mark on. It has to be set before refresh reads it.
    _marksTopLevel = _data.progress.has_value();
    refresh();
}

Ref<Cartridge> Cartridge::makeWild(battle::Rarity rarity) {
    const Ref<Cartridge> card = make<Cartridge>(CardData::wild(rarity));
    card->setTouchable(false);
    return card;
}

void Cartridge::reset(CardData data) {
    // A call that comes after disposal is ignored.
    if (!isDisposed()) {
        _data = std::move(data);
        _marksTopLevel = true;
        refresh();
    }
}

void Cartridge::setProgress(CardProgress progress, int level) {
    _data.progress = progress;
    _data.level = level;
    _marksTopLevel = true;
    // Pictures, name and energy do not depend on progress or level, so the lines are enough.
    refreshInfo();
}

void Cartridge::showNameOverProgress() {
    _drawsProgress = false;
    refreshInfo();
}

void Cartridge::hideEnergy() {
    // Taken out of the tree and not merely hidden, because refresh sets the badge's visibility
    // anew from the energy. This lasts for the card's life.
    _energyBadge->removeFromParent();
}

void Cartridge::setUnavailableVisual(bool unavailable) {
    setFilter(unavailable ? Filter(ColorMatrix().saturation(UNAVAILABLE_SATURATION)) : Filter());
}

void Cartridge::setInUse(bool inUse) {
    // The mark is made on first use; clearing a card that never had one creates nothing.
    if (inUse && !_inUseMark) {
        _inUseMark = addChild(make<Image>(keshTexture("icon_check_on")));
        _inUseMark->setName("in_use_mark");
        _inUseMark->setPosition(IN_USE_MARK_POSITION);
        _inUseMark->setTouchable(false);
    }
    if (_inUseMark)
        _inUseMark->setVisible(inUse);
}

bool Cartridge::isInUse() const {
    return _inUseMark && _inUseMark->isVisible();
}

void Cartridge::refresh() {
    const std::string_view rarity = nameOf(_data.rarity);
    retexture(*_face, keshTexture(concat(_data.isSkinCard ? "weapon_card_skin_up_" : "weapon_card_up_", rarity)));
    retexture(*_art, artOf(_data));
    // Follows each change of texture, since the centre depends on the size of the new picture.
    _art->alignPivot();

    // With a single owned skin there is nothing to choose from, and a skin card stands for one
    // skin already.
    const bool customizable = _data.ownedSkins.size() > 1 && !_data.isSkinCard;
    retexture(*_customizeMark, customizable ? keshTexture(concat("icon_customize_", rarity)) : Texture());
    _customizeMark->alignPivot(HAlign::Right, VAlign::Top);

    _energyBadge->setVisible(_data.energy.has_value());
    _energyText->setText(concat(_data.energy.value_or(0)));
    _nameText->setText(_data.name());
    refreshInfo();
}

// Two lines share three texts. With progress the level is above and the bar below, and the name is
// hidden; without it the name is above and the level below. A card without a level has its name
// alone, midway at (187 + 214) / 2 = 200.5.
void Cartridge::refreshInfo() {
    const bool showsLevel = _data.showLevel && !_data.isSkinCard;
    const bool showsProgress = showsLevel && _drawsProgress && _data.progress && !_data.maxedOut();

    _nameText->setVisible(!showsProgress);
    _nameText->setY(showsLevel ? UPPER_LINE_Y : (UPPER_LINE_Y + LOWER_LINE_Y) / 2);

    _levelText->setVisible(showsLevel);
    if (showsLevel) {
        _levelText->setText(concat(TextManager::getString("level"), " ", _data.level));
        _levelText->setColor(_marksTopLevel && _data.maxedOut() ? MAX_LEVEL_COLOR : COLOR_WHITE);
        _levelText->setY(showsProgress ? UPPER_LINE_Y : LOWER_LINE_Y);
    }

    if (!showsProgress) {
        _progressBar.disposeAndReset();
        return;
    }
    if (!_progressBar) {
        // Put in at the name's index, the bar stays below the texts and next to the pictures,
        // which keeps the order that saves draw calls.
        _progressBar = _body->addChildAt(make<CartridgeProgressBar>(), _body->childIndex(_nameText));
        _progressBar->alignPivot();
        _progressBar->setPosition(CENTER.x, LOWER_LINE_Y);
    }
    _progressBar->setProgress(*_data.progress);
}

void Cartridge::select() {
    // Set before the event, so that a listener already finds the card selected.
    _selected = true;
    announceSelection();
}

void Cartridge::announceSelection() {
    dispatch(CARD_SELECTED, this);
}

void Cartridge::deselect() {
    _selected = false;
    bubble(CARD_DESELECTED, this);
}

void Cartridge::onTap() {
    // Wiggling comes before selection: the tap asks for a replacement and leaves the selected
    // state as it was.
    if (isWiggling()) {
        bubble(REPLACE_CART, this);
    } else if (_selected) {
        deselect();
    } else {
        select();
    }
}

void Cartridge::wiggle() {
    // A second call would otherwise add another endless tween and another remove mark.
    stopWiggle();
    _body->setScale(WIGGLE_SCALE);
    // The swing starts at one end, so that the reversing tween runs between -0.05 and 0.05 and not
    // from the upright.
    _body->setRotation(-WIGGLE_ANGLE);
    tween(*_body, WIGGLE_SECONDS).rotateTo(WIGGLE_ANGLE).forever().reverse();

    // Part of the body, so it moves with the card and a tap on it reaches onTap.
    _removeMark = _body->addChild(make<Image>(keshTexture("remove_cartridge")));
    _removeMark->alignPivot(HAlign::Right, VAlign::Top);
    _removeMark->setPosition(REMOVE_MARK_CORNER);
}

void Cartridge::stopWiggle() {
    // The tween never ends by itself and would turn the body again after the reset below.
    removeTweens(*_body);
    _body->setScale(1);
    _body->setRotation(0);
    _removeMark.disposeAndReset();
}

}  // namespace brannoc
