/*
 * Runs the opening of a chest as a chain of phases, moved on by taps, by the chest's animation
 * events and by the ends of tweens. `addChest` lists the prizes and flies the chest in; after that
 * each `launch` shoots out one card, and `turn` reveals it where it lands. The size of `_cards` is
 * also the index of the next prize, so the two lists must keep the same order. A long press skips
 * ahead through `revealAll`. Both ways end in a summary, and a last tap there hands the currency
 * gains to the owner. A lucky packet with a single card shows that card large instead of a grid.
 */
#include "client/ui/menu/reward/ChestOpenScreen.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/inventory/ChestRewardRules.h"
#include "client/server/model/CardName.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/component/InventoryArt.h"
#include "client/ui/menu/reward/Backdrop.h"
#include "client/ui/menu/reward/RewardCardReveal.h"
#include "client/ui/menu/reward/TapOrHold.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/Toast.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Tween.h"
#include "protocol/Chests.h"
#include "protocol/RewardAmount.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr EventType<SkeletonEvent> CHEST_OPENED{"opened"};

constexpr Point CHEST_POSITION{640, 360};
constexpr double ENTRANCE_SECONDS = 0.5;
constexpr Point CARD_POSITION{960, 216};
constexpr double CARD_START_SCALE = 0.5;
constexpr double FLIGHT_SECONDS = 0.5;
constexpr double NEW_CARD_FLIGHT_SECONDS = 1;

constexpr Point COUNTER_POSITION{590, 480};
constexpr Rect COUNT_AREA{54, 2, 100, 46};
constexpr double COUNTER_ICON_SIZE = 48;
constexpr Rect PROMPT_AREA{440, 560, 400, 40};
constexpr Rect HINT_AREA{440, 604, 400, 30};
constexpr Point HAND_POSITION{1200, 540};
/// It points up and to the left, at the middle of the screen.
constexpr double HAND_ROTATION = -0.6;
constexpr double IDLE_SECONDS = 2;
constexpr double HAND_FADE_SECONDS = 0.2;

constexpr Rect GRID_AREA{832, 136.8, 720, 417.6};
constexpr double TITLE_HEIGHT = 70;
constexpr double CONVERSION_LINE_GAP = 10;
constexpr double CONVERSION_LINE_HEIGHT = 70;
constexpr double CONVERSION_LINE_WIDTH = 672;
constexpr Color COIN_COLOR = 0xFFE08A;
constexpr double POP_SECONDS = 0.2;
constexpr double POP_START_SCALE = 0.1;
constexpr double FIRST_POP_DELAY = 0.1;
constexpr double POP_INTERVAL = 0.15;

constexpr double TOAST_SECONDS = 1.4;
constexpr double TOAST_GAP = 14;
constexpr double TOAST_COIN_FPS = 30;

/// Tiles of this size hold a card at half its size.
constexpr Point FULL_TILE{110, 140};
constexpr double FULL_CARD_SCALE = 0.5;
constexpr double LEAST_CARD_SCALE = 0.22;
/// Rows lower than this would crowd the cards' names, so the grid widens instead.
constexpr double LEAST_ROW_HEIGHT = 92;
constexpr double GAP_SHARE = 0.06;
constexpr double MOST_GAP = 8;

/// Each row is centred across the area, from its top down, and filled from where the reading starts.
Point tileCenter(const SummaryGrid& grid, const Rect& area, int index, int count) {
    // Seven cards in four columns leave three for the second row. With tiles of 110 and gaps of
    // 6.6 that row is 343.2 wide, so in an area 720 wide it starts 188.4 from the edge.
    const int row = index / grid.columns;
    const int inRow = std::min(grid.columns, count - row * grid.columns);
    const double rowWidth = inRow * grid.tileWidth + (inRow - 1) * grid.gap;
    const double left = (area.width - rowWidth) / 2 + (index % grid.columns) * (grid.tileWidth + grid.gap);
    return {area.x + readingX(left, grid.tileWidth, area.width) + grid.tileWidth / 2,
            area.y + row * (grid.tileHeight + grid.gap) + grid.tileHeight / 2};
}

void playEitherTake(std::string_view sound) {
    playSound(concat(sound, Runtime::current().random().integer(1, 2)));
}

void playLaunchSound(const RewardCard& card, std::string_view key) {
    if (ChestRewardRules::isCurrency(key))
        playEitherTake("sfx_reveal_rare");
    playEitherTake(card.isNew ? "sfx_reveal_epic" : "sfx_reveal_common");
}

