#pragma once

// The answers and pushes that the real client heard from the real server on a player's way through the lobby and a
// battle, delivered to it again with one field at a time dropped, mistyped or made extreme.

#include "drive/Journey.h"
#include "platform/net/TypedObject.h"
#include "support/WrongForms.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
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
    /// What the server answers a sign-in with.
    const TypedObject& signInAnswer() const { return _signInAnswer; }

    /// The fields of the answer, and those of the objects in it, and in the first item of its lists, down to the
    /// third level.
    static std::vector<AnswerField> fieldsOf(const TypedObject& answer);

    /// Delivers the answer with the field in that form, and lets the client handle it. Gives what went wrong, or ""
    /// when the client lives on, without an error or a missing picture, text or sound, with the account that it stored
    /// and a way out of the screen that it shows.
    std::string deliver(const std::string& name, const TypedObject& answer, const AnswerField& field,
                        const WrongForm& form);
    /// Starts the client again, and signs it in with the field of the sign-in answer in that form. Gives what went
    /// wrong, or "" when the client lives on as `deliver` asks.
    std::string signInWith(const AnswerField& field, const WrongForm& form);
    /// Brings the client into a battle against bots that neither move nor shoot, unless it is in one. Gives what went
    /// wrong, or "".
    std::string enterBattle();
    /// Starts the client again on its device. Gives what went wrong, or "" when it came to the lobby, or back into its
    /// battle, with the same account.
    std::string restart();

    int delivered() const { return _delivered; }

private:
    /// "" when the client runs on with the account that it stored and a way out of the screen that it shows.
    std::string livesOn();
    std::string lostAccount();
    /// Ticks the client and the server, and gives what went wrong.
    std::string advance(double milliseconds);

    drive::Journey _journey;
    std::map<std::string, TypedObject> _answers;
    StringArray _unheard;
    StringArray _heardInBattle;
    TypedObject _signInAnswer;
    std::optional<std::pair<AnswerField, WrongForm>> _signInForm;
    int _userId = 0;
    std::string _passwordMd5;
    int _delivered = 0;
};

}  // namespace brannoc
