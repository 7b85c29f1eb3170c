#include "client/server/HeardAnswers.h"

#include "platform/core/Text.h"

namespace brannoc {
namespace {

// Each field of every answer and of the sign-in once, the forms taking turns; the soak tries every pair.
TEST_F(HeardAnswers, NeitherCrashTheClientNorLoseItsAccount) {
    ASSERT_GE(answers().size() - unheard().size(), 30U) << "the way through hears too little";
    std::size_t turn = 0;
    for (const auto& [name, answer] : answers()) {
        for (const AnswerField& field : fieldsOf(answer)) {
            const WrongForm& form = wrongForms()[turn++ % wrongForms().size()];
            EXPECT_EQ(deliver(name, answer, field, form), "") << name << ", " << join(field, "/") << " " << form.name;
        }
    }
    for (const AnswerField& field : fieldsOf(signInAnswer())) {
        const WrongForm& form = wrongForms()[turn++ % wrongForms().size()];
        if (!form.endsSession) {
            EXPECT_EQ(signInWith(field, form), "") << "sign-in, " << join(field, "/") << " " << form.name;
        }
    }
    EXPECT_EQ(restart(), "");
}

}  // namespace
}  // namespace brannoc
