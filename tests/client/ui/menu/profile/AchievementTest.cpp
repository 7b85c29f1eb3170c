#include "client/ui/menu/profile/Achievement.h"

#include "client/lang/TextManager.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/core/Value.h"
#include "protocol/Keys.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class AchievementTest : public testing::Test, public ThemedStage {
protected:
    static Value veteran(int years) {
        return Value::object(
            {{KEY_ACHIEVEMENT_HONORS,
              Value::array({Value::object(
                  {{KEY_ACHIEVEMENT_ID, "service_anniversary"}, {KEY_YEARS_COMPLETED, years}, {KEY_TIER, 1}})})}});
    }
    static std::string yearsLine(int years) {
        const std::vector<Achievement> badges = readAchievements(veteran(years));
        return badges.size() == 1 && badges[0].lines.size() == 2 ? badges[0].lines[1] : "";
    }
};

TEST_F(AchievementTest, AVeteranOfOneYearIsNotCountedInYears) {
    speak("en");
    EXPECT_EQ(yearsLine(1), "1 year");
    EXPECT_EQ(yearsLine(3), "3 years");
    speak("de");
    EXPECT_EQ(yearsLine(1), "1 Jahr");
    EXPECT_EQ(yearsLine(2), "2 Jahre");
}

}  // namespace
}  // namespace brannoc
