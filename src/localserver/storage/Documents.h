#pragma once

// Structs kept in the database under a key: a user's id, any other number, or a text.
//
//     Documents<Streak> _streaks{db(), "streak"};
//     _streaks.edit(user).days += 1;
//
// Within a transaction there is one object for each key, however often it is asked for. Edits are saved at the commit
// and vanish with a refusal. References end with the transaction: keep keys, not references, in members and timers.

#include <memory>

#include "localserver/storage/Database.h"
#include "localserver/storage/Stored.h"

namespace brannoc::localserver {

/// The part of `Documents` that does not depend on the struct.
class DocumentStore : private WriteCache {
public:
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    bool has(const TextPiece& key) { return entry(key).exists; }
    void erase(const TextPiece& key);
    /// In the order in which they were first saved.
    std::vector<std::string> keys();
    std::vector<int> ids();

protected:
    struct Entry {
        std::shared_ptr<void> document;
        bool exists = false;
        bool changed = false;
    };
    using Decode = std::shared_ptr<void> (*)(const Value&);
    using Encode = Value (*)(const void*);

    DocumentStore(Database& db, std::string kind, Decode decode, Encode encode);
    ~DocumentStore();

    Entry& entry(const TextPiece& key);

private:
    void flush() override;
    void forget() override;

    Database& _db;
    std::string _kind;
    Decode _decode;
    Encode _encode;
    std::map<std::string, Entry> _entries;
    std::vector<std::shared_ptr<void>> _erased;  // still readable through references taken earlier
};

template <typename T>
class Documents final : public DocumentStore {
public:
    /// `kind` is this collection's name in the database.
    Documents(Database& db, std::string kind) : DocumentStore(db, std::move(kind), &decode, &encode) {}

    /// A default `T` when there is none.
    const T& get(const TextPiece& key) { return *static_cast<T*>(entry(key).document.get()); }
    const T* find(const TextPiece& key) { return has(key) ? &get(key) : nullptr; }

    /// Creates it when there is none.
    T& edit(const TextPiece& key) {
        Entry& found = entry(key);
        found.exists = found.changed = true;
        return *static_cast<T*>(found.document.get());
    }

private:
    static std::shared_ptr<void> decode(const Value& json) { return std::make_shared<T>(fromValue<T>(json)); }
    static Value encode(const void* document) { return toValue(*static_cast<const T*>(document)); }
};

}  // namespace brannoc::localserver
