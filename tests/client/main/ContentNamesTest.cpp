/*
 * Scans the game's C++ sources for calls that pass a quoted name, and checks that the packaged
 * texts, pictures and sounds hold each name found. askedFor does the reading, and its matches are
 * looked up in the English dictionary, in two asset stores or among the audio files. The other
 * tests need no scan: they compare the language files with each other, and build names from data
 * files and protocol tables. Failures carry the name, and for scanned calls also the place in the
 * source.
 */
#include <gtest/gtest.h>

#include "battle/config/Rarity.h"
#include "client/lang/Language.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "protocol/ClanRecords.h"
#include "protocol/Leagues.h"
#include "support/TestRuntime.h"

#include <filesystem>

namespace brannoc {
namespace {

/// A name that the game's source asks for by a quoted literal, and where it does.
struct Asked {
    std::string name;
    // The path is relative to the scanned folder, followed by a colon and the line number counted
    // from 1.
    std::string where;
    std::string rest;  // the further arguments
};

// Which calls askedFor accepts. The defaults take free calls with a single argument, anywhere
// under the client folder.
struct Scan {
    // Accepts a comma after the name as well as a closing parenthesis; without it, a call that
    // passes anything after the name is skipped.
    bool moreArguments = false;
    /// Otherwise a call that a dot or an arrow precedes belongs to another type (`params.getString("key")`).
    bool memberCalls = false;
    // Relative to GAME_SOURCE_DIR, and searched with all its subfolders.
    std::string_view folder = "client";
};

/// Every `call("name")` in a folder of the game's sources, for calls whose first argument is a quoted name.
std::vector<Asked> askedFor(std::string_view call, Scan scan = {}) {
    std::vector<Asked> asked;
    const std::filesystem::path root = std::filesystem::path(GAME_SOURCE_DIR) / scan.folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const std::string source = readFile(entry.path().string());
        // The parenthesis and quote are part of the pattern, so a search for getString does not
        // stop at getStringOr, and a call whose first argument is a variable is not matched.
        const std::string opening = concat(call, "(\"");
        for (std::size_t at = source.find(opening); at != std::string::npos; at = source.find(opening, at + 1)) {
            // A letter, digit or underscore before the match means that it is the tail of a longer
            // name: the search for t also hits the end of text("key"), where the x before it rules
            // it out.
            const char before = at == 0 ? ' ' : source[at - 1];
            if ((!scan.memberCalls && (before == '.' || before == '>')) ||
                std::isalnum(static_cast<unsigned char>(before)) || before == '_')
                continue;
            const std::size_t start = at + opening.size();
            const std::size_t end = source.find('"', start);
            // A name that is only the start of an expression, as in getString("key_" + id), has
            // neither a parenthesis nor an accepted comma after its quote and is skipped, since
            // the full key is known only at run time.
            const char after = end + 1 < source.size() ? source[end + 1] : ' ';
            if (end == std::string::npos || !(after == ')' || (scan.moreArguments && after == ',')))
                continue;
            const auto line = std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
            // For a call with more arguments, the rest starts after the quote and the comma and
            // ends before the first closing parenthesis: playVariantOf("hit", 3) gives the name
            // hit and the rest 3.
            const std::size_t close = source.find(')', end);
            asked.push_back({source.substr(start, end - start),
                             concat(std::filesystem::relative(entry.path(), root).string(), ":", line),
                             trim(source.substr(end + 2, close - end - 2))});
        }
    }
    return asked;
}

/// Views fall back quietly on a missing picture, and a missing text shows its key, so only a journey that happens to
/// pass by would notice. These are the names that can be known without playing.
class ContentNamesTest : public testing::Test, protected TestRuntime {
protected:
    // The two stores stay apart so that a picture in the core assets cannot satisfy a lookup meant
    // for the lobby, or the other way round.
    ContentNamesTest() {
        lobby.loadNow("asset/crucial");
        lobby.loadNow("asset/kesh");
        core.loadNow("asset/core");
    }

    Value packaged(std::string_view path) { return parseJson(readFile(runtime().packagePath(path))); }
    bool hasSound(std::string_view name) {
        return fileExists(runtime().packagePath(concat("asset/audio/", name, ".mp3")));
    }

