/*
 * A card has two layers: a skeleton that draws the frame and plays the turn, and a face with the
 * art, name and count over it. RewardCard::of and ofSkin settle what is shown; initialize starts
 * the idle animation, and reveal switches to the turn, whose events drop an old face, build the
 * new one and report the end. revealImmediately goes past those events and builds the face itself.
 * Both ways need the skeleton, so initialize has to have run before them.
 */
#include "client/ui/menu/reward/RewardCardReveal.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/manager/inventory/ChestBoostRules.h"
#include "client/manager/inventory/ChestRewardRules.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "client/server/model/PlayerCollection.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/component/InventoryArt.h"
#include "client/ui/menu/component/cartridge/SkinAssetResolver.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

// The skeleton reports the two moments of a turn by these names; if they did not match, reveal
// would turn the card but never build its face.
constexpr EventType<SkeletonEvent> TURN_STARTED{"started"};
constexpr EventType<SkeletonEvent> TURNED{"turned"};
/// As long as the skeleton's front takes to unfold.
constexpr double UNFOLD_SECONDS = 0.12;

constexpr char CURRENCY_FRAME[] = "currency";
constexpr double ART_WIDTH = 171;
constexpr double ART_HEIGHT = 195;
constexpr double ART_RISE = 28;
constexpr double CURRENCY_ART_RISE = 20;

// Measured from the card's centre: the area runs from 70 to 126 below it, 6 short of the bottom
// edge at 132.
constexpr Rect NAME_AREA{-80, 70, 160, 56};
constexpr int NAME_SIZE = 24;
constexpr int SMALLEST_NAME_SIZE = 14;
/// The summary gives the name one line, which the longest names fill only a little smaller.
constexpr int SMALLEST_SUMMARY_NAME_SIZE = 12;
constexpr double SUMMARY_LINE_HEIGHT = 30;
constexpr Point NEW_MARKER_CENTER{0, -150};
constexpr int NEW_MARKER_SIZE = 36;
constexpr Color NEW_MARKER_COLOR = 0x7AFE4D;
constexpr Point COUNT_POSITION{RewardCardReveal::WIDTH / 2 + 8, -ART_RISE};
constexpr int COUNT_SIZE = 48;

Ref<AnimatedSkeleton> makeFrame(std::string_view skin) {
    const auto frame = make<AnimatedSkeleton>("kesh", "card_turn1", assetsKesh());
    frame->setSkin(skin);
    return frame;
}

Ref<DisplayObject> makeArt(std::string_view name, std::string_view fallback, std::string_view frame) {
    // The size box and the fallback serve one branch each: boost art is fitted to 171 by 195,
    // other art is looked up with its fallback.
    const Ref<DisplayObject> art = name.starts_with("card_art_boost_")
                                       ? InventoryArt::named(name, ART_WIDTH, ART_HEIGHT)
                                       : make<Image>(SkinAssetResolver::getTexture(assetsKesh(), name, fallback));
    art->alignPivot();
    art->setY(frame == CURRENCY_FRAME ? -CURRENCY_ART_RISE : -ART_RISE);
    return art;
}

void addLine(Sprite& face, const Rect& area, std::string text, const TextBoxFormat& format) {
    face.addChild(make<TextBox>(area, std::move(text), format))->centerGlyphsVertically(area.center().y);
}

}  // namespace

// The order of the tests matters: the rarity of a cartridge is asked for only when the key is no
// currency, boost or wild card. Only currency art goes without the "_default" ending.
RewardCard RewardCard::of(std::string_view key, int count) {
    const std::string nameKey = ChestRewardRules::nameKey(key);
    if (ChestRewardRules::isCurrency(key))
        return {concat("card_art_", key), CURRENCY_FRAME, nameKey, count};

    const std::string art = concat("card_art_", key, "_default");
    if (ChestBoostRules::rewardId(key))
        return {art, "common", nameKey, count};
    if (const auto rarity = WildCartridgeRules::rarityForRewardKey(key))
        return {art, std::string(nameOf(*rarity)), nameKey, count};
    // Ownership is looked up here, once, so the card has to be made before the reward enters the
    // collection, or it will not count as new.
    return {art, std::string(nameOf(gameConfig().getCartridgeRarity(key))), nameKey, count,
            !PlayerCollection::findCartridge(key)};
}

