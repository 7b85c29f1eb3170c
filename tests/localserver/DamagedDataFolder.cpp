/*
 * Fills one data folder by running a server on it, then starts further servers on damaged copies
 * and compares the balances they serve with those noted before. The constructor writes `_pristine`
 * and `_balances`. `startWith` only reads them, so one test can call it many times, each call
 * working on a copy of its own. A wrong balance, a refused newcomer or a reported error comes back
 * as text; so does an exception whose message lacks the file's name.
 */
#include "localserver/DamagedDataFolder.h"

#include "localserver/ServerFixture.h"
#include "localserver/player/Players.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"

#include <algorithm>
#include <filesystem>

namespace brannoc::localserver {
namespace {

namespace fs = std::filesystem;

constexpr int PLAYERS = 40;
constexpr char ADDRESS[] = "ann@example.com";

std::string nameOf(int player) {
    return concat("Player", player);
}

}  // namespace

DamagedDataFolder::DamagedDataFolder() : _pristine(joinPath(_folder.path(), "pristine")) {
    // Declared outside the block, so that the check below comes after the server is gone and no
    // server holds the folder when it is copied.
    std::vector<std::string> errors;
    {
        Server server(optionsFor(_pristine, errors), _clock);
        for (int player = 1; player <= PLAYERS; ++player) {
            // Amounts differ by player, 103 gems and 5003 coins for the third, so a mix-up between
            // players shows as a wrong balance.
            server.command(concat("create ", nameOf(player), " secret gems=", 100 + player, " coins=", 5000 + player));
            ScriptedClient client(server);
            client.signIn(nameOf(player));
            _balances[nameOf(player)] = server.feature<Players>().balances(client.user());
            if (player == 1) {
                EXPECT_EQ(refusalOf(client.call(REQ_SUBMIT_EMAIL_ADDRESS, {{KEY_EMAIL, ADDRESS}})), "");
            }
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>());
}

ServerOptions DamagedDataFolder::optionsFor(const std::string& folder, std::vector<std::string>& errors) const {
    return {.dataFolder = folder,
            .packageFolder = defaultPackageFolder(),
            .seed = 1,
            .cheapPasswords = true,
            .onError = [&errors](const std::string& error) { errors.push_back(error); }};
}

std::vector<std::string> DamagedDataFolder::storedFiles() const {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_pristine)) {
        const std::string relative = fs::relative(entry.path(), _pristine).string();
        // Drops names that end in ".lock"; a file called plain "lock" stays in the list.
        if (entry.is_regular_file() && !relative.ends_with(".lock"))
            files.push_back(relative);
    }
    // Directory iteration has no fixed order, and the tests compare the whole list.
    std::ranges::sort(files);
    return files;
}

std::string DamagedDataFolder::startWith(const std::string& file, const FileDamage& damage, std::uint64_t seed) {
    const std::string folder = joinPath(_folder.path(), concat("copy", ++_starts));
    fs::copy(_pristine, folder, fs::copy_options::recursive);
    Random dice(seed);
    damageFile(joinPath(folder, file), damage, dice);

    std::vector<std::string> errors;
    std::string failure;
    try {
        Server server(optionsFor(folder, errors), _clock);
        // A player whose account cannot be read may be refused; what must not happen is a wrong balance.
        for (const auto& [name, stored] : _balances) {
            ScriptedClient client(server);
            client.signIn(name);
            if (client.user() == 0)
                continue;
            // A later mismatch replaces an earlier one, while the checks further down fill only an
            // empty `failure`, so a wrong balance is reported first.
            if (const TypedObject served = server.feature<Players>().balances(client.user()); served != stored)
                failure =
                    concat(name, " is served ", toJson(served.toValue()), " instead of ", toJson(stored.toValue()));
        }
        // A refusal is an acceptable answer here; another exception reaches the outer handler and
        // has to name the file.
        try {
            server.command(concat("mail-code ", ADDRESS));
        } catch (const Refusal&) {
        }
        ScriptedClient newcomer(server);
        if (refusalOf(newcomer.signUp("Newcomer")) != "" && failure.empty())
            failure = "a newcomer cannot sign up";
        if (!errors.empty() && failure.empty())
            failure = "it serves errors: " + errors.front();
    } catch (const std::exception& error) {
        // The lock is the folder's: a folder in its place makes the whole folder unusable.
        if (!contains(error.what(), file == "lock" ? folder : file))
            failure = concat("it stops without naming the file: ", error.what());
    }
    fs::remove_all(folder);
    return failure;
}

}  // namespace brannoc::localserver
