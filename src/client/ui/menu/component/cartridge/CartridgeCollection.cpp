/*
 * Keeps a scrolling grid of cards in step with a list of entries, reusing the cards it already
 * has. `updateData` queues the card data in `_waiting`, and `buildNextCard` takes one at a time,
 * either all at once or one per frame. The first `_builtCount` children are the cards of the
 * current list, and those after them are left from an earlier one until `dropLeftovers` removes
 * them. Lookups and selection go through the built cards, so a card still in the queue is not
 * found.
 */
#include "client/ui/menu/component/cartridge/CartridgeCollection.h"

#include "battle/model/TankSchemeHero.h"
#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "platform/controls/Toast.h"
#include "platform/core/Loop.h"
#include "platform/core/Text.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double CARD_SCALE = 0.8;
constexpr double CARD_GAP = 10;
constexpr double TOP_PADDING_SHARE = 0.1;
constexpr double BOTTOM_PADDING_SHARE = 0.3;
constexpr double MINIMUM_DRAG_DISTANCE_INCHES = 0.02;

constexpr double FADE_IN_SECONDS = 0.15;
constexpr double SCROLL_TO_CARD_SECONDS = 0.3;
constexpr double REFUSAL_SECONDS = 0.5;

/// The family of the empty weapon.
constexpr int NO_FAMILY = -1;

}  // namespace

CartridgeCollection::CartridgeCollection(bool showsEnergy, std::optional<double> topPadding)
    : _showsEnergy(showsEnergy), _topPadding(topPadding) {
    setScrollBarMode(ScrollBarMode::None);
    setMinimumDragDistance(MINIMUM_DRAG_DISTANCE_INCHES);
    listen(*this, ENTER_FRAME, [this] {
        // One card per frame spreads the work: 40 entries take 40 frames. The leftovers go in the
        // frame that places the last card.
        if (isBuilding()) {
            buildNextCard(true);
            dropLeftovers();
        }
    });
}

void CartridgeCollection::onAddedToStage() {
    // The tutorial stops the scrolling for as long as the grid stays.
    setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::Auto);
}

/// A build ends here, keeping the cards made so far and the earlier ones; the next update completes the grid.
void CartridgeCollection::onRemovedFromStage() {
    if (isBuilding()) {
        _waiting.clear();
        // Counting all children as built keeps the earlier cards within reach of lookups and out
        // of `dropLeftovers`.
        _builtCount = numChildren();
    }
}

void CartridgeCollection::resizeViewport(double width, double height, int columns) {
    setSize(width, height);
    // A height of 500 gives 50 above and 150 below. A top padding passed to the constructor
    // replaces the share, even when it is 0.
    const Insets padding{.top = _topPadding.value_or(height * TOP_PADDING_SHARE),
                         .bottom = height * BOTTOM_PADDING_SHARE};
    setLayout(TiledRowsLayout{.columns = columns,
                              .hGap = CARD_GAP,
                              .vGap = 0,
                              .padding = padding,
                              .squareTiles = false,
                              .reversed = isRightToLeft()});
}

void CartridgeCollection::updateData(const std::vector<CollectionEntry>& entries, CollectionUpdate update) {
    if (update.recreate) {
        disposeChildren();
    }
    _disabledReasons = std::move(update.disabledReasons);
    // The existing children stay in place but now all count as leftovers, from which
    // `buildNextCard` claims the ones it can reuse.
    _builtCount = 0;
    _waiting.clear();
    for (const CollectionEntry& entry : entries) {
        if (entry.family != NO_FAMILY && entry.id != battle::NO_HERO_ID &&
            std::ranges::count(update.excluded, entry.id) == 0) {
            _waiting.push_back(CardData::of(entry));
        }
    }
    while (isBuilding() && !update.incremental) {
        buildNextCard(false);
    }
    dropLeftovers();
}

