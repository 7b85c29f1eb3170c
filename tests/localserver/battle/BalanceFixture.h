#pragma once

#include <gtest/gtest.h>

#include "localserver/battle/Duels.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {

/// For tests of whole battles between bots.
class BotBalance : public testing::Test, protected Duels {
protected:
    /// Weighs each weapon or hero that a player can own from one of these arenas against the others, in this many
    /// duels, and fails for one that is of little use or wins nearly always. The bench weighs them over a thousand
    /// duels each; the bounds here are wide enough for the few.
    void expectEachCardFair(battle::CardKind kind, int fromArena, int toArena, int duels = 30) {
        for (const battle::CardDefinition& card : config().cards()) {
            if (card.kind != kind || !card.isCollectible() || card.arena < fromArena || card.arena > toArena)
                continue;
            const Record record =
                play(duels, [&] { return kind == battle::CardKind::Hero ? heroDuel(card.id) : weaponDuel(card.id); });
            EXPECT_GT(record.winShare, 0.12) << card.id << " is of little use";
            EXPECT_LT(record.winShare, 0.88) << card.id << " wins too often";
        }
    }
};

}  // namespace brannoc::localserver