void showConversionToast(const std::string& cardId, int cards, int coins) {
    std::string text = TextManager::getPlural("chest_card_to_coin_toast", coins);
    text = replaceFirst(text, "###", cardName(cardId));
    text = replaceFirst(replaceFirst(text, "$$$", StringUtil::getLocalDigits(cards)), "%%%",
                        StringUtil::getLocalDigits(StringUtil::thousandSeparated(coins)));

    const auto row = make<LayoutGroup>(HorizontalLayout{.gap = TOAST_GAP, .vAlign = VAlign::Center});
    row->addChild(make<FrameClip>(assetsKesh().textures("icon_anim_coin"), TOAST_COIN_FPS))->play();
    // A child's index sets its place in the row: the text goes before the coin where the reading
    // runs from right to left, and after it otherwise.
    row->addChildAt(make<TextBox>(text, TextBoxFormat::body(22).singleLine()), isRightToLeft() ? 0 : 1);
    Toast::showContent(row, TOAST_SECONDS);
}

int chestIdOf(const AnimatedSkeleton& chest) {
    // A skeleton named "chest12" gives 12.
    return static_cast<int>(StringUtil::parseLeadingInteger(replaceFirst(chest.skeletonName(), "chest", "")));
}

}  // namespace

// The first guess at the columns follows the shape of the area, with at least three unless there
// are fewer cards. For 40 cards in 720 by 417.6 that is 9 columns and 5 rows, but rows of 83.5 are
// too low, so it widens to 10 columns and 4 rows of 104.4. The tiles are then 72 wide and the
// cards are scaled by about 0.33. A count below one is laid out as one; the height must be above
// zero, since it is divided by.
SummaryGrid SummaryGrid::fit(int count, double width, double height) {
    const int cards = std::max(1, count);
    SummaryGrid grid;
    grid.columns = std::min(cards, std::max(3, static_cast<int>(std::ceil(std::sqrt(cards * width / height)))));
    // Division rounded up, so that a row that is only partly filled still counts: 7 cards across 4
    // columns give 10 / 4 = 2 rows.
    const auto rowsFor = [cards](int across) { return (cards + across - 1) / across; };
    grid.rows = rowsFor(grid.columns);
    while (grid.rows > 1 && grid.columns < cards && height / grid.rows < LEAST_ROW_HEIGHT)
        grid.rows = rowsFor(++grid.columns);
    grid.tileWidth = std::min(FULL_TILE.x, width / grid.columns);
    grid.tileHeight = std::min(FULL_TILE.y, height / grid.rows);
    // The tighter of the two directions sets the scale, so the card keeps its proportions. A full
    // tile gives 0.5, and crowding never takes it below 0.22.
    const double share = std::min(grid.tileWidth / FULL_TILE.x, grid.tileHeight / FULL_TILE.y);
    grid.cardScale = std::min(FULL_CARD_SCALE, std::max(LEAST_CARD_SCALE, share * FULL_CARD_SCALE));
    grid.gap = std::max(0.0, std::min(MOST_GAP, grid.tileWidth * GAP_SHARE));
    return grid;
}

void ChestOpenScreen::addChest(Ref<AnimatedSkeleton> chest, const std::vector<RewardAmount>& rewards,
                               const std::vector<CardConversion>& conversions, int chestID) {
    // Must be known before `listPrizes`, which treats a packet's coins differently.
    _isLuckyPacket = isLuckyPacketId(chestID != 0 ? chestID : chestIdOf(*chest));
    listPrizes(rewards, conversions);

    _backdrop = addChild(make<Backdrop>());
    _chest = addChild(std::move(chest));
    _chest->setTouchable(false);
    _chest->setTimeScale(1);
    _chest->setAnimation("idle", Playback::Loop);
    // Clears whatever still moves the chest, and has to come before the new tweens, which it would
    // remove as well.
    removeTweens(*_chest);
    // Across and up or down run as separate tweens with their own easing: the chest glides
    // sideways, but overshoots a little in height and size before it settles.
    tween(*_chest, ENTRANCE_SECONDS).xTo(CHEST_POSITION.x).ease(Ease::Out);
    tween(*_chest, ENTRANCE_SECONDS).yTo(CHEST_POSITION.y).scaleTo(1).ease(Ease::OutBack).onComplete([this] {
        onEntered();
    });
    addCounter();
}

