/*
 * Turns typed objects into bytes and back, and cuts a byte stream into frames. Writer and Reader
 * mirror each other, so a change to one layout needs the same change in the other. Reader checks
 * counts, depth and length as it goes and throws Error at the first breach. FrameReader collects
 * bytes through feed(); next() is then called until it returns nothing, and gives each complete
 * frame's body to a Reader of its own.
 */
#include "platform/net/Wire.h"

#include <algorithm>
#include <array>
#include <bit>
#include <type_traits>
#include <utility>

namespace brannoc::wire {
namespace {

// Both directions reverse the bytes of each number unconditionally, which gives big-endian only on
// a little-endian host.
static_assert(std::endian::native == std::endian::little);

using Length = std::uint32_t;

template <typename T>
concept Number = std::is_arithmetic_v<T>;

class Writer {
public:
    template <Number T>
    void write(T number) {
        // Read back to front, the Length 5 goes out as 00 00 00 05.
        const auto raw = std::bit_cast<std::array<char, sizeof(T)>>(number);
        bytes.append(raw.rbegin(), raw.rend());
    }

    // Null has no payload, but std::visit needs an overload for it.
    void write(std::monostate) {}
    void write(const LongText& text) { write(text.text); }

    void write(const std::string& text) {
        write(static_cast<Length>(text.size()));
        bytes += text;
    }

    // Elements of packed arrays go out bare; those of a typed array are TypedValues and bring
    // their own type byte.
    template <typename T>
    void write(const std::vector<T>& elements) {
        write(static_cast<Length>(elements.size()));
        for (const T& element : elements)
            write(element);
    }

    void write(const TypedObject& object) {
        write(static_cast<Length>(object.size()));
        for (const auto& [key, value] : object) {
            write(key);
            write(value);
        }
    }

    // An Int 2 becomes 04 00 00 00 02: the type byte, then the payload.
    void write(const TypedValue& value) {
        write(static_cast<std::uint8_t>(value.type()));
        std::visit([this](const auto& payload) { write(payload); }, value.storage());
    }

    std::string bytes;
};

// Only views the bytes, which must outlive it; the values it returns are copies.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    template <Number T>
    T number() {
        std::array<char, sizeof(T)> raw{};
        const std::string_view taken = take(sizeof(T));
        std::copy(taken.rbegin(), taken.rend(), raw.begin());
        return std::bit_cast<T>(raw);
    }

