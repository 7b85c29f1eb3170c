/*
 * Draws a rank centred on a coloured badge, whose texture is picked by the colour's name.
 */
#include "client/ui/menu/screen/leaderboard/LeaderboardRank.h"

#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr int TEXT_SIZE = 26;
/// The rank is written below the badge's top band.
constexpr double TEXT_TOP = 10;

}  // namespace

LeaderboardRank::LeaderboardRank(const std::string& rank, std::string_view color) {
    const auto background = addChild(make<Image>(keshTexture(concat("rank_bg_", color))));
    // The box starts 10 down and is 10 shorter than the badge, so it ends at the badge's bottom
    // edge and the text is centred in what lies below the band. Long ranks shrink to fit its
    // width.
    const auto text = addChild(make<TextBox>(
        Rect(0, TEXT_TOP, background->width(), background->height() - TEXT_TOP), rank.empty() ? "—" : rank,
        TextBoxFormat::title(TEXT_SIZE).centered().singleLine().shrinkTo().digitsAsWritten()));
    text->setVerticalAlign(VAlign::Center);
    text->setShadow();
}

}  // namespace brannoc