void CartridgeCollection::buildNextCard(bool fadeIn) {
    CardData data = std::move(_waiting.front());
    _waiting.pop_front();
    if (!_showsEnergy) {
        data.energy.reset();
    }
    // Worked out before `data` is moved into a card, after which its fields can no longer be
    // relied on.
    const bool refused = !data.progress || _disabledReasons.contains(data.id);

    // Cards are named by their id, which is how a card from an earlier list is found again.
    Ref<Cartridge> card = static_cast<Cartridge*>(childByName(data.id));
    if (card) {
        card->reset(std::move(data));
        // The card may have been left partly faded or untouchable, so both are restored.
        card->setAlpha(1);
        card->setTouchable(true);
        setChildIndex(card, _builtCount);
    } else {
        card = addChildAt(make<Cartridge>(std::move(data)), _builtCount);
        card->setName(card->id());
        card->setScale(CARD_SCALE);
        listen(*card, CARD_SELECTED, &CartridgeCollection::onCardSelected);
        if (fadeIn) {
            card->setAlpha(0);
            tween(*card, FADE_IN_SECONDS).fadeTo(1).ease(Ease::Out);
        }
    }
    card->setUnavailableVisual(refused);
    // A repeated id finds the card already made and adds no child. With the same id twice in an
    // empty grid the count would reach 2 for one child, so it is capped at 1.
    _builtCount = std::min(_builtCount + 1, numChildren());
}

void CartridgeCollection::dropLeftovers() {
    // Nothing is dropped while cards are waiting, as they may still reuse a leftover. Each
    // disposal brings the next leftover to the same index.
    while (!isBuilding() && numChildren() > _builtCount) {
        childAt(_builtCount)->dispose();
    }
}

void CartridgeCollection::onCardSelected(Cartridge* card) {
    if (const std::string refusal = refusalOf(card->data()); !refusal.empty()) {
        Toast::show(refusal, REFUSAL_SECONDS);
        return;
    }
    // The same card can arrive twice in a row, through `selectSpecific` for one, and must not be
    // deselected by its own selection.
    if (_selected && _selected != card) {
        _selected->deselect();
    }
    _selected = card;
    dispatch(CARD_SELECTED, card);
}

std::string CartridgeCollection::refusalOf(const CardData& card) const {
    using TextManager::getString;
    // A reason given for this card takes precedence over the arena text. An empty result means
    // that the card may be selected.
    if (const auto reason = _disabledReasons.find(card.id); reason != _disabledReasons.end()) {
        return getString(reason->second);
    }
    return card.progress
               ? ""
               : replaceFirst(getString("cartridge_arena"), "###", getString(formatText("arena_{:02}", card.arena)));
}

void CartridgeCollection::deselectAll() {
    for (Cartridge* card : cartridges()) {
        card->deselect();
    }
    _selected = nullptr;
}

void CartridgeCollection::selectSpecific(std::string_view id) {
    // The old selection is cleared before the lookup, so an id that is not in the grid leaves
    // nothing selected and raises no CARD_SELECTED.
    deselectAll();
    if (Cartridge* card = getCartridgeById(id)) {
        // The layout must be current before the bounds are read, or a grid just filled would
        // scroll to a stale place. A card centred at 500 in a view 400 high is scrolled to 300,
        // which puts it in the middle.
        validate();
        stopScrolling();
        scrollToPosition({}, card->bounds().center().y - viewPort().height / 2, SCROLL_TO_CARD_SECONDS);
        // As a tap would, but the card is not marked: a tap on it then selects it again rather than deselecting it.
        card->announceSelection();
    }
}

std::vector<Cartridge*> CartridgeCollection::cartridges() const {
    std::vector<Cartridge*> cards;
    // The count is capped because cards may have left the grid since it was built.
    for (int index = 0; index < std::min(_builtCount, numChildren()); ++index) {
        cards.push_back(static_cast<Cartridge*>(childAt(index)));
    }
    return cards;
}

Cartridge* CartridgeCollection::findFirst(const std::function<bool(const CardData&)>& test) const {
    for (Cartridge* card : cartridges()) {
        if (test(card->data())) {
            return card;
        }
    }
    return nullptr;
}

Cartridge* CartridgeCollection::getCartridgeById(std::string_view id) const {
    return findFirst([id](const CardData& card) { return card.id == id; });
}

Cartridge* CartridgeCollection::getFirstUpgradableCart() const {
    return findFirst(&CardData::upgradable);
}

Cartridge* CartridgeCollection::getFirstUnusedCart() const {
    return findFirst(&CardData::available);
}

bool CartridgeCollection::isCartridgeVisible(const Cartridge& card) {
    validate();
    // Being partly in view is enough. The `contains` test comes before the bounds, which are
    // measured relative to this grid.
    return isOnStage() && contains(&card) && card.boundsIn(*this).intersects(viewPort());
}

}  // namespace brannoc
