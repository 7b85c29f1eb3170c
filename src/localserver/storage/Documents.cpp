#include "localserver/storage/Documents.h"

#include "platform/core/Json.h"

namespace brannoc::localserver {

DocumentStore::DocumentStore(Database& db, std::string kind, Decode decode, Encode encode)
    : _db(db), _kind(std::move(kind)), _decode(decode), _encode(encode) {
    _db.attach(*this);
}

DocumentStore::~DocumentStore() {
    _db.detach(*this);
}

void DocumentStore::erase(const TextPiece& key) {
    Entry& found = entry(key);
    _erased.push_back(std::move(found.document));
    found = {.document = _decode({}), .changed = true};
}

std::vector<std::string> DocumentStore::keys() {
    flush();
    std::vector<std::string> keys;
    for (const Row& row : _db.query("SELECT key FROM documents WHERE kind = ? ORDER BY rowid", _kind))
        keys.push_back(row.text(0));
    return keys;
}

std::vector<int> DocumentStore::ids() {
    return Value(keys()).asInts();
}

DocumentStore::Entry& DocumentStore::entry(const TextPiece& key) {
    const std::string name = concat(key);
    if (const auto found = _entries.find(name); found != _entries.end())
        return found->second;
    const auto row = _db.first("SELECT json FROM documents WHERE kind = ? AND key = ?", _kind, name);
    return _entries[name] = {.document = _decode(row ? parseJson(row->text(0)) : Value()), .exists = row.has_value()};
}

void DocumentStore::flush() {
    // `changed` stays set: whoever holds the reference may go on editing.
    for (const auto& [key, entry] : _entries) {
        if (!entry.changed)
            continue;
        if (entry.exists) {
            _db.run("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET json = excluded.json", _kind, key,
                    toJson(_encode(entry.document.get())));
        } else {
            _db.run("DELETE FROM documents WHERE kind = ? AND key = ?", _kind, key);
        }
    }
}

void DocumentStore::forget() {
    _entries.clear();
    _erased.clear();
}

}  // namespace brannoc::localserver
