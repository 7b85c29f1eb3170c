/*
 * Stores one record per user and routes a client's step through update and apply to describe,
 * which builds the answer from that record.
 */
#pragma once

// Remembers when a player was invited to review the game, and what they said.

#include "localserver/Feature.h"
#include "protocol/Review.h"

namespace brannoc::localserver {

class ReviewPrompts final : public Feature {
public:
    explicit ReviewPrompts(Server& server);

private:
    struct Review {
        int revision = 1;
        WireWord<ReviewChoice> choice = ReviewChoice::Unasked;
        std::string promptId;
        int promptCount = 0;
        int lastBattleCount = 0;
        // 0 lets the first prompt through at once; recordPrompt then moves it 7 or 30 days ahead.
        Millis nextPromptAtMs = 0;
        STORED_FIELDS(revision, choice, promptId, promptCount, lastBattleCount, nextPromptAtMs)
    };

    TypedObject update(const Request& request);
    void apply(UserId user, const ReviewRequest& step);
    void recordPrompt(UserId user, const std::string& promptId);
    ReviewDocument describe(UserId user);

    Documents<Review> _reviews{db(), "review"};
};

}  // namespace brannoc::localserver
