/*
 * Turns JSON text into a Value and back. For reading, nlohmann's parser sends events to `Reader`,
 * which gathers finished values on stacks and leaves the outermost one in `result`. For writing,
 * `Writer` walks the Value recursively and appends to `out`, with the indent and the key order
 * fixed when it is made. Errors in the text leave `parseJson` as JsonError, and `tryParseJson`
 * turns them into an empty Value.
 */
#include "platform/core/Json.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace brannoc {
namespace {

/// Builds a Value from the parser's events. The members and items of the open containers wait on two stacks, and each
/// container is made at its end, at its size, so that a large object is not searched for each key that it is given.
class Reader final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override {
        // Numbers above the int64 range become doubles: 9223372036854775807 stays an integer,
        // 9223372036854775808 does not.
        return std::in_range<std::int64_t>(number) ? add(number) : add(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        _members.push_back({std::move(name), Value()});
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // Throwing ends the parse here, so `parseJson` need not look at what `sax_parse` returns.
        throw JsonError(error.what());
    }

    Value result;

private:
    /// A container being filled, and where its members or items begin on their stack.
    struct Open {
        bool isObject = false;
        std::size_t from = 0;
    };

    // Gives a finished value its place: the result when no container is open, else the innermost
    // open one. When a container closes, its own members are already off the stack, so the last
    // member is again the one that waits for it.
    bool add(Value value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().isObject) {
            // Its key came just before.
            _members.back().value = std::move(value);
        } else {
            _items.push_back(std::move(value));
        }
        return true;
    }

    bool open(bool isObject) {
        // 128 open containers are allowed; the 129th throws before it is pushed.
        if (_open.size() == MAX_JSON_DEPTH) {
            throw JsonError("The JSON text is nested too deeply");
        }
        _open.push_back({.isObject = isObject, .from = isObject ? _members.size() : _items.size()});
        return true;
    }

    bool close() {
        // Popped before `add` is called, so that the finished container goes into its parent and
        // not into itself.
        const Open open = _open.back();
        _open.pop_back();
        if (open.isObject) {
            return add(Value::object(takeFrom(_members, open.from)));
        }
        Value array = Value::array();
        array.editItems() = takeFrom(_items, open.from);
        return add(std::move(array));
    }

    // Takes the entries from index `from` up and leaves those of the outer containers. In
    // [1,[2,3]] the inner array begins at 1, so 2 and 3 are taken and 1 stays, and then the inner
    // array is pushed after it. From 0, the whole stack is handed over without moving single
    // elements.
    template <class T>
    static std::vector<T> takeFrom(std::vector<T>& stack, std::size_t from) {
        if (from == 0) {
            return std::exchange(stack, {});
        }
        const auto begin = stack.begin() + static_cast<std::ptrdiff_t>(from);
        std::vector<T> taken(std::make_move_iterator(begin), std::make_move_iterator(stack.end()));
        stack.erase(begin, stack.end());
        return taken;
    }

    /// The containers being filled, outermost first.
    std::vector<Open> _open;
    std::vector<Value::Member> _members;
    std::vector<Value> _items;
};

class Writer {
public:
    Writer(int indent, bool sortKeys) : _indent(indent), _sortKeys(sortKeys) {}

    void write(const Value& value, int depth) {
        if (value.isText()) {
            writeText(value.asText());
        } else if (value.isArray()) {
            writeArray(value, depth);
        } else if (value.isObject()) {
            writeObject(value, depth);
        } else {
            // Neither text nor a container, so written without quotes. JSON has no notation for
            // infinity or NaN, hence null.
            out += value.hasValue() && std::isfinite(value.asNumber()) ? value.asText() : "null";
        }
    }

    std::string out;

private:
    void writeArray(const Value& array, int depth) {
        out += '[';
        for (const Value& item : array.items()) {
            // The first item is known by its address and gets no comma before it.
            beginEntry(&item == array.items().data(), depth + 1);
            write(item, depth + 1);
        }
        endContainer(']', array.size(), depth);
    }

    void writeObject(const Value& object, int depth) {
        // Pointers are sorted, so the value keeps its own order and no member is copied.
        std::vector<const Value::Member*> members;
        for (const Value::Member& member : object.members()) {
            members.push_back(&member);
        }
        if (_sortKeys) {
            std::sort(members.begin(), members.end(), [](const auto* a, const auto* b) { return a->key < b->key; });
        }
        out += '{';
        for (const Value::Member* member : members) {
            beginEntry(member == members.front(), depth + 1);
            writeText(member->key);
            out += _indent > 0 ? ": " : ":";
            write(member->value, depth + 1);
        }
        endContainer('}', members.size(), depth);
    }

    // `dump` adds the quotes and the escapes; its `false` leaves letters outside ASCII as they
    // are.
    void writeText(const std::string& text) {
        // Invalid bytes are replaced, or the file could never be read back.
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void beginEntry(bool first, int depth) {
        if (!first) {
            out += ',';
        }
        newLine(depth);
    }

    void endContainer(char bracket, std::size_t entries, int depth) {
        // An empty container stays [] or {} even when indenting.
        if (entries > 0) {
            newLine(depth);
        }
        out += bracket;
    }

    void newLine(int depth) {
        if (_indent > 0) {
            // With an indent of 2, an entry at depth 1 starts after 2 blanks, and one at depth 2
            // after 4.
            out.append(1, '\n').append(static_cast<std::size_t>(depth) * static_cast<std::size_t>(_indent), ' ');
        }
    }

    int _indent;
    bool _sortKeys;
};

}  // namespace

Value parseJson(std::string_view text) {
    Reader reader;
    nlohmann::json::sax_parse(text, &reader);
    return std::move(reader.result);
}

Value tryParseJson(std::string_view text) {
    try {
        return parseJson(text);
    } catch (const JsonError&) {
        return {};
    }
}

std::string toJson(const Value& value, int indent) {
    Writer writer(indent, false);
    writer.write(value, 0);
    return std::move(writer.out);
}

std::string toCanonicalJson(const Value& value) {
    Writer writer(0, true);
    writer.write(value, 0);
    return std::move(writer.out);
}

}  // namespace brannoc
