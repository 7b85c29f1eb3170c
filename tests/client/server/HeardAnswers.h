#pragma once

// The answers and pushes that the real client heard from the real server on a player's way through the lobby and a
// battle, delivered to it again with one field at a time dropped, mistyped or made extreme.

#include "drive/Journey.h"
#include "platform/net/TypedObject.h"
#include "support/WrongForms.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace brannoc {

/// A field of an answer: its key, or the keys and list positions that lead to it, such as {"items", "0", "count"}.
using AnswerField = std::vector<std::string>;

class HeardAnswers : public ::testing::Test {
protected:
    /// Plays the way through, hearing every answer, and ends in the lobby.
    HeardAnswers();

    /// The client's routes, each with the answer of that name that had the most fields, or with one made of the keys
    /// that its source names where none came on the way.
    const std::map<std::string, TypedObject>& answers() const { return _answers; }
    /// The routes that no answer on the way took.
    const StringArray& unheard() const { return _unheard; }
    /// Those that came while the battle was on screen.
    const StringArray& heardInBattle() const { return _heardInBattle; }

    /// The fields of the answer, and those of the objects in it, and in the first item of its lists, down to the
    /// third level.
    static std::vector<AnswerField> fieldsOf(const TypedObject& answer);

    /// Delivers the answer with the field in that form, and lets the client handle it. Gives what went wrong, or ""
    /// when the client lives on with the account that it stored. An answer whose route throws ends there: that is
    /// let pass, and counted. An error once the answer has been handled is not.
    std::string deliver(const std::string& name, const TypedObject& answer, const AnswerField& field,
                        const WrongForm& form);
    /// Brings the client into a battle against bots that neither move nor shoot, unless it is in one. Gives what went
    /// wrong, or "".
    std::string enterBattle();
    /// Starts the client again on its device. Gives what went wrong, or "" when it came to the lobby, or back into its
    /// battle, with the same account.
    std::string restart();

    int thrown() const { return _thrown; }
    int delivered() const { return _delivered; }

private:
    std::string lostAccount();
    /// Ticks the client and the server, and gives what went wrong, but for a thrown route or a missing picture where
    /// routes may throw.
    std::string advance(double milliseconds, bool routesMayThrow);

    drive::Journey _journey;
    std::map<std::string, TypedObject> _answers;
    StringArray _unheard;
    StringArray _heardInBattle;
    int _userId = 0;
    std::string _passwordMd5;
    int _thrown = 0;
    int _delivered = 0;
};

}  // namespace brannoc
