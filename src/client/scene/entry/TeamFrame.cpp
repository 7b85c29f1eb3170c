/*
 * Seats one team's participants from left to right and passes team-wide effects on to their cards.
 * addTankVision fills _seats, which the other methods walk or search, so they reach just the cards
 * added before the call. A battle emote becomes a short-lived child of the frame itself, placed
 * from the card of the player with the given ID.
 */
#include "client/scene/entry/TeamFrame.h"

#include "client/battle/view/result/Participant.h"
#include "client/battle/view/result/ParticipantCard.h"
#include "client/manager/AudioManager.h"
#include "client/ui/general/Emote.h"
#include "client/util/LocalStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double FIRST_CARD_X = 300;
constexpr double CARD_SPACING = 540;

constexpr double EMOTE_START_Y = -250;
constexpr double EMOTE_RISE = 80;
constexpr Point EMOTE_START_SCALE{0.75, 1.1};
constexpr double EMOTE_SCALE = 1.5;
constexpr double EMOTE_IN_SECONDS = 0.25;
constexpr double EMOTE_HOLD_SECONDS = 1.2;
constexpr double EMOTE_OUT_SECONDS = 0.15;

}  // namespace

void TeamFrame::addTankVision(const Participant& participant) {
    const auto card = addChild(make<ParticipantCard>(participant));
    // The size is read before the new seat is pushed, so the first three cards stand at 300, 840
    // and 1380.
    card->setX(FIRST_CARD_X + CARD_SPACING * _seats.size());
    _seats.push_back({participant.player.playerID, card});
}

std::vector<double> TeamFrame::cardPositions() const {
    std::vector<double> positions;
    for (const Seat& seat : _seats)
        positions.push_back(seat.card->x());
    return positions;
}

void TeamFrame::flipBodies() {
    for (const Seat& seat : _seats)
        seat.card->flipBody();
}

void TeamFrame::checkMvp() {
    for (const Seat& seat : _seats)
        seat.card->showMvpBadge();
}

void TeamFrame::startWinnerGlow(Color color) {
    for (const Seat& seat : _seats)
        seat.card->startWinnerGlow(color);
}

void TeamFrame::forceSetMyName(const std::string& name) {
    const auto mine = std::ranges::find_if(_seats, [](const Seat& seat) { return seat.card->isMe(); });
    // A frame without the player's own card is left as it is.
    if (mine != _seats.end())
        mine->card->setPlayerName(name);
}

bool TeamFrame::showBattleEmote(int playerID, const std::string& emoteID) {
    const auto seat = std::ranges::find(_seats, playerID, &Seat::playerID);
    if (seat == _seats.end() || !seat->card->vision())
        return false;
    // A muted emote still counts as handled: the player has a tank here, so the answer is true
    // although nothing is shown or played.
    if (LocalStore::readValue(StoreKey::MuteEmotes).asBool())
        return true;

    Emote::playSound(emoteID, Runtime::current().random().integer(1, Emote::SOUNDS));
    const auto emote = addChild(make<Emote>(emoteID));
    emote->setTouchable(false);
    emote->alignPivot();
    // Card and emote share this frame as parent, so the card's position can be used directly. With
    // a card at y 400, the emote starts at 150 and rises to 70.
    emote->setPosition(seat->card->position() + Point(0, EMOTE_START_Y));
    emote->setAlpha(0);
    emote->setScale(EMOTE_START_SCALE.x, EMOTE_START_SCALE.y);
    const Tween pop =
        tween(*emote, EMOTE_IN_SECONDS).fadeTo(1).scaleTo(EMOTE_SCALE).yTo(emote->y() - EMOTE_RISE).ease(Ease::OutBack);
    // The emote holds for 1.2 seconds, fades in 0.15 and then disposes itself. No member refers to
    // it, so this step is what ends its life.
    pop.then(EMOTE_OUT_SECONDS).delay(EMOTE_HOLD_SECONDS).fadeTo(0).ease(Ease::InBack).thenDispose();
    return true;
}

}  // namespace brannoc
