/*
 * Assembles a leaderboard row as a button, so the whole row can be tapped. The constructor places
 * the rank badge, name, score and rank movement in columns, each converted by columnLeft for the
 * reading direction. The parts let touches pass so that the button receives them.
 */
#include "client/ui/menu/screen/challenge/ChallengeLeaderboardEntry.h"

#include "client/stage/Assets.h"
#include "client/ui/menu/screen/challenge/ChallengeTexts.h"
#include "client/ui/menu/screen/leaderboard/LeaderboardRank.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"
#include "protocol/Challenge.h"

namespace brannoc {
namespace {

struct Column {
    double start;
    double width;
};

constexpr Rect BACKGROUND_GRID{30, 30, 200, 1};
constexpr Column RANK{14, 92};
constexpr double RANK_HEIGHT = 44;
constexpr int TROPHIES = 3;
constexpr double TEXT_TOP = 6;
constexpr double TEXT_HEIGHT = 40;
constexpr Color OWN_COLOR = 0xFFE26C;
constexpr Color RISE_COLOR = 0x7BEB92;
constexpr Color FALL_COLOR = 0xFF9292;
constexpr double FADE_SECONDS = 0.65;

}  // namespace

ChallengeLeaderboardEntry::ChallengeLeaderboardEntry(const ChallengeStanding& entry, double rowWidth, bool own)
    : Button("", styles::QUIET_BUTTON), _rowWidth(rowWidth) {
    setName(concat(entry.userId));
    setSkin(
        make<Image>(keshTexture(own ? "leaderboard_entry_bg_green" : "leaderboard_entry_bg_blue"), BACKGROUND_GRID));
    setSize(rowWidth, HEIGHT);
    addRank(entry.rank, own);

    const auto addText = [this](Column column, std::string text, const TextBoxFormat& format) {
        const Rect area(columnLeft(column.start, column.width), TEXT_TOP, column.width, TEXT_HEIGHT);
        const auto box = addChild(make<TextBox>(area, std::move(text), format.centered().singleLine().shrinkTo()));
        box->setTouchable(false);
        return box;
    };
    // The name takes the width the fixed columns leave. In a row 1140 wide it spans 120 to 810,
    // the score 820 to 1040 and the movement 1045 to 1125. The digits in a name stay as the player
    // wrote them, unlike those in the score.
    addText({120, std::max(100.0, rowWidth - 450)}, entry.username,
            TextBoxFormat::global(23, own ? OWN_COLOR : COLOR_WHITE).digitsAsWritten());
    const std::string score =
        replaceFirst(replaceFirst(ChallengeTexts::text("score"), "{wins}", entry.wins), "{losses}", entry.losses);
    addText({rowWidth - 320, 220}, StringUtil::getLocalDigits(score), TextBoxFormat::body(19));
    if (entry.rankDelta == 0)
        return;
    const bool rose = entry.rankDelta > 0;
    // A rise needs an explicit plus, while a negative number brings its own minus. The fixed
    // direction keeps the sign in front of the digits in right-to-left languages too.
    const auto movement =
        addText({rowWidth - 95, 80}, StringUtil::getLocalDigits(concat(rose ? "+" : "", entry.rankDelta)),
                TextBoxFormat::body(20, rose ? RISE_COLOR : FALL_COLOR).leftToRight());
    if (own) {
        movement->setAlpha(0.25);
        tween(*movement, FADE_SECONDS).fadeTo(1);
    }
}

void ChallengeLeaderboardEntry::addRank(int rank, bool own) {
    Ref<DisplayObject> badge;
    // Ranks 1 to 3 have trophy textures; all other values, including 0, are written as a number.
    if (rank >= 1 && rank <= TROPHIES) {
        badge = make<Image>(keshTexture(concat("leaderboard_trophy_0", rank)));
    } else {
        badge = make<LeaderboardRank>(concat(rank), own ? "green" : "blue");
    }
    // A badge is only ever reduced: one 88 high is halved to 44, and one 30 high keeps its size.
    badge->setScale(std::min(1.0, RANK_HEIGHT / badge->height()));
    badge->alignPivot();
    // The badge's center goes to the column's center, 14 + 46 = 60 from the reading edge.
    badge->setPosition(columnLeft(RANK.start, RANK.width) + RANK.width / 2, HEIGHT / 2);
    badge->setTouchable(false);
    addChild(badge);
}

// Mirrors the whole column, so its width counts as well: a column at 14 with width 92 in a row of
// 1140 starts at 1140 - 14 - 92 = 1034.
double ChallengeLeaderboardEntry::columnLeft(double start, double width) const {
    return TextBoxFormat().direction == TextDirection::RightToLeft ? _rowWidth - start - width : start;
}

}  // namespace brannoc
