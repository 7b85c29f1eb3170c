#include "platform/core/Json.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

/// Builds a Value from the parser's events.
class Reader final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override {
        return std::in_range<std::int64_t>(number) ? add(number) : add(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        _open.back().key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        throw JsonError(error.what());
    }

    Value result;

private:
    bool add(Value value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (auto& [key, container] = _open.back(); container.isArray()) {
            container.push(std::move(value));
        } else {
            container.set(key, std::move(value));
        }
        return true;
    }

    bool open(Value container) {
        if (_open.size() == MAX_JSON_DEPTH) {
            throw JsonError("The JSON text is nested too deeply");
        }
        _open.push_back({"", std::move(container)});
        return true;
    }

    bool close() {
        Value container = std::move(_open.back().value);
        _open.pop_back();
        return add(std::move(container));
    }

    /// The containers being filled, each with the key that its next value gets.
    std::vector<Value::Member> _open;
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
            out += value.hasValue() && std::isfinite(value.asNumber()) ? value.asText() : "null";
        }
    }

    std::string out;

private:
    void writeArray(const Value& array, int depth) {
        out += '[';
        for (const Value& item : array.items()) {
            beginEntry(&item == array.items().data(), depth + 1);
            write(item, depth + 1);
        }
        endContainer(']', array.size(), depth);
    }

    void writeObject(const Value& object, int depth) {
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
        if (entries > 0) {
            newLine(depth);
        }
        out += bracket;
    }

    void newLine(int depth) {
        if (_indent > 0) {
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
