/*
 * Shows rewards as cards over a backdrop. The prize methods add cards, turn them and arm the
 * backdrop to close on a tap; showCartridgeChoices waits for one of two cards to be tapped, plays
 * the pick and then closes by itself; showChoices leaves the layout to RewardChoices and passes
 * its events on. A tap on the backdrop and the end of a pick both lead to close, which acts once.
 * The backdrop comes from initialize, so that has to run before any of the show methods.
 */
#include "client/ui/menu/reward/RewardScreen.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Canvas.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/general/Sparkles.h"
#include "client/ui/menu/reward/Backdrop.h"
#include "client/ui/menu/reward/PartFigures.h"
#include "client/ui/menu/reward/RewardCardReveal.h"
#include "client/ui/menu/reward/RewardChoices.h"
#include "client/ui/text/TextBox.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "platform/display/particles/ParticleSystem.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr Rect TITLE_AREA{0, 60, DESIGN_WIDTH, 50};
/// Below the cards, once they are all in: a screen that ends on a tap says so.
constexpr Rect TAP_HINT_AREA{0, 590, DESIGN_WIDTH, 40};
constexpr double TAP_HINT_FADE_SECONDS = 0.25;
// Spacings run from centre to centre: with cards 184 wide, boosts stand 6 apart and skins 80.
constexpr double BOOST_SPACING = 190;
constexpr double SKIN_SPACING = RewardCardReveal::WIDTH + 80;
constexpr double SKIN_ROW_Y = DESIGN_HEIGHT * 0.45;
constexpr double SKIN_FLIP_INTERVAL = 0.5;
constexpr double OPTION_SPACING = DESIGN_WIDTH * 0.2;
/// Between a part's card and what it would change.
constexpr double FIGURES_GAP = 14;

constexpr double DISMISS_SECONDS = 0.3;
constexpr double DISMISSED_SCALE = 0.5;
constexpr double PICK_SECONDS = 0.6;
constexpr double PICKED_SCALE = 1.2;
constexpr int BURST_PARTICLES = 80;
// 300 a second for 0.2 seconds makes about 60 particles, under the limit of 80. Clearing up after
// 0.7 seconds leaves the last of them half a second.
constexpr double BURST_RATE = 300;
constexpr double BURST_SECONDS = 0.2;
constexpr double BURST_CLEAR_UP_SECONDS = 0.7;

Point placeInRow(std::size_t index, std::size_t count, double spacing, double y = DESIGN_CENTER.y) {
    // The row is centred whatever its length: three at a spacing of 190 stand at -190, 0 and 190
    // from the middle, two at -95 and 95.
    return {DESIGN_CENTER.x + (static_cast<double>(index) - (static_cast<double>(count) - 1) / 2) * spacing, y};
}

/// The same row from where the reading starts, as the calendar's day shows what it gives: the first prize stands at the
/// right in a right-to-left language, and turns first there.
Point placeInReadingRow(std::size_t index, std::size_t count, double spacing, double y) {
    Point place = placeInRow(index, count, spacing, y);
    if (isRightToLeft())
        place.x = DESIGN_WIDTH - place.x;
    return place;
}

/// A chest is not among them: it is opened on its own.
std::vector<RewardCard> cardsOf(const std::vector<DailyPrize>& prizes) {
    std::vector<RewardCard> cards;
    // A prize that fits none of the branches adds no card, and a cartridge prize adds one for each
    // of its cards, so the result can be shorter or longer than the list, or empty.
    for (const DailyPrize& prize : prizes) {
        if (prize.type == DailyPrizeType::Skin) {
            cards.push_back(RewardCard::ofSkin(prize.cartridge, prize.skin));
        } else if (prize.type == DailyPrizeType::Coin || prize.type == DailyPrizeType::Gem) {
            cards.push_back(RewardCard::of(prizeCurrency(*prize.type), prize.amount));
        } else if (prize.type == DailyPrizeType::Boost) {
            cards.push_back(RewardCard::of(BOOST_REWARD_PREFIX + prize.itemId, prize.amount));
        } else if (prize.type == DailyPrizeType::Cartridge) {
            for (const DailyPrize::Card& card : prize.cards)
                cards.push_back(RewardCard::of(card.id, card.quantity));
        }
    }
    return cards;
}

}  // namespace

void RewardScreen::initialize() {
    // Added first, so that it lies behind everything that the show methods add.
    _backdrop = addChild(make<Backdrop>());
    _backdrop->setName("medal_path_reward_bg");
}