    AssetStore lobby;
    AssetStore core;
    // Read while the members are initialised, which works because the TestRuntime base that
    // packaged relies on is constructed before them.
    const Value english = packaged("locale/en.json");
};

TEST_F(ContentNamesTest, EveryQuotedTextPictureAndSoundIsPackaged) {
    const std::vector<Asked> texts = askedFor("getString");
    // The minimum counts here and below keep the test from passing emptily when a renamed function
    // or a moved folder leaves the scan with few matches or none.
    ASSERT_GT(texts.size(), 100u);
    for (const Asked& text : texts)
        EXPECT_TRUE(english.has(text.name)) << text.name << " at " << text.where;
    // A counted text read whole would show all its forms at once.
    std::vector<Asked> whole = texts;
    // Calls to t join only the check for plural forms. Whether their keys exist is checked folder
    // by folder below, because some folders add a prefix first.
    std::ranges::copy(askedFor("t"), std::back_inserter(whole));
    for (const char* language : {"en", "ru", "ar"}) {
        const Value dictionary = packaged(concat("locale/", language, ".json"));
        for (const Asked& text : whole) {
            EXPECT_EQ(dictionary[text.name].textOr("").find('~'), std::string::npos)
                << text.name << " at " << text.where << " has forms in " << language << "; it wants getPlural";
        }
    }
    for (const Asked& fallback : askedFor("getStringOr", {.moreArguments = true}))
        EXPECT_TRUE(english.has(fallback.name)) << fallback.name << " at " << fallback.where;
    // These three calls take a count after the name, so they are the ones allowed to name a text
    // with several forms.
    std::vector<Asked> counted = askedFor("getPlural", {.moreArguments = true});
    std::ranges::copy(askedFor("formatCount", {.moreArguments = true}), std::back_inserter(counted));
    std::ranges::copy(askedFor("formatWesternCount", {.moreArguments = true}), std::back_inserter(counted));
    ASSERT_GT(counted.size(), 10u);
    for (const Asked& text : counted)
        EXPECT_TRUE(english.has(text.name)) << text.name << " at " << text.where;
    // The features' own text makers: those of the pass, the clans and the map take the whole key, the others put
    // their prefix before it.
    const struct {
        const char* call;
        const char* folder;
        const char* prefix;
    } makers[] = {
        {"t", "client/ui/menu/screen/pass", ""},
        {"t", "client/ui/menu/reward", ""},
        {"t", "client/ui/menu/inventory", "inventory_"},
        {"text", "client/ui/menu/screen/challenge", "challenge_"},
        {"fill", "client/ui/menu", ""},
        {"filled", "client/ui/menu/screen/map", ""},
    };
    // Each maker must be found at least once in its folder. The prefix is joined before the
    // lookup, so t("empty") under the inventory folder would need the key inventory_empty.
    for (const auto& [call, folder, prefix] : makers) {
        const std::vector<Asked> made = askedFor(call, {.moreArguments = true, .folder = folder});
        EXPECT_FALSE(made.empty()) << folder;
        for (const Asked& text : made)
            EXPECT_TRUE(english.has(concat(prefix, text.name))) << prefix << text.name << " at " << text.where;
    }

    const std::vector<Asked> lobbyPictures = askedFor("keshTexture");
    ASSERT_GT(lobbyPictures.size(), 50u);
    for (const Asked& picture : lobbyPictures)
        EXPECT_TRUE(lobby.hasTexture(picture.name)) << picture.name << " at " << picture.where;
    for (const Asked& picture : askedFor("coreTexture"))
        EXPECT_TRUE(core.hasTexture(picture.name)) << picture.name << " at " << picture.where;

    std::vector<Asked> sounds = askedFor("playSound", {.moreArguments = true});
    ASSERT_GT(sounds.size(), 50u);
    // Battle code also plays sounds through an object, so member calls count there, while the
    // client scan above takes free calls only.
    std::ranges::copy(askedFor("playSound", {.moreArguments = true, .memberCalls = true, .folder = "battle"}),
                      std::back_inserter(sounds));
    for (const Asked& sound : sounds)
        EXPECT_TRUE(hasSound(sound.name)) << sound.name << " at " << sound.where;

    // The battle plays one of several takes of a sound, named by its number from 1.
    const std::vector<Asked> takes =
        askedFor("playVariantOf", {.moreArguments = true, .memberCalls = true, .folder = "battle"});
    ASSERT_GT(takes.size(), 5u);
    for (const Asked& stem : takes) {
        // The number of takes is read from the start of the further arguments. A stem hit with 3
        // takes needs hit1, hit2 and hit3; a call without a leading number there makes stoi throw
        // and fails the test.
        const int count = std::stoi(stem.rest);
        for (int take = 1; take <= count; ++take)
            EXPECT_TRUE(hasSound(concat(stem.name, take))) << stem.name << take << " at " << stem.where;
    }
}

// Equal sizes reveal a text added to one language and forgotten in another. Each language also
// needs its own name among the English texts.
TEST_F(ContentNamesTest, EveryLanguageReadsAsItself) {
    for (const Language& language : SUPPORTED_LANGUAGES) {
        const Value dictionary = packaged(concat("locale/", language.id, ".json"));
        EXPECT_TRUE(dictionary.isObject()) << language.id;
        EXPECT_EQ(dictionary.size(), english.size()) << language.id;
        EXPECT_TRUE(english.has(concat("lang_", language.id))) << language.id;
        // Persian writes its own digits; Arabic writes ASCII ones, as its numbers on every screen do.
        if (language.id == Language::FARSI)
            continue;
        for (const Value::Member& text : dictionary.members()) {
            const std::string written = text.value.textOr("");
            // A text passes when converting its digits changes nothing, so a single digit of
            // another script is enough to fail it.
            EXPECT_EQ(toAsciiDigits(written), written) << text.key << " in " << language.id;
        }
    }
}

// These names are joined from a prefix and an identifier at run time, so the scan for quoted names
// cannot see them. Looping over the data files and tables means that a new mode, chest or league
// is checked without a change here.
TEST_F(ContentNamesTest, EveryModeChestLeagueAndEmblemIsNamedAndDrawn) {
    const Value battles = packaged("data/battles.json");
    for (const Value::Member& member : battles["modes"].members()) {
        const std::string& mode = member.key;
        EXPECT_TRUE(english.has(concat("game_mode_", mode))) << mode;
        EXPECT_TRUE(english.has(concat("game_mode_desc_", mode))) << mode;
        EXPECT_TRUE(lobby.hasTexture(concat("game_mode_", mode))) << mode;
    }
    const Value chests = packaged("data/chests.json");
    for (const Value::Member& member : chests["kinds"].members()) {
        const std::string& kind = member.key;
        EXPECT_TRUE(english.has(concat("chest_id_", kind))) << kind;
        // The picture's prefix has no underscore before the kind, unlike the text's.
        EXPECT_TRUE(lobby.hasTexture(concat("catalog_icon_chest", kind))) << kind;
    }
    for (std::string_view league : LEAGUE_NAMES) {
        EXPECT_TRUE(english.has(concat("league_", league))) << league;
        EXPECT_TRUE(lobby.hasTexture(concat("league_icon_", league))) << league;
    }
    for (std::string_view badge : CLAN_BADGE_IDS)
        EXPECT_TRUE(lobby.hasTexture(concat("clan_icon_", badge))) << badge;
    for (std::string_view frame : CLAN_FRAME_IDS)
        EXPECT_TRUE(lobby.hasTexture(concat("clan_frame_", frame))) << frame;
    for (const ClanType type : allWireValues<ClanType>())
        EXPECT_TRUE(english.has(concat("clan_type_", wireName(type)))) << wireName(type);
    for (const ClanRole role : allWireValues<ClanRole>())
        EXPECT_TRUE(english.has(concat("clan_role_", wireName(role)))) << wireName(role);
    // A rarity's bare name is itself a text key; the wild text and the five pictures put a prefix
    // before it.
    for (const battle::Rarity rarity : battle::COLLECTIBLE_RARITIES) {
        const std::string_view name = battle::nameOf(rarity);
        EXPECT_TRUE(english.has(name)) << name;
        EXPECT_TRUE(english.has(concat("wild_", name))) << name;
        for (const char* picture :
             {"weapon_card_up_", "weapon_card_skin_up_", "icon_customize_", "catalog_icon_", "icon_wild_"})
            EXPECT_TRUE(lobby.hasTexture(concat(picture, name))) << picture << name;
    }
}

}  // namespace
}  // namespace brannoc
