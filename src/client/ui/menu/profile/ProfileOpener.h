#pragma once

/// A member of any view whose rows lead to profiles. It shows one at a time.

#include "platform/core/Object.h"

namespace brannoc {

class UserProfilePane;

class ProfileOpener final : private Owner {
public:
    /// By tag, by id, or by both.
    void open(std::string_view playerTag, int userId = 0);
    bool isOpen() const;
    /// For the view's `onDispose`.
    void close();

private:
    Weak<UserProfilePane> _pane;
};

}  // namespace brannoc