void ChestOpenScreen::listPrizes(const std::vector<RewardAmount>& rewards,
                                 const std::vector<CardConversion>& conversions) {
    // Currencies go into both lists. `_prizes` decides which cards are shown and may be changed
    // below, while `_gains` keeps the amounts as they came, for `complete` to report.
    for (const auto& [key, amount] : rewards) {
        _prizes.push_back({key, amount});
        if (ChestRewardRules::isCurrency(key))
            _gains.push_back({key, amount});
    }
    // Whatever is made of gems comes first, then whatever is made of coins, and the rest as the map lists it.
    std::ranges::stable_sort(_prizes, {}, [](const Prize& prize) {
        return prize.key.find("gem") != std::string::npos ? 0 : prize.key.find("coin") != std::string::npos ? 1 : 2;
    });

    for (const CardConversion& conversion : conversions) {
        const std::string& id = conversion.cartridgeId;
        if (id.empty())
            continue;
        // The coins in such a packet's map are the ones that the card has become.
        if (_isLuckyPacket && conversions.size() == 1)
            std::erase_if(_prizes, [&](const Prize& prize) { return prize.key != id; });
        // A converted card may be missing from the rewards. It is then added at the end, after the
        // sorting, with the number of copies converted as its amount.
        auto prize = std::ranges::find(_prizes, id, &Prize::key);
        if (prize == _prizes.end())
            prize = _prizes.insert(prize, {id, conversion.cards});
        prize->conversion = {conversion.cards, conversion.coins};
        _convertedCoins += prize->conversion->coins;
    }
}

void ChestOpenScreen::addCounter() {
    _counter = addChild(make<Sprite>());
    _counter->setPosition(COUNTER_POSITION);
    _counter->setTouchable(false);
    _counter->addChild(InventoryArt::named("catalog_icon_general", COUNTER_ICON_SIZE, COUNTER_ICON_SIZE));
    _count = _counter->addChild(
        make<TextBox>(COUNT_AREA, "", TextBoxFormat::title(34).singleLine().leftToRight().aligned(HAlign::Left)));
    updateCounter();
}

TextBox& ChestOpenScreen::addText(const Rect& area, std::string text, const TextBoxFormat& format) {
    TextBox& box = *addChild(make<TextBox>(area, std::move(text), format.shrinkTo()));
    box.setTouchable(false);
    return box;
}

void ChestOpenScreen::onEntered() {
    _chest->play();
    addText(PROMPT_AREA, TextManager::getString("tap_continue"), TextBoxFormat::title(28).centered().singleLine());
    _hint = &addText(HINT_AREA, TextManager::getString("chest_hold_reveal_all"),
                     TextBoxFormat::body(18, KeshTheme::LIGHT_BLUE_TEXT_COLOR).centered().singleLine());

    // Created only once the chest has landed, so no press reaches the screen during the entrance.
    // It must also exist before the first `setPhase`, which asks it through `restartIdleTimer`
    // whether it is pressed.
    _press = addChild(make<TapOrHold>(*_backdrop));
    listen(*_press, TapOrHold::PRESS_BEGAN, [this] {
        _tapCounts = true;
        restartIdleTimer();
    });
    listen(*_press, TapOrHold::PRESS_ENDED, [this](bool tapped) {
        restartIdleTimer();
        if (tapped && _tapCounts)
            onTap();
    });
    listen(*_press, TapOrHold::PRESS_HELD, &ChestOpenScreen::revealAll);
    setPhase(Phase::Closed);
}

void ChestOpenScreen::setPhase(Phase phase) {
    _phase = phase;
    // A press that began in an earlier phase no longer counts. Someone who presses while a card is
    // in flight and lets go after it has turned does not launch the next one by accident.
    _tapCounts = false;
    restartIdleTimer();
}

void ChestOpenScreen::onTap() {
    if (_phase == Phase::Closed) {
        open();
    } else if (_phase == Phase::CardShown) {
        launch();
    } else if (_phase == Phase::Ready) {
        complete();
    }
}

void ChestOpenScreen::open() {
    setPhase(Phase::Unlocking);
    playSound("sfx_chest_open1");
    _chest->setAnimation("unlock");
    // Brings the chest back to its loop after "unlock" and after every "shoot". The loop's own
    // completions are left out, or each round would set it again.
    listen(*_chest, SKELETON_COMPLETE, [this](const SkeletonEvent& event) {
        if (event.animationName != "loop")
            onChestSettled();
    });
    // A chest shoots its first card at the moment in the animation when it opens; a packet waits
    // for the animation to end.
    if (!_isLuckyPacket)
        listen(*_chest, CHEST_OPENED, &ChestOpenScreen::onChestSettled);
}

