/*
 * Offers the player's cards in a grid and raises PICKED for one only after a callout has been
 * confirmed; it sends nothing itself. showCards runs on building and on each change of category:
 * it collects the cards, filters them, gives the unfit ones a reason and hands all to the grid,
 * whose selection leads to confirm. Closing and disposing the picker is left to whoever listens to
 * CLOSE and PICKED.
 */
#include "client/ui/menu/screen/battalion/ClanDonationPicker.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/model/PlayerProgress.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/clan/ClanKit.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/menu/component/cartridge/CartridgeCategoryFilter.h"
#include "client/ui/menu/component/cartridge/CartridgeCollection.h"
#include "platform/controls/Callout.h"

#include <algorithm>

namespace brannoc {

using namespace ClanKit;
using battle::CardKind;
using battle::Rarity;

namespace {

constexpr double BACK_WIDTH = 150;
constexpr double CONFIRMATION_WIDTH = 360;
constexpr double CONFIRMATION_MARGIN = 80;

/// The rarest first, then the highest level.
std::vector<CollectionEntry> requestableCards() {
    std::vector<CollectionEntry> cards = PlayerCollection::weaponCollectionData();
    std::ranges::copy(PlayerCollection::tankCollectionData(), std::back_inserter(cards));
    // Cards at the top level or from a later arena stay in, so that showCards can show them
    // disabled with the reason.
    std::erase_if(cards, [](const CollectionEntry& card) {
        return !card.owned || card.rarity == Rarity::None || card.rarity == Rarity::Legendary;
    });
    // Negating puts high values first: at equal rarity, level 9 gives -9 and stands before level 7
    // with -7. The lower-case id settles ties.
    std::ranges::sort(cards, {}, [](const CollectionEntry& card) {
        return std::tuple(-static_cast<int>(card.rarity), -card.level, toLower(card.id));
    });
    return cards;
}

}  // namespace

ClanDonationPicker::ClanDonationPicker(double width, double height)
    : LayoutGroup(VerticalLayout{.gap = 8, .hAlign = HAlign::Center}) {
    setSize(width, height);
    const auto bar = addChild(makeRow());
    bar->addChild(makeButton(
        "clan_cancel", BACK_WIDTH, [this] { dispatch(CLOSE); }, styles::BACK_BUTTON));
    _filter = bar->addChild(
        make<CartridgeCategoryFilter>(std::vector{CardKind::Weapon, CardKind::Base, CardKind::Cannon, CardKind::Hero}));
    // Added last because its width is what the back button and the filter leave, but put at index
    // 1, between them.
    bar->addChildAt(makeLine({0, 0, width - BACK_WIDTH - _filter->width() - 2 * CONTROL_GAP, CONTROL_HEIGHT},
                             getString("clan_donation_picker_title"), TextBoxFormat::title(24).centered()),
                    1);
    _notice = addChild(makeNote(getString("clan_donation_no_eligible"), WARNING_COLOR, width));
    _grid = addChild(make<CartridgeCollection>(false, 10.0));
    _grid->resizeViewport(width, height - bar->height() - 8);
    listen(*_grid, CARD_SELECTED, &ClanDonationPicker::confirm);
    listen(*_filter, CHANGE, [this] { showCards(false); });
    showCards(true);
}

// The callout is shown apart from this group's children, so it has to be taken down here.
void ClanDonationPicker::onDispose() {
    _confirmation.disposeAndReset();
}

void ClanDonationPicker::showCards(bool oneByOne) {
    _confirmation.disposeAndReset();
    const std::vector<CollectionEntry> cards = _filter->filter(requestableCards());
    CollectionUpdate update{.recreate = true, .incremental = oneByOne};
    for (const CollectionEntry& card : cards) {
        // The arena is checked first, so a card that fails on both counts shows the arena as its
        // reason.
        if (card.arena > PlayerProgress::currentArena())
            update.disabledReasons[card.id] = "clan_donation_arena_locked";
        else if (card.level >= gameConfig().upgrades().maxCartridgeLevel())
            update.disabledReasons[card.id] = "clan_donation_request_max_level";
    }
    // Present when no card can be asked for: three cards with three reasons show it, with two they
    // do not. An empty category shows it too, as 0 equals 0.
    _notice->setPresent(update.disabledReasons.size() == cards.size());
    _grid->updateData(cards, update);
    _grid->setVerticalScrollPosition(0);
}

void ClanDonationPicker::confirm(Cartridge* card) {
    _confirmation.disposeAndReset();
    const double most = std::min(CONFIRMATION_WIDTH, fillWidth() - CONFIRMATION_MARGIN);
    const auto content = makeColumn();
    content->addChild(makeNote(fill("clan_donation_request_confirm", card->data().name()), COLOR_WHITE, most));
    const auto buttons = content->addChild(makeRow());
    const double width = (most - CONTROL_GAP) / 2;
    buttons->addChild(makeButton("clan_cancel", width, [this] { _confirmation->close(); }));
    // The id is copied, so the press does not depend on the card still being there.
    buttons->addChild(makeButton(
        "clan_donation_request_short", width, [this, id = card->id()] { dispatch(PICKED, id); },
        styles::SIMPLE_POSITIVE_BUTTON));
    const auto callout = Callout::show(content, *card);
    _confirmation = callout;
    listen(*callout, CLOSE, [this] { _grid->deselectAll(); });
}

}  // namespace brannoc
