// Every answer of the client's routes, and the sign-in's, with each of its fields in every wrong form. FROM=cmd_m and
// BEFORE=cmd_t narrow the routes to the answers whose names fall between.

#include "client/server/HeardAnswers.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace brannoc {
namespace {

using HeardAnswersSoak = HeardAnswers;

TEST_F(HeardAnswersSoak, EveryFieldOfEveryAnswerInEveryForm) {
    const char* const from = std::getenv("FROM");
    const char* const before = std::getenv("BEFORE");
    std::cout << answers().size() << " answers, of which " << unheard().size()
              << " were not heard on the way and are made of the keys that their sources name: "
              << join(unheard(), ", ") << "\n";
    // The name serves as the case label: a failure message gives the route, the path of the field,
    // joined as in items/0/count, and the form, which together are enough to repeat one delivery.
    for (const auto& [name, answer] : answers()) {
        // The range is half open: with FROM=cmd_m and BEFORE=cmd_t, an answer named cmd_m is tried
        // and one named cmd_t is skipped. A variable that is unset leaves its side unbounded. The
        // other tests of the soak read neither.
        if ((from && name < from) || (before && name >= before))
            continue;
        const std::vector<AnswerField> fields = fieldsOf(answer);
        // std::endl flushes, so the route under test is already on the output if a delivery brings
        // the whole process down.
        std::cout << name << ", " << fields.size() << " fields" << std::endl;
        for (const AnswerField& field : fields) {
            for (const WrongForm& form : wrongForms()) {
                if (!form.endsSession) {
                    EXPECT_EQ(deliver(name, answer, field, form), "")
                        << name << ", " << join(field, "/") << " " << form.name;
                }
            }
        }
        // A frame that breaks the wire's rules ends the session, and is tried once.
        if (!fields.empty()) {
            // The session-ending form is taken from the end of wrongForms(), so it has to stay the
            // last entry there. The check for an empty list guards fields.back(), which has no
            // meaning without a field.
            EXPECT_EQ(deliver(name, answer, fields.back(), wrongForms().back()), "")
                << name << ", " << wrongForms().back().name;
        }
        // The next route begins with a client that was started anew, and an account lost on this
        // route is reported under this route's name.
        EXPECT_EQ(restart(), "") << "after " << name;
    }
    std::cout << delivered() << " delivered\n";
}

TEST_F(HeardAnswersSoak, EveryFieldOfTheBattlesAnswersInABattle) {
    ASSERT_FALSE(heardInBattle().empty());
    // Those heard in the battle, and every other answer of a battle.
    StringArray names = heardInBattle();
    // The names heard in the battle come first, and the count keeps a name that is already listed
    // from being tried twice.
    for (const auto& [name, answer] : answers()) {
        if (contains(name, "battle") && std::ranges::count(names, name) == 0)
            names.push_back(name);
    }
    std::cout << join(names, ", ") << "\n";
    for (const std::string& name : names) {
        // at() throws for a name without an answer, so each name heard in the battle must also be
        // a key of answers().
        const TypedObject& answer = answers().at(name);
        const std::vector<AnswerField> fields = fieldsOf(answer);
        std::cout << name << ", " << fields.size() << " fields" << std::endl;
        for (const AnswerField& field : fields) {
            for (const WrongForm& form : wrongForms()) {
                if (form.endsSession)
                    continue;
                // A delivery may have thrown the client out of the battle, so this is asked again
                // before each one; it changes nothing while the battle lasts. The assertion ends
                // the test, since later deliveries would otherwise meet some other screen.
                const std::string battle = enterBattle();
                ASSERT_EQ(battle, "");
                EXPECT_EQ(deliver(name, answer, field, form), "")
                    << name << ", " << join(field, "/") << " " << form.name;
            }
        }
    }
    std::cout << delivered() << " delivered\n";
    EXPECT_EQ(restart(), "");
}

TEST_F(HeardAnswersSoak, EveryFieldOfTheSignInAnswerInEveryForm) {
    const std::vector<AnswerField> fields = fieldsOf(signInAnswer());
    std::cout << fields.size() << " fields" << std::endl;
    for (const AnswerField& field : fields) {
        std::cout << join(field, "/") << std::endl;
        for (const WrongForm& form : wrongForms()) {
            if (!form.endsSession) {
                EXPECT_EQ(signInWith(field, form), "") << join(field, "/") << " " << form.name;
            }
        }
        EXPECT_EQ(restart(), "") << "after " << join(field, "/");
    }
}

}  // namespace
}  // namespace brannoc