void ChestOpenScreen::onChestSettled() {
    _chest->setAnimation("loop", Playback::Loop);
    // For a chest this can be reached twice in one unlocking, by the opening event and by the end
    // of the animation. The first call changes the phase, so the second launches nothing.
    if (_phase == Phase::Unlocking)
        launch();
}

void ChestOpenScreen::launch() {
    // Nothing is left to shoot. A packet gets here only if it held no prizes at all, since its
    // last card leads to the summary by itself in `turn`.
    if (_cards.size() == _prizes.size())
        return _isLuckyPacket ? complete() : showGrid(false);

    setPhase(Phase::CardInFlight);
    _chest->setAnimation("shoot");
    // The next card lands on the same spot. The former one is only hidden, as `showGrid` brings it
    // back.
    if (!_cards.empty())
        _cards.back()->setVisible(false);

    // The callback below keeps this reference. That holds because `_prizes` no longer changes
    // after `listPrizes`.
    const Prize& prize = _prizes[_cards.size()];
    RewardCardReveal& card = addCard(prize);
    updateCounter();
    playLaunchSound(card.card(), prize.key);
    const double seconds = card.card().isNew ? NEW_CARD_FLIGHT_SECONDS : FLIGHT_SECONDS;
    // Starting slowly across and quickly in height bends the path into a curve. A new card takes
    // twice as long.
    tween(card, seconds).xTo(CARD_POSITION.x).scaleTo(1).ease(Ease::In);
    tween(card, seconds).yTo(CARD_POSITION.y).fadeTo(1).ease(Ease::Out).onComplete([this, &card, &prize] {
        turn(card, prize);
    });
}

RewardCardReveal& ChestOpenScreen::addCard(const Prize& prize) {
    RewardCard face = RewardCard::of(prize.key, prize.amount);
    // A card whose copies turned into coins is not presented as new.
    face.isNew = face.isNew && !prize.conversion;
    RewardCardReveal& card = *_cards.emplace_back(addChild(make<RewardCardReveal>(std::move(face))));
    card.setPosition(_chest->position());
    card.setScale(CARD_START_SCALE);
    card.setAlpha(0);
    card.setTouchable(false);
    return card;
}

void ChestOpenScreen::turn(RewardCardReveal& card, const Prize& prize) {
    card.reveal();
    playEitherTake("sfx_reveal_rare");
    if (prize.conversion)
        showConversionToast(prize.key, prize.conversion->cards, prize.conversion->coins);
    // After a chest's card the next tap counts at once, even while the card is still turning. A
    // packet waits for the card to report its completion, and after the last one goes to its
    // summary without a tap.
    if (!_isLuckyPacket)
        return setPhase(Phase::CardShown);
    listen(card, COMPLETE,
           [this] { _cards.size() < _prizes.size() ? setPhase(Phase::CardShown) : showPacketSummary(); });
}

void ChestOpenScreen::revealAll() {
    if (_phase == Phase::Closed)
        playSound("sfx_chest_open1");
    // Without this, an unlocking or shooting animation that is still running would call
    // `onChestSettled` later.
    unlisten(*_chest);
    _chest->setAnimation("loop", Playback::Loop);
    while (_cards.size() < _prizes.size())
        addCard(_prizes[_cards.size()]);
    for (const Ref<RewardCardReveal>& card : _cards) {
        // Also stops a card in mid-flight, whose landing would otherwise turn it and set the phase
        // back to `CardShown`.
        removeTweens(*card);
        card->revealImmediately();
    }
    _isLuckyPacket&& _cards.size() == 1 ? showPacketSummary() : showGrid(true);
}

