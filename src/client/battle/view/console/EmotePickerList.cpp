/*
 * Builds a scrolling grid of the player's emotes and a mute switch, both backed by the local
 * store. A tapped emote unmutes, has its stored count raised, brings the grid into its new order
 * and is then announced as EMOTE_PICKED. Counts are read afresh from the store for each sort, so
 * nothing here caches them.
 */
#include "client/battle/view/console/EmotePickerList.h"

#include <algorithm>

#include "client/lang/TextManager.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerCollection.h"
#include "client/ui/general/Emote.h"
#include "client/util/LocalStore.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ToggleButton.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace brannoc {
namespace {

constexpr double SHADE_ALPHA = 0.3;
constexpr double EMOTE_SCALE = 0.5;
constexpr double GRID_TOP = 20;
constexpr double GRID_BOTTOM = 200;
/// Clear of the fire button.
constexpr double MUTE_BOTTOM = 145;
constexpr TiledRowsLayout GRID_LAYOUT{.columns = 2, .gap = 10, .padding = {20}, .vAlign = VAlign::Center};

// How often each emote was sent, by user id, stays the store's document: a player adds to its own counts alone, and
// every other's stay as they came. An older build kept one player's, under its id beside its counts.
constexpr char OLDER_USER_ID[] = "userID";
constexpr char OLDER_COUNTS[] = "counts";

// Brings the older layout into the current one: user 7 with counts {a: 3} becomes {"7": {a: 3}}.
// The store itself changes only when recordUse() next saves.
Value readUsage() {
    Value usage = LocalStore::readValue(StoreKey::BattleEmoteUsage);
    if (usage.has(OLDER_USER_ID) && usage[OLDER_COUNTS].hasValue())
        return Value::object({{concat(usage[OLDER_USER_ID].asInt()), usage[OLDER_COUNTS]}});
    return usage;
}

std::string playerKey() {
    return concat(loggedInUserID());
}

void recordUse(const std::string& emoteID) {
    Value usage = readUsage();
    Value& counts = usage.edit(playerKey());
    counts.set(emoteID, counts[emoteID].asInt() + 1);
    LocalStore::saveValue(StoreKey::BattleEmoteUsage, std::move(usage));
}

}  // namespace

EmotePickerList::EmotePickerList() : LayoutGroup(AnchorLayout{}), _owned(PlayerCollection::ownedEmotes()) {
    setName("emote_picker");
    setBackgroundSkin(make<Quad>(1, 1, COLOR_BLACK, SHADE_ALPHA));

    _grid = addChild(make<ScrollContainer>(GRID_LAYOUT));
    _grid->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _grid->setScrollBarMode(ScrollBarMode::None);
    _grid->setLayoutData({.top = GRID_TOP, .bottom = GRID_BOTTOM, .horizontalCenter = 0});
    for (const std::string& id : _owned) {
        const auto emote = _grid->addChild(make<Emote>(id));
        emote->setScale(EMOTE_SCALE);
        listen(*emote, TRIGGERED, [this, id] { onEmoteTapped(id); });
    }
    // Comes after the loop, since sorting looks up each emote among the grid's children.
    sortByUse();

    _mute = addChild(make<Check>(TextManager::getString("mute_emotes")));
    _mute->setName("mute_emotes");
    // Restored before the listener is attached, so that loading the choice does not save it again.
    _mute->setSelected(LocalStore::readValue(StoreKey::MuteEmotes).asBool());
    _mute->setLayoutData({.bottom = MUTE_BOTTOM, .horizontalCenter = 0});
    listen(*_mute, CHANGE, [this] { LocalStore::saveValue(StoreKey::MuteEmotes, _mute->isSelected()); });
}

void EmotePickerList::onEmoteTapped(const std::string& id) {
    // Whoever talks must also listen.
    _mute->setSelected(false);
    LocalStore::saveValue(StoreKey::MuteEmotes, false);
    recordUse(id);
    sortByUse();
    dispatch(EMOTE_PICKED, id);
}

// The sort is stable and starts from the order in `_owned`, which breaks ties: a, b, c with counts
// 1, 4, 1 come out as b, a, c.
void EmotePickerList::sortByUse() {
    const Value counts = readUsage()[playerKey()];
    std::vector<std::string> ids = _owned;
    std::stable_sort(ids.begin(), ids.end(),
                     [&counts](const auto& a, const auto& b) { return counts[a].asInt() > counts[b].asInt(); });
    // Filling the places from 0 upwards leaves those already set undisturbed by later moves. Each
    // emote is found by its name, which must equal its id.
    int index = 0;
    for (const std::string& id : ids)
        _grid->setChildIndex(_grid->childByName(id), index++);
}

}  // namespace brannoc