    TypedObject wholeObject() {
        TypedObject result = object(0);
        if (!_rest.empty())
            throw Error("bytes after the end of the message");
        return result;
    }

private:
    std::string_view take(std::size_t count) {
        if (count > _rest.size())
            throw Error("message cut short");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    std::string text() { return std::string(take(number<Length>())); }

    // A few bytes on the wire become a whole value in memory, so their number has a limit of its own.
    Length valueCount() {
        const auto count = number<Length>();
        // The sum runs over the whole message, nested containers included, so arrays of 150,000
        // and 60,000 values fail together though each would pass alone.
        _values += count;
        if (_values > MAX_FRAME_VALUES)
            throw Error("too many values");
        return count;
    }

    template <Number T>
    std::vector<T> numbers() {
        const auto count = number<Length>();
        // The bytes are claimed before the vector is sized, so the count is first measured against
        // what is left. Packed numbers take no more room in memory than on the wire and are not
        // added to _values.
        Reader packed(take(count * sizeof(T)));
        std::vector<T> result(count);
        for (T& element : result)
            element = packed.number<T>();
        return result;
    }

    StringArray texts() {
        StringArray result;
        for (auto left = valueCount(); left > 0; --left)
            result.push_back(text());
        return result;
    }

    TypedArray array(int depth) {
        TypedArray result;
        for (auto left = valueCount(); left > 0; --left)
            result.push_back(value(depth + 1));
        return result;
    }

    TypedObject object(int depth) {
        auto left = valueCount();
        // Also bounds the cost of put(), which searches all earlier keys: 1024 fields need at most
        // 523,776 comparisons.
        if (left > MAX_OBJECT_FIELDS)
            throw Error("too many fields");
        TypedObject result;
        for (; left > 0; --left) {
            // The key is read in a statement of its own because the order in which function
            // arguments are evaluated is unspecified, and the key comes first on the wire.
            const std::string key = text();
            result.put(key, value(depth + 1));
        }
        return result;
    }

    TypedValue value(int depth) {
        // The body is depth 0 and its fields depth 1; depth 32 still passes. This bounds the
        // recursion through array() and object().
        if (depth > MAX_DEPTH)
            throw Error("nested too deeply");
        // A byte that matches no case falls out of the switch to the throw below.
        switch (static_cast<WireType>(number<std::uint8_t>())) {
            case WireType::Null: return {};
            case WireType::Bool: return number<std::uint8_t>() != 0;
            case WireType::Byte: return number<std::int8_t>();
            case WireType::Short: return number<std::int16_t>();
            case WireType::Int: return number<std::int32_t>();
            case WireType::Long: return number<std::int64_t>();
            case WireType::Float: return number<float>();
            case WireType::Double: return number<double>();
            case WireType::String: return text();
            case WireType::Text: return LongText{text()};
            case WireType::ByteArray: return numbers<std::uint8_t>();
            case WireType::IntArray: return numbers<int>();
            case WireType::FloatArray: return numbers<float>();
            case WireType::DoubleArray: return numbers<double>();
            case WireType::StringArray: return texts();
            case WireType::Array: return array(depth);
            case WireType::Object: return object(depth);
        }
        throw Error("unknown value type");
    }

    std::string_view _rest;
    std::size_t _values = 0;
};

}  // namespace

std::string encodeObject(const TypedObject& object) {
    Writer writer;
    writer.write(object);
    // A member is not moved implicitly on return, so without std::move the bytes would be copied.
    return std::move(writer.bytes);
}

TypedObject decodeObject(std::string_view bytes) {
    return Reader(bytes).wholeObject();
}

std::string encodeFrame(Kind kind, const TypedObject& body) {
    const std::string payload = encodeObject(body);
    // The length counts the kind byte but not itself: a body of 15 bytes gives length 16 and a
    // frame of 20 bytes.
    const std::size_t length = sizeof(kind) + payload.size();
    if (length > MAX_FRAME_BYTES)
        throw Error("message too large");
    Writer writer;
    writer.write(static_cast<Length>(length));
    writer.write(static_cast<std::uint8_t>(kind));
    return writer.bytes + payload;
}

void FrameReader::feed(std::string_view bytes) {
    // Drops what next() has taken and resets the offset in one step, so the buffer is shifted once
    // per feed, not once per message.
    _buffer.erase(0, std::exchange(_consumed, 0));
    _buffer += bytes;
}

std::optional<Message> FrameReader::next() {
    const std::string_view waiting = std::string_view(_buffer).substr(_consumed);
    if (waiting.size() < sizeof(Length))
        return std::nullopt;
    const auto length = Reader(waiting).number<Length>();
    // Checked before the body has arrived, so an oversized frame fails at once instead of being
    // buffered.
    if (length > MAX_FRAME_BYTES)
        throw Error("message too large");
    if (waiting.size() - sizeof(Length) < length)
        return std::nullopt;

    _consumed += sizeof(Length) + length;
    // The view ends with this frame, so a wrong count inside it cannot reach into the next one.
    Reader reader(waiting.substr(sizeof(Length), length));
    const auto kind = static_cast<Kind>(reader.number<std::uint8_t>());
    // Goodbye must stay the last enumerator, or kinds added after it would be refused.
    if (kind > Kind::Goodbye)
        throw Error("unknown message kind");
    return Message{kind, reader.wholeObject()};
}

}  // namespace brannoc::wire