void RewardScreen::showCurrencyReward(std::string_view currency, int amount) {
    addPrize(RewardCard::of(currency, amount), DESIGN_CENTER).reveal();
    // The tap and its hint wait equally long, so the hint does not promise what a tap cannot do
    // yet.
    closeOnTapAfter(Backdrop::FADE_SECONDS);
    hintTapAfter(Backdrop::FADE_SECONDS);
}

void RewardScreen::showBoostRewards(const std::vector<BoostPrize>& boosts) {
    std::size_t shown = 0;
    for (const BoostPrize& boost : boosts) {
        // The row is measured for all the prizes given, while those shown take its places from the
        // front: of three whose second is no boost, the cards stand at -190 and 0.
        if (boost.boost)
            addPrize(RewardCard::of(BOOST_REWARD_PREFIX + boost.itemId, boost.amount),
                     placeInRow(shown++, boosts.size(), BOOST_SPACING))
                .reveal();
    }
    closeOnTapAfter(Backdrop::FADE_SECONDS);
    hintTapAfter(Backdrop::FADE_SECONDS);
}

void RewardScreen::showSkinReward(const std::vector<DailyPrize>& prizes) {
    playSound("sfx_gui_sparkling");
    addTitle("cosmetics_prize");
    const std::vector<RewardCard> cards = cardsOf(prizes);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        RewardCardReveal& card =
            addPrize(cards[index], placeInReadingRow(index, cards.size(), SKIN_SPACING, SKIN_ROW_Y));
        // The reference is to the view, which the screen holds as a child, and not to the entry of
        // the local list, which is gone when the delayed call runs.
        delayCall(SKIN_FLIP_INTERVAL * static_cast<double>(index), [&card] { card.reveal(); });
    }
    closeOnTapAfter(Backdrop::FADE_SECONDS);
    // Taps already count after the fade, but the hint waits for the last card to turn: 1.5 seconds
    // with four cards. An empty list is caught because its unsigned size less 1 would wrap round
    // to a huge number.
    const double lastFlip = SKIN_FLIP_INTERVAL * static_cast<double>(cards.empty() ? 0 : cards.size() - 1);
    hintTapAfter(std::max(Backdrop::FADE_SECONDS, lastFlip));
}

void RewardScreen::showCartridgeChoices(std::string_view first, std::string_view second, int amount) {
    addTitle("choose_one");
    const auto addOption = [&](std::string_view id, std::size_t index) -> RewardCardReveal& {
        RewardCard face = RewardCard::of(id, amount);
        // RewardCard::of fills in a count each time, so an amount of 0 or less has to take it out
        // again to show none.
        if (amount <= 0)
            face.count.reset();
        RewardCardReveal& card = addPrize(std::move(face), placeInRow(index, 2, OPTION_SPACING));
        card.setName(std::string(id));
        // addPrize turns touches off, which suits a prize but not a card that is to be picked.
        card.setTouchable(true);
        card.reveal();
        return card;
    };
    RewardCardReveal& left = addOption(first, 0);
    RewardCardReveal& right = addOption(second, 1);
    // Tank parts are chosen by what they would make of the player's tank, weapons by their own figures.
    for (const auto& [id, card] : {std::pair{first, &left}, {second, &right}}) {
        const Ref<PartFigures> figures = addChild(make<PartFigures>(std::string(id)));
        figures->setScale(card->scaleX());
        // The figures hang from their top edge, 146 below the card's centre at full size: half the
        // height, 132, and the gap of 14. Both shrink with the card.
        figures->setPosition(card->x(), card->y() + (RewardCardReveal::HEIGHT / 2 + FIGURES_GAP) * card->scaleX());
        figures->setAlpha(0);
        tween(*figures, Backdrop::FADE_SECONDS).fadeTo(1);
        _partFigures.push_back(figures);
    }
    // Each listener needs both cards, the one to celebrate and the one to dismiss, so they are set
    // up only when both exist.
    listen(left, TAPPED, [this, &left, &right] { pickCartridge(left, right, 0); });
    listen(right, TAPPED, [this, &left, &right] { pickCartridge(right, left, 1); });
}

void RewardScreen::showChoices(std::vector<RewardOption> options) {
    _choices = addChild(make<RewardChoices>(std::move(options)));
    // This goes straight out and not through close, so it raises no tutorial event and does not
    // mark the screen as closed.
    listen(*_choices, CLOSE, [this] { dispatch(CLOSE); });
    listen(*_choices, CHOICE_PICKED, [this](const ChoicePick& pick) {
        // The burst reads the button's place first, because a listener could have the choices laid
        // out again, which disposes that button.
        burstOn(*pick.anchor);
        dispatch(CHOICE_PICKED, pick);
    });
    // Without this first layout there would be no buttons, since RewardChoices makes them only
    // when it is resized.
    resizeChoices();
}

