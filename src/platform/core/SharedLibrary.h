#pragma once

// A shared library opened while the game runs instead of when it starts. The loader opens every library that the game
// is linked to, and every one that those need, before the game's first line runs: one needed only later, with many
// libraries of its own, is opened this way when first needed.

#include <string>

/// Declares a member holding the library's function `name`, of the type that its header declares, found by that same
/// name, so that the two cannot part. For a class whose `SharedLibrary _library` is declared before the member.
/// `name` stays bare: in parentheses, decltype would give a reference to the function instead of its type.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define BRANNOC_LIBRARY_FUNCTION(member, name) decltype(&name) member = _library.function<decltype(name)>(#name)

namespace brannoc {

class SharedLibrary {
public:
    /// Opens the library of this file name, as the loader would find it. It stays open until the game ends.
    explicit SharedLibrary(const std::string& fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool isOpen() const { return _handle != nullptr; }
    /// It opened, and had every function asked of it so far.
    bool isComplete() const { return _error.empty(); }
    /// Why it did not open, or the first function asked of it that it lacks.
    const std::string& error() const { return _error; }

    /// The library's function of that name, which must have the type that its header declares. Null if the library
    /// did not open or has no such function; `error` then says why.
    template <typename Function>
    Function* function(const char* name) {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name);

    void* _handle = nullptr;
    std::string _error;
};

}  // namespace brannoc
