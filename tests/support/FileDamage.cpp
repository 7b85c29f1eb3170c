/*
 * Keeps one table of named ways to spoil a file's bytes and applies an entry of it to a path on
 * disk. A caller picks an entry from the whole list or by name and hands it to `damageFile`, which
 * reads the old bytes, clears the path and writes what the entry's function makes of them. The
 * caller's dice are the one source of chance, so they have to start from the same state to repeat
 * a damage.
 */
#include "support/FileDamage.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"

#include <filesystem>
#include <stdexcept>

namespace brannoc {
namespace {

// 24 << 20 is 25,165,824 bytes of filler, inside JSON that is still well formed.
constexpr std::size_t HUGE_BYTES = 24 << 20;
// 1 << 20 is 1,048,576 opening brackets, none of them closed.
constexpr std::size_t NESTING = 1 << 20;

std::string randomBytes(std::size_t count, Random& dice) {
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(dice.next());
    return bytes;
}

/// Every leaf of another type, and every container of the other kind, keeping the names.
Value retyped(const Value& value, Random& dice) {
    switch (value.kind()) {
        case Value::Kind::Object: {
            // A container that is swapped here loses its whole subtree; otherwise its members are
            // retyped one by one.
            if (dice.chance(0.15))
                return Value::array({1, "x"});
            Value result = Value::object();
            for (const auto& [key, member] : value.members())
                result.set(key, retyped(member, dice));
            return result;
        }
        case Value::Kind::Array: {
            if (dice.chance(0.3))
                return Value::object({{"0", true}});
            Value result = Value::array();
            for (const Value& item : value.items())
                result.push(retyped(item, dice));
            return result;
        }
        case Value::Kind::Text: return dice.chance(0.5) ? Value(-1e300) : Value(Value::object());
        // The byte 0xFF occurs nowhere in valid UTF-8, so this text also tests how strings are
        // decoded.
        case Value::Kind::Number: return dice.chance(0.5) ? Value("\xff{") : Value(Value::array());
        case Value::Kind::Bool: return Value("yes");
        default: return Value(Value::object({{"null", nullptr}}));
    }
}

std::vector<FileDamage> makeDamages() {
    using Dice = Random;
    // A name, the damage, whether another seed gives other bytes, and whether a folder takes the file's place.
    return {
        {"empty", [](const std::string&, Dice&) { return std::string(); }},
        {"cut",
         [](const std::string& original, Dice& dice) {
             // Drops at least one byte: ten bytes keep 0 to 9 of them. An empty file is caught
             // first, as the remainder by zero is undefined.
             return original.substr(0, original.empty() ? 0 : dice.next() % original.size());
         },
         true},
        {"garbled",
         [](const std::string& original, Dice& dice) {
             std::string bytes = original.empty() ? std::string("{}") : original;
             for (int count = dice.integer(1, 8); count > 0; --count)
                 bytes[dice.next() % bytes.size()] = static_cast<char>(dice.next());
             return bytes;
         },
         true},
        {"noise",
         [](const std::string& original, Dice& dice) {
             return randomBytes(std::max<std::size_t>(original.size(), 64), dice);
         },
         true},
        {"huge",
         [](const std::string&, Dice&) { return "{\"huge\":\"" + std::string(HUGE_BYTES, 'a') + "\",\"x\":[1,2]}"; }},
        {"nested", [](const std::string&, Dice&) { return std::string(NESTING, '['); }},
        {"retyped",
         [](const std::string& original, Dice& dice) { return toJson(retyped(tryParseJson(original), dice)); }, true},
        {"other root", [](const std::string&, Dice& dice) { return dice.chance(0.5) ? "[1,{},\"x\"]" : "\"text\""; },
         true},
        {"folder", [](const std::string&, Dice&) { return std::string(); }, false, true},
    };
}

}  // namespace

const std::vector<FileDamage>& fileDamages() {
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid.
    static const std::vector<FileDamage> damages = makeDamages();
    return damages;
}

const FileDamage& fileDamage(const std::string& name) {
    for (const FileDamage& damage : fileDamages())
        if (damage.name == name)
            return damage;
    throw std::invalid_argument("No damage named " + name);
}

std::string damageFile(const std::string& path, const FileDamage& damage, Random& dice) {
    // Read before the path is cleared, as the damage is made from these bytes; a file that cannot
    // be read counts as empty.
    const std::string original = tryReadFile(path).value_or("");
    // Also clears a folder that an earlier damage left here, with its contents.
    std::filesystem::remove_all(path);
    if (damage.makesFolder) {
        // With something inside, so that it cannot simply be removed or renamed over.
        writeFile(joinPath(path, "inside"), "x");
        return {};
    }
    const std::string bytes = damage.apply(original, dice);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    writeFile(path, bytes);
    return bytes;
}

}  // namespace brannoc