void RewardScreen::setChoicesState(bool enabled, std::string message, bool pending) {
    if (_choices)
        _choices->setState(enabled, std::move(message), pending);
}

void RewardScreen::resizeChoices() {
    if (!_choices)
        return;
    _backdrop->resize(fillWidth(), fillHeight());
    _choices->resize(fillWidth(), fillHeight());
}

void RewardScreen::addTitle(std::string_view key) {
    _title = addChild(make<TextBox>(TITLE_AREA, TextManager::getString(key), TextBoxFormat::title(36).centered()));
    _title->setTouchable(false);
}

RewardCardReveal& RewardScreen::addCard(RewardCard card, Point position) {
    RewardCardReveal& view = *addChild(make<RewardCardReveal>(std::move(card)));
    view.setPosition(position);
    // A tap on a card then falls through to the backdrop, which does the closing.
    view.setTouchable(false);
    return view;
}

// On an upright screen a row of prizes, or of cards to choose from, is drawn about the middle at the size that it has
// on the screen held sideways, so that it stays within the screen's width.
RewardCardReveal& RewardScreen::addPrize(RewardCard card, Point position) {
    const double scale = uprightScale();
    // Place and card shrink by the same factor: at a scale of 0.5, a card 264 from the middle
    // moves to 132.
    RewardCardReveal& view = addCard(std::move(card), DESIGN_CENTER + (position - DESIGN_CENTER) * scale);
    view.setScale(scale);
    return view;
}

void RewardScreen::pickCartridge(RewardCardReveal& picked, RewardCardReveal& other, int index) {
    playSound("sfx_gui_impact");
    // From here on a second tap on either card must not pick again while the animations run.
    unlisten(picked);
    unlisten(other);
    picked.setTouchable(false);
    other.setTouchable(false);
    _title.disposeAndReset();
    for (const Ref<PartFigures>& figures : _partFigures)
        tween(*figures, DISMISS_SECONDS).fadeTo(0).ease(Ease::Out);
    burstOn(picked);

    // Scales are taken from the present one, since on an upright screen the cards are already
    // smaller than 1.
    tween(other, DISMISS_SECONDS).scaleTo(DISMISSED_SCALE * other.scaleX()).fadeTo(0).ease(Ease::Out);
    // A tap may cut the pick short after 0.3 of its 0.6 seconds; the tween's own close then does
    // nothing.
    closeOnTapAfter(DISMISS_SECONDS);
    // It grows for 0.3 seconds and shrinks back for 0.3, which together last as long as the slide
    // to the middle.
    tween(picked, PICK_SECONDS / 2).scaleTo(PICKED_SCALE * picked.scaleX()).ease(Ease::InOut).repeat(2).reverse();
    tween(picked, PICK_SECONDS).xTo(DESIGN_CENTER.x).ease(Ease::InOut).onComplete([this] { close(); });
    dispatch(CARTRIDGE_PICKED, index);
}

void RewardScreen::burstOn(const DisplayObject& object) {
    _burst.disposeAndReset();
    // The object may be nested deep in the choices, so its bounds are taken in the screen's own
    // coordinates.
    const Point center = object.boundsIn(*this).center();
    _burst = showSparkles(*this, {center.x, center.y, 0, 0},
                          {.config = "sparkle_burst",
                           .perSecond = BURST_RATE,
                           .seconds = BURST_SECONDS,
                           .maxParticles = BURST_PARTICLES});
    // The timer of an earlier burst would otherwise clear this one away too soon.
    _burstClearUp.cancel();
    _burstClearUp = delayCall(BURST_CLEAR_UP_SECONDS, [this] { _burst.disposeAndReset(); });
}

void RewardScreen::closeOnTapAfter(double seconds) {
    _backdrop->armAfter(seconds, [this] { close(); });
}

void RewardScreen::hintTapAfter(double seconds) {
    const Ref<TextBox> hint = addChild(make<TextBox>(TAP_HINT_AREA, TextManager::getString("tap_continue"),
                                                     TextBoxFormat::title(28).centered().singleLine().shrinkTo(16)));
    hint->setTouchable(false);
    hint->setAlpha(0);
    tween(*hint, TAP_HINT_FADE_SECONDS).delay(seconds).fadeTo(1).ease(Ease::Out);
}

void RewardScreen::close() {
    if (std::exchange(_closed, true))
        return;
    // This comes before CLOSE because it travels up through the parents, and a listener to CLOSE
    // may take the screen off them.
    bubble(TUTORIAL_MEDAL_PATH_REWARD_CLOSE);
    dispatch(CLOSE);
}

}  // namespace brannoc