// With no count given, none is drawn, and the card takes the plain turn because isNew stays false.
RewardCard RewardCard::ofSkin(std::string_view cartridgeId, std::string_view skin) {
    return {.art = concat("card_art_", cartridgeId, "_", skin),
            .frame = "cosmetics",
            .nameKey = concat("skin_", skin),
            .fallbackArt = concat("card_art_", cartridgeId, "_default")};
}

RewardCardReveal::RewardCardReveal(RewardCard card) : _card(std::move(card)) {}

Ref<Sprite> RewardCardReveal::createStaticArt(std::string_view art, std::string_view frame) {
    const auto card = make<Sprite>();
    card->addChild(makeFrame(frame))->showLastFrame("turn");
    card->addChild(makeArt(art, {}, frame));
    card->setTouchable(false);
    return card;
}

void RewardCardReveal::initialize() {
    _frame = addChild(makeFrame(_card.frame));
    _frame->setAnimation("idle");
    _frame->play();
    // A card that is turned again still carries its face, which would otherwise hang over the
    // folding frame.
    listen(*_frame, TURN_STARTED, [this] { _face.disposeAndReset(); });
    listen(*_frame, TURNED, &RewardCardReveal::onTurned);
    listen(*_frame, SKELETON_COMPLETE, [this](const SkeletonEvent& event) {
        // The idle animation may complete too, and that is not the end of a turn.
        if (event.animationName != "idle")
            dispatch(COMPLETE);
    });
}

void RewardCardReveal::reveal() {
    // After revealImmediately a reveal that was still due does nothing, so no turn starts over the
    // finished face.
    if (!_revealedImmediately)
        _frame->setAnimation(_card.isNew ? "turn_new" : "turn");
}

void RewardCardReveal::revealImmediately() {
    _revealedImmediately = true;
    _frame->showLastFrame(_card.isNew ? "turn_new" : "turn");
    _frame->pause();
    showFace();
}

void RewardCardReveal::setFinalSummaryMode(bool summary) {
    _summary = summary;
    // Before the turn there is no face to rebuild; the flag is kept and showFace reads it later.
    if (_face)
        showFace();
}

DisplayObject* RewardCardReveal::hitTest(Point point) {
    // The whole rectangle answers as the card itself, so listeners never get a child as target.
    // The marker and the large count lie outside it.
    return localBounds().contains(point) ? this : nullptr;
}

void RewardCardReveal::onTurned() {
    // The face has to be built first, since the tween opens this new sprite from no width while
    // the frame unfolds.
    showFace();
    _face->setScaleX(0);
    tween(*_face, UNFOLD_SECONDS).scaleXTo(1).ease(Ease::Out);
}

void RewardCardReveal::showFace() {
    // Each call starts from nothing, so a repeated call replaces the face instead of stacking a
    // second one.
    _face.disposeAndReset();
    _face = addChild(make<Sprite>());
    _face->addChild(makeArt(_card.art, _card.fallbackArt, _card.frame));

    if (_card.isNew) {
        const auto marker = _face->addChild(make<TextBox>(
            TextManager::getString("new"), TextBoxFormat::title(NEW_MARKER_SIZE, NEW_MARKER_COLOR).singleLine()));
        marker->alignPivot();
        marker->setPosition(NEW_MARKER_CENTER);
    }

    const std::string name = TextManager::getString(_card.nameKey);
    const TextBoxFormat format = TextBoxFormat::body(NAME_SIZE).centered().shrinkTo(SMALLEST_NAME_SIZE);
    // The test is whether a count was given, so 0 is shown as well. The name's line runs from 70
    // to 100 and the count's from 96 to 126; without a count the name keeps the whole area.
    if (_summary && _card.count) {
        const Rect line(NAME_AREA.x, NAME_AREA.y, NAME_AREA.width, SUMMARY_LINE_HEIGHT);
        addLine(*_face, line, name, format.singleLine().shrinkTo(SMALLEST_SUMMARY_NAME_SIZE));
        addLine(*_face, line.translated({0, NAME_AREA.height - line.height}),
                StringUtil::getLocalDigits("×" + StringUtil::thousandSeparated(*_card.count)),
                format.singleLine().leftToRight());
        return;
    }
    addLine(*_face, NAME_AREA, name, format);
    if (_card.count) {
        const auto large = TextBoxFormat::title(COUNT_SIZE).singleLine().leftToRight().digitsAsWritten();
        _face->addChild(make<TextBox>(concat("x", *_card.count), large))->setPosition(COUNT_POSITION);
    }
}

}  // namespace brannoc
