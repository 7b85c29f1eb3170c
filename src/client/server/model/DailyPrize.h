#pragma once

// One prize of the daily login: in its calendar, or as a claim has just granted it.

#include <string>
#include <vector>

namespace brannoc {

class Value;

struct DailyPrize {
    struct Card {
        std::string id;
        int quantity = 0;
    };

    /// Anything but an object reads as a prize of no type, which nothing shows.
    static DailyPrize read(const Value& prize);
    /// Each of a list's elements, and nothing for anything but a list.
    static std::vector<DailyPrize> readList(const Value& prizes);

    /// As the server words it: "coin", "gem", "boost", "skin", "chest", "cartridge", or one that this client does not
    /// know.
    std::string type;
    int amount = 0;
    /// The boost.
    std::string itemId;
    /// The card of a skin.
    std::string cartridge;
    std::string skin;
    int chestId = 0;
    /// Those of a card prize.
    std::vector<Card> cards;
};

}  // namespace brannoc