/// Gives the room for the cards, which a narrow screen cuts short.
Rect ChestOpenScreen::beginSummary() {
    setPhase(Phase::Summary);
    // From here on a long press must not start `revealAll` again.
    _press->endHolding();
    _counter->setVisible(false);
    _hint->setVisible(false);

    const Rect area = GRID_AREA.intersection(visibleCanvas());
    if (_convertedCoins > 0) {
        addText({area.x, area.bottom() + CONVERSION_LINE_GAP, std::min(CONVERSION_LINE_WIDTH, area.width),
                 CONVERSION_LINE_HEIGHT},
                replaceFirst(TextManager::getPlural("chest_cards_converted_summary", _convertedCoins), "%%%",
                             StringUtil::getLocalDigits(StringUtil::thousandSeparated(_convertedCoins))),
                TextBoxFormat::body(22, COIN_COLOR).centered());
    }
    return area;
}

void ChestOpenScreen::showGrid(bool immediately) {
    const Rect area = beginSummary();
    const int count = static_cast<int>(_cards.size());
    const SummaryGrid grid = SummaryGrid::fit(count, area.width, area.height);
    // The title stands right over the cards, which leaves the corners above free for the buttons there.
    TextBox& title =
        *addChild(makeLineUpTo(TextManager::getString("rewards_received"), TextBoxFormat::title(34).centered(),
                               area.width, TITLE_HEIGHT, TextBoxFormat::DEFAULT_MIN_SIZE));
    title.setName(TITLE_NAME);
    title.setTouchable(false);
    title.setPosition(area.center().x - title.width() / 2, area.y - TITLE_HEIGHT);
    // Stays inactive if the cards are placed at once or if there are none; the screen is then
    // ready right away. Otherwise it ends up as the last card's tween: for seven cards that one
    // starts at 0.1 + 0.15 * 6 = 1 s, and taps count after 1.2 s.
    Tween lastPop;
    for (int index = 0; index < count; ++index) {
        RewardCardReveal& card = *_cards[static_cast<std::size_t>(index)];
        card.setFinalSummaryMode(true);
        card.setVisible(true);
        card.setPosition(tileCenter(grid, area, index, count));
        card.setScale(immediately ? grid.cardScale : POP_START_SCALE);
        card.setAlpha(immediately ? 1 : 0);
        if (!immediately) {
            lastPop = tween(card, POP_SECONDS).fadeTo(1).scaleTo(grid.cardScale).ease(Ease::OutBack);
            lastPop.delay(FIRST_POP_DELAY + POP_INTERVAL * index);
        }
    }
    if (lastPop.isActive()) {
        lastPop.onComplete([this] { setPhase(Phase::Ready); });
    } else {
        setPhase(Phase::Ready);
    }
    // Says that the layout stands, not that taps count: the cards may still be popping in.
    dispatch(CHEST_SUMMARY_READY);
}

void ChestOpenScreen::showPacketSummary() {
    beginSummary();
    RewardCardReveal& card = *_cards.back();
    // After a long press the card may still be at the chest, small and transparent, so its place,
    // scale and alpha are all set here.
    card.setPosition(CARD_POSITION);
    card.setScale(1);
    card.setAlpha(1);
    setPhase(Phase::Ready);
    dispatch(CHEST_SUMMARY_READY);
}

void ChestOpenScreen::complete() {
    setPhase(Phase::Completed);
    _press->endHolding();
    // Comes last, because the owner disposes the screen in answer to it.
    dispatch(CHEST_OPEN_COMPLETE, _gains);
}

void ChestOpenScreen::updateCounter() {
    // Never wraps below zero, as cards are added only while prizes remain. `launch` calls this
    // after adding its card, so with five prizes the first shot leaves "x4".
    const std::size_t left = _prizes.size() - _cards.size();
    _count->setText(concat("x", left));
    _counter->setVisible(left > 0 && !_isLuckyPacket);
}

void ChestOpenScreen::restartIdleTimer() {
    _idleTimer.cancel();
    _hand.disposeAndReset();
    // The hand shows only where a tap would lead on, and not while a finger is down. Every change
    // of phase and every press or release starts the two seconds anew.
    if (_press->isPressed() || (_phase != Phase::Closed && _phase != Phase::CardShown && _phase != Phase::Ready))
        return;
    _idleTimer = delayCall(IDLE_SECONDS, [this] {
        _hand = addChild(make<AnimatedSkeleton>("kesh", "tutorial_hand", assetsKesh()));
        _hand->setTouchable(false);
        _hand->setPosition(HAND_POSITION);
        _hand->setRotation(HAND_ROTATION);
        _hand->setAnimation("tap", Playback::Loop);
        _hand->play();
        _hand->setAlpha(0);
        tween(*_hand, HAND_FADE_SECONDS).fadeTo(1);
    });
}

}  // namespace brannoc
