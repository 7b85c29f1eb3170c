/*
 * Turns a PlayerChange into one line of text, so that a test can compare a whole notification, or
 * a list of them, with plain strings. The function is inline because a header may be included by
 * several sources.
 */
#pragma once

#include "client/server/model/UserData.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace brannoc {

/// The parts that a change names, in their order, each after a space.
inline std::string changedParts(const PlayerChange& change) {
    // Each name brings its own leading space, so a change of Account and Name gives " account
    // name", and one that has none of the parts below gives an empty string.
    std::string parts;
    // The order of the rows is the order of the output, and tests compare the exact text, so
    // moving a row breaks them. A part without a row stays out of the text.
    for (const auto& [part, name] :
         std::initializer_list<std::pair<PlayerPart, const char*>>{{PlayerPart::Account, "account"},
                                                                   {PlayerPart::Name, "name"},
                                                                   {PlayerPart::NameChanges, "name-changes"},
                                                                   {PlayerPart::Balances, "balances"},
                                                                   {PlayerPart::Medals, "medals"},
                                                                   {PlayerPart::MedalPath, "medal-path"},
                                                                   {PlayerPart::BattleEntry, "battle-entry"},
                                                                   {PlayerPart::Cards, "cards"},
                                                                   {PlayerPart::Decks, "decks"},
                                                                   {PlayerPart::Emotes, "emotes"},
                                                                   {PlayerPart::Advertising, "ads"},
                                                                   {PlayerPart::Language, "language"},
                                                                   {PlayerPart::Vibration, "vibration"},
                                                                   {PlayerPart::SupportLink, "support"},
                                                                   {PlayerPart::ServerClock, "clock"}}) {
        if (change.has(part))
            parts.append(" ").append(name);
    }
    return parts;
}

}  // namespace brannoc
