/*
 * Builds the pane of one arena from the player's progress: an animated picture, a medal bar, gift
 * markers along it and, on the current path pane, the player's count. build() makes the children
 * in that order, because markers and the count are placed by the bar. The markers start hidden,
 * and considerGiftStates() then decides which show, which are ticked and which give way to a flag.
 * reset() throws the children away and goes through both stages again. Taps leave as events, and
 * the pane itself claims nothing.
 */
#include "client/ui/menu/screen/medalpath/ArenaPane.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/PlayerProgress.h"
#include "client/stage/Assets.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/component/ValueIndicator.h"
#include "client/ui/menu/screen/medalpath/MedalGiftMarker.h"
#include "client/ui/menu/screen/medalpath/MedalProgressBar.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/util/LocalStore.h"
#include "platform/controls/Callout.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "protocol/Progress.h"

#include <algorithm>

namespace brannoc {
namespace {

using battle::GiftType;

constexpr Point CENTER{ArenaPane::WIDTH / 2, ArenaPane::HEIGHT / 2};
constexpr Rect TITLE_AREA{40, 14, ArenaPane::WIDTH - 80, 44};
constexpr double LOCKED_SHADE = 0.55;
constexpr std::string_view SHOWN_GIFT_NAME = "arena_pane_gift";

constexpr double BAR_X = 35;
constexpr double BAR_WIDTH = ArenaPane::WIDTH - 60;
constexpr double BAR_DISTANCE = 40;
constexpr double BAR_SECONDS = 1.5;
constexpr Point FLAG_OFFSET{1, 10};

constexpr double MARK_WIDTH = 90;
constexpr double MARK_SCALE = 0.8;
constexpr double MARK_DROP = 32;
constexpr Color MARK_COLOR = 0xFFE26C;

constexpr double GIFT_HAND_INSET = 14;

/// The thresholds whose flags have been hoisted in this run.
struct HoistedFlags {
    std::set<int> medals;
};

// An empty result means that the marker gets no icon. A choice shows the rarity of its first item,
// whatever the others are.
std::string iconOf(const battle::MedalPathGift& gift) {
    switch (gift.type) {
        case GiftType::Coin: return "catalog_icon_coin";
        case GiftType::Gem: return "catalog_icon_gem";
        case GiftType::Chest: return concat("catalog_icon_chest", gift.chestID);
        case GiftType::Choice:
            return gift.items.empty() ? ""
                                      : concat("catalog_icon_", nameOf(gameConfig().getCartridgeRarity(gift.items[0])));
        default: return "";
    }
}

}  // namespace

std::string arenaTitleKey(int arena) {
    // Pads to two digits: arena 3 gives "arena_03".
    return formatText("arena_{:02}", arena);
}

ArenaPane::ArenaPane(int medal, Role role) : _role(role), _arena(gameConfig().progress().getArenaForMedal(medal)) {}

void ArenaPane::initialize() {
    build();
}

bool ArenaPane::isCurrent() const {
    return _role == Role::Path && _arena == PlayerProgress::currentArena();
}

int ArenaPane::minMedal() const {
    // Arenas count from 1, and their thresholds from 0: arena 3 runs from arenaMedals[2] to
    // arenaMedals[3]. The list therefore needs one entry more than there are arenas, and at()
    // throws beyond it.
    return gameConfig().progress().arenaMedals.at(_arena - 1);
}

int ArenaPane::maxMedal() const {
    return gameConfig().progress().arenaMedals.at(_arena);
}

void ArenaPane::build() {
    // Capped at the top so that a passed arena shows a full bar: in a range of 400 to 800, a
    // player with 950 counts as 800. A count below the range stays as it is, and the bar clamps
    // it.
    _consideredMedal = std::min(PlayerProgress::medal(), maxMedal());

    // Invisible, but it takes the taps for the whole pane. It is added first, so the touchable
    // path markers lie above it and get their own taps.
    const auto tapArea = addChild(make<Quad>(WIDTH, HEIGHT, COLOR_BLACK, 0));
    tapArea->setName(_role == Role::Main ? "arena_pane" : concat("medal_path_arena_", _arena));
    tapArea->setUsesHandCursor(true);
    listen(*tapArea, TAPPED, &ArenaPane::onTap);

    addPicture();
    addBar();
    addGifts();
    if (isCurrent()) {
        addPlayerMark();
    }
}

void ArenaPane::addPicture() {
    const auto picture = addChild(make<Sprite>());
    picture->setTouchable(false);

    const auto view = picture->addChild(make<AnimatedSkeleton>("arenas", "arenas", assetsKesh()));
    // The two axes are scaled apart, so the skeleton fills the pane whatever its declared
    // proportions.
    view->setScale(WIDTH / view->declaredSize().x, HEIGHT / view->declaredSize().y);
    view->setPosition(CENTER);
    view->setSkin(concat("arena", _arena));
    view->setAnimation("animation", Playback::Loop);
    view->play();

    // The arena is locked while its lower threshold is above the player's count; reaching the
    // threshold exactly unlocks it.
    if (minMedal() > PlayerProgress::medal()) {
        picture->addChild(make<Image>(keshTexture("arena_pane_shade")))->setAlpha(LOCKED_SHADE);
        const auto lock = picture->addChild(make<Image>(keshTexture("icon_lock_bright")));
        lock->alignPivot();
        lock->setPosition(CENTER);
    }
    picture
        ->addChild(make<TextBox>(TITLE_AREA, TextManager::getString(arenaTitleKey(_arena)),
                                 TextBoxFormat::title(32).centered().singleLine().shrinkTo(18)))
        ->setShadow();
}

void ArenaPane::addBar() {
    _bar = addChild(make<MedalProgressBar>(minMedal(), maxMedal(), BAR_WIDTH));
    // The bar lies inside the main pane, at 312 - 40 = 272, and below the path pane, at 352,
    // outside localBounds().
    _bar->setPosition(BAR_X, _role == Role::Main ? HEIGHT - BAR_DISTANCE : HEIGHT + BAR_DISTANCE);
    _bar->setValueAth(PlayerProgress::medalAth());
    _bar->setValue(_consideredMedal);
    if (_role == Role::Path) {
        return;
    }
    _bar->addIcon();
    // The bar runs from the count last shown here to the present one. The new count is stored at
    // once, so a pane built again does not replay the same change.
    if (const int shown = LocalStore::readValue(StoreKey::LastMedal).asInt(); shown != _consideredMedal) {
        _bar->tweenValue(shown, _consideredMedal, BAR_SECONDS);
        LocalStore::saveValue(StoreKey::LastMedal, _consideredMedal);
    }
}

void ArenaPane::addGifts() {
    const std::vector<battle::MedalPathGift>& path = gameConfig().progress().medalPath;
    for (std::size_t index = 0; index < path.size(); ++index) {
        const battle::MedalPathGift& gift = path[index];
        // Both ends are left out, so a gift exactly on an arena's threshold gets no marker. As the
        // gifts kept lie below the top, capping the count cannot change whether they are reached.
        if (gift.medal <= minMedal() || gift.medal >= maxMedal()) {
            continue;
        }
        const bool reached = _consideredMedal >= gift.medal;
        const char* const look = reached ? "reached" : "next";
        Ref<MedalGiftMarker> marker;
        if (_role == Role::Main) {
            marker = make<MedalGiftMarker>(gift, concat("medal_path_gift_info_", look),
                                           reached ? "claim_reward" : "next_reward");
            // Taps on the main pane's markers fall through to the tap area and open the medal
            // path.
            marker->setTouchable(false);
        } else {
            marker = make<MedalGiftMarker>(gift, concat("medal_path_gift_", look));
            marker->setName(concat("medal_path_reward", index));
            // A lesson's hand comes down onto the gift from the arena's picture, and leaves the player's medals below
            // the bar in view. Its fingertip rests on the gift's frame, not above it.
            addChild(make<PointerSpot>(concat(marker->name(), "_head"), *marker, *marker, PointerSpot::Edge::Top,
                                       GIFT_HAND_INSET));
        }
        if (const std::string icon = iconOf(gift); !icon.empty()) {
            marker->addIcon(icon);
        }
        marker->setPosition(BAR_X + _bar->offsetOf(gift.medal), _bar->y());
        marker->setVisible(false);
        // Reached markers go on top of everything so far; the others slip in just behind the bar.
        _gifts.push_back(addChildAt(marker, reached ? numChildren() : childIndex(_bar)));

        if (reached) {
            marker->pulse();
            listen(*marker, TRIGGERED, [this, tapped = marker.get()] { dispatch(CLAIM_GIFT, tapped); });
        } else {
            listen(*marker, TRIGGERED,
                   [tapped = marker.get()] { TextCallout::show(TextManager::getString("next_reward"), *tapped); });
        }
    }
}

void ArenaPane::addPlayerMark() {
    const int medal = PlayerProgress::medal();
    const auto mark = addChild(make<ValueIndicator>("icon_medal", MARK_WIDTH, MARK_COLOR));
    mark->setName("player_medals");
    mark->updateValueInstantly(medal);
    mark->alignPivot(HAlign::Center, VAlign::Top);
    mark->setScale(MARK_SCALE);
    // The mark's pivot is at its top centre, so it hangs centred under the player's place on the
    // bar.
    mark->setPosition(BAR_X + _bar->offsetOf(medal), _bar->y() + MARK_DROP);
    mark->setTouchable(false);
}

// Matches markers to states by medal count; a gift without an entry is one still to come. The path
// pane shows all its markers. The main pane shows the unclaimed ones up to and including the first
// without an entry: of gifts at 100 (claimed), 200 (unclaimed), 300 and 400 (no entries), it shows
// 200 and 300 and plants a flag at 100. This relies on _gifts following the path in rising order.
void ArenaPane::considerGiftStates(const std::vector<MedalPathReward>& states) {
    bool pastNextGift = false;
    for (const Ref<MedalGiftMarker>& gift : _gifts) {
        const auto entry = std::find_if(states.begin(), states.end(),
                                        [&](const MedalPathReward& each) { return each.medal == gift->medal(); });
        const bool claimed = entry != states.end() && entry->state == MedalPathReward::State::Claimed;
        if (_role == Role::Path) {
            gift->setVisible(true);
            if (claimed) {
                gift->setClaimed();
            }
            continue;
        }
        gift->setVisible(!claimed && !pastNextGift);
        if (claimed) {
            plantFlag(*gift);
        }
        // Set after the visibility, or the next gift would hide itself.
        pastNextGift = pastNextGift || entry == states.end();
    }
    if (_role == Role::Main) {
        nameShownGift();
    }
}

/// The hand of the lesson on gifts points at the first gift that can be claimed, or else at the next one.
void ArenaPane::nameShownGift() {
    const auto shown = [](const Ref<MedalGiftMarker>& gift) { return gift->isVisible(); };
    auto named = std::ranges::find_if(
        _gifts, [&](const Ref<MedalGiftMarker>& gift) { return shown(gift) && _consideredMedal >= gift->medal(); });
    // With nothing reached, the first visible marker gets the name. If none is visible either,
    // named stays at the end and no marker gets it.
    if (named == _gifts.end()) {
        named = std::ranges::find_if(_gifts, shown);
    }
    // Clearing the other names keeps the name on a single marker when an earlier gift is claimed
    // and the choice moves on.
    for (auto gift = _gifts.begin(); gift != _gifts.end(); ++gift) {
        (*gift)->setName(gift == named ? std::string(SHOWN_GIFT_NAME) : std::string());
    }
    // The hand comes up onto the gift's tip from below, and leaves the gift itself in view.
    _shownGiftFoot.disposeAndReset();
    if (named != _gifts.end()) {
        _shownGiftFoot =
            addChild(make<PointerSpot>(concat(SHOWN_GIFT_NAME, "_foot"), **named, **named, PointerSpot::Edge::Bottom));
    }
}

void ArenaPane::plantFlag(const MedalGiftMarker& gift) {
    // States can be given many times to the same pane; the set keeps a second flag from being
    // planted on the first.
    if (!_flags.insert(gift.medal()).second) {
        return;
    }
    AnimatedSkeleton& flag = *addChild(make<AnimatedSkeleton>("kesh", "medal_path_flag", assetsKesh()));
    flag.setName(concat("medal_path_flag", gift.medal()));
    flag.setTouchable(false);
    flag.setPosition(gift.position() + FLAG_OFFSET);
    flag.setSkin(_consideredMedal >= gift.medal() ? "on" : "off");

    const auto wave = [&flag] { flag.setAnimation("loop", Playback::Loop); };
    // This set is a service and so outlives the pane: the hoisting plays once for a threshold, and
    // a rebuilt pane starts with the flag already waving.
    if (service<HoistedFlags>().medals.insert(gift.medal()).second) {
        flag.setAnimation("reach");
        listen(flag, SKELETON_PLAYED, wave);
    } else {
        wave();
    }
    flag.play();
}

void ArenaPane::reset() {
    // An unchanged pane is left alone, which spares its running animations. Medals won within the
    // arena also get past this check, since markers and bar were built for the old count.
    if (PlayerProgress::currentArena() == _arena && std::min(PlayerProgress::medal(), maxMedal()) == _consideredMedal) {
        return;
    }
    disposeChildren();
    _gifts.clear();
    // The flags went with the children; without this, plantFlag() would take them as still
    // standing.
    _flags.clear();
    _arena = PlayerProgress::currentArena();
    build();
    // The new markers are hidden until they are given states.
    considerGiftStates(PlayerProgress::medalPathRewards());
}

void ArenaPane::onTap() {
    playSound("sfx_gui_click");
    if (_role == Role::Main) {
        // The request bubbles up to whoever changes screens, while OPEN_CARTRIDGES is raised on
        // the pane itself, where the medal path screen listens.
        bubble(SCREEN_REQUEST, {SCREEN_ID_MEDAL_PATH});
    } else {
        dispatch(OPEN_CARTRIDGES, _arena);
    }
}

}  // namespace brannoc
