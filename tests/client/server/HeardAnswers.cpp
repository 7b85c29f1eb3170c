#include "client/server/HeardAnswers.h"

#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/HubHooks.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/util/SaveAuth.h"
#include "drive/Screen.h"
#include "drive/Script.h"
#include "localserver/Server.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/net/Wire.h"
#include "protocol/AnswerKeys.h"
#include "support/Journeys.h"
#include "support/ProtocolNames.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <span>

namespace brannoc {
namespace {

namespace fs = std::filesystem;

constexpr double START_MS = 30'000;
/// After its answer, the client must run this long without a single error.
constexpr double SETTLING_MS = 150;
/// Then it must show a button to touch within this long, or after the back key or a tap.
constexpr double WAY_OUT_PATIENCE_MS = 60'000;
constexpr double RECONNECTING_MS = 5'000;
/// From a start to the lobby, or to the start-up's word on a sign-in that failed.
constexpr double SIGNING_IN_MS = 5'000;
constexpr std::size_t DEEPEST_FIELD = 3;

/// A player to whom everything is open, on a device of its own.
constexpr char PLAYER[] = R"(
    player level=8 gems=5000 coins=50000 medals=800 cards=3 tutorial=done
    server clan $me Wolves
    server chest $me 3
    server pass $me xp=900
    server mail all "Gift" "For you" coin=100 chest=2
)";
/// Through the lobby's screens, its chests, battalion, pass and mail; then into a battle and back.
constexpr char LOBBY_SCREENS[] = R"(
    wait scene SCENE_MENU
    wait 3s
    screen dgarage
    wait 2s
    screen dweaponry
    wait 2s
    screen dbattalion
    wait 2s
    screen dleaderboard
    wait 2s
    screen dmap
    wait 2s
    screen battle_pass
    wait 2s
    screen dmedalpath
    wait 2s
    screen dshop
    wait 2s
    screen dbattle
    wait 2s
)";

/// A battle played turn by turn, driving, aiming and firing, to a win; then its chest, unlocked and opened, a card
/// upgraded, the mail's gift claimed, and a look at the challenge, the piggy bank and the battalion's wars and profile.
constexpr char A_WON_BATTLE[] = R"(
    search 1v1
    wait scene SCENE_BATTLE 120s
    await-turn
    drag move_handle 420,635 1s
    tap WeaponKit#2
    await-turn
    aim
    tap fire_btn
    wait state shooting
    server tanks $me enemies health=1
    until state finished
        await-turn
        if can fire
            aim
            tap fire_btn
            if can fire
                tap fire_btn
            end
        end
    end
    include leave-result.steps
    wait 3s
    tap chest_slot0
    tap chest_catalogue_unlock_btn
    tap catalogue_close_btn
    server clock 1d
    screen dgarage
    tap dock_icon_battle
    wait chest_slot0/@chest_action_open
    tap chest_slot0
    wait @tap_continue
    hold 400,300 1s
    wait 500ms
    tap 400,300
    wait no ChestOpenScreen
    tap dock_icon_missile
    tap ~cartridge_progress_arrow
    tap cartridge_option_info_btn
    tap cartridge_catalogue_upgrade_btn
    wait CartridgeUpgradeScreen
    wait 2s
    tap 400,500
    wait 3s
    screen dbattle
    wait 2s
    tap inbox_button
    tap inbox_list/"Gift"
    tap InboxDetailPanel/@claim
    wait @tap_continue
    hold 400,300 1s
    wait 500ms
    tap 400,300
    wait no ChestOpenScreen
    screen dchallenge
    wait 2s
    screen dbattle
    wait 2s
    tap mvp_piggy_bank_button
    wait PiggyBankPopup
    tap 800,40
    wait no PiggyBankPopup
    screen dbattalion
    tap clanView_map_wars
    wait 2s
    tap clanView_overview
    tap member_*
    tap profile_clan_btn
    wait ClanProfilePane/@clan_member_list
    tap ClanProfilePane/catalogue_close_btn
    wait 1s
    screen dbattle
    wait 2s
)";

/// For each answer that a source of the client names, an answer made of the keys that the same source names.
std::map<std::string, TypedObject> answersFromSources() {
    const std::map<std::string, std::string> names = protocolConstants();
    const std::regex word(R"(\b(CMD|KEY)_[A-Z0-9_]+\b)");
    std::map<std::string, TypedObject> answers;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(CLIENT_FOLDER)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
            continue;
        const std::string text = readFile(entry.path().string());
        std::set<std::string> commands;
        TypedObject keys{{KEY_SUCCESS, true}};
        for (std::sregex_iterator match(text.begin(), text.end(), word), end; match != end; ++match) {
            const auto name = names.find(match->str());
            if (name == names.end())
                continue;
            if (match->str().starts_with("CMD_"))
                commands.insert(name->second);
            else if (!keys.has(name->second))
                keys.put(name->second, 1);
        }
        for (const std::string& command : commands)
            answers[command].merge(keys);
    }
    return answers;
}

void collectFields(const TypedValue& value, AnswerField& path, std::vector<AnswerField>& fields) {
    if (path.size() == DEEPEST_FIELD)
        return;
    if (value.isObject()) {
        for (const TypedField& field : value.asObject()) {
            path.push_back(field.key);
            fields.push_back(path);
            collectFields(field.value, path, fields);
            path.pop_back();
        }
    } else if (value.isArray() && !value.asArray().empty()) {
        path.emplace_back("0");
        fields.push_back(path);
        collectFields(value.asArray().front(), path, fields);
        path.pop_back();
    }
}

/// The value with the field at the end of the path in the form; the path leads through objects and lists.
TypedValue withForm(const TypedValue& value, std::span<const std::string> path, const WrongForm& form) {
    if (value.isObject()) {
        TypedObject object = value.asObject();
        if (path.size() > 1)
            object.put(path[0], withForm(object[path[0]], path.subspan(1), form));
        else if (form.value)
            object.put(path[0], *form.value);
        else
            object.remove(path[0]);
        return object;
    }
    TypedArray items = value.asArray();
    const auto at = static_cast<std::size_t>(std::stoi(path[0]));
    if (path.size() > 1)
        items[at] = withForm(items[at], path.subspan(1), form);
    else if (form.value)
        items[at] = *form.value;
    else
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
    return items;
}

}  // namespace

HeardAnswers::HeardAnswers() {
    _journey.run(PLAYER);
    _journey.game().server().hooks().loginAnswerWritten.add([this](const localserver::Session&, TypedObject& answer) {
        _signInAnswer = answer;
        if (_signInForm)
            answer = withForm(answer, _signInForm->first, _signInForm->second).asObject();
    });
    _journey.started();
    {
        Owner watch;
        hook::RESPONSE_ARRIVING.answer(watch, Hub::events(), [this](const hook::Arrival& arrival) {
            const std::string name(arrival.name);
            TypedObject& kept = _answers[name];
            if (arrival.params.size() >= kept.size())
                kept = arrival.params;
            if (Root::instance()->scenes().isShowing(SceneName::Battle) &&
                std::ranges::count(_heardInBattle, name) == 0)
                _heardInBattle.push_back(name);
            return hook::Admission::Admit;
        });
        _journey.run(LOBBY_SCREENS);
        _journey.run(A_WON_BATTLE, BESIDE_COMMON_STEPS);
        _journey.run(DUEL_AND_REPLAYS);
    }
    // From here on the answers are wrong on purpose, and the client may refuse them whole.
    _journey.game().tolerate("refused ");
    _userId = std::stoi(_journey.probe("id"));

    _passwordMd5 = Save::readAuthObject().value_or(AccountRecord()).passwordMd5;

    const StringArray routes = ResponseRouter::instance().responses();
    std::erase_if(_answers, [&](const auto& answer) { return std::ranges::count(routes, answer.first) == 0; });
    const std::map<std::string, TypedObject> fromSources = answersFromSources();
    for (const std::string& route : routes) {
        if (!_answers.contains(route)) {
            _unheard.push_back(route);
            _answers[route] = fromSources.contains(route) ? fromSources.at(route) : TypedObject{{KEY_SUCCESS, true}};
        }
    }
}

std::vector<AnswerField> HeardAnswers::fieldsOf(const TypedObject& answer) {
    std::vector<AnswerField> fields;
    AnswerField path;
    collectFields(answer, path, fields);
    return fields;
}

std::string HeardAnswers::advance(double milliseconds) {
    try {
        _journey.game().advance(milliseconds);
    } catch (const drive::JourneyError& error) {
        return error.what();
    }
    return "";
}

std::string HeardAnswers::livesOn() {
    if (!_journey.game().isRunning())
        return "the game ended";
    if (std::string lost = lostAccount(); !lost.empty())
        return lost;
    try {
        return drive::findWayOut(_journey, WAY_OUT_PATIENCE_MS);
    } catch (const drive::JourneyError& error) {
        return concat("while waiting for a way out, ", error.what());
    }
}

std::string HeardAnswers::lostAccount() {
    const std::optional<AccountRecord> stored = Save::readAuthObject();
    if (!stored)
        return "the stored account is gone";
    if (stored->userID != _userId || stored->passwordMd5 != _passwordMd5)
        return concat("the stored account is now ", stored->userID, ", ", stored->username);
    return "";
}

std::string HeardAnswers::deliver(const std::string& name, const TypedObject& answer, const AnswerField& field,
                                  const WrongForm& form) {
    drive::Game& game = _journey.game();
    localserver::Server& server = game.server();
    if (!game.isRunning())
        return "the game ended";
    // A form that ended the session leaves the client to offer a way back, which the player takes by starting again.
    if (!game.waitFor(RECONNECTING_MS, [&] { return server.sessions().of(_userId) != nullptr; })) {
        if (std::string failure = restart(); !failure.empty())
            return "started again after the session ended, " + failure;
    }
    const TypedObject params = withForm(answer, field, form).asObject();
    server.sessions().of(_userId)->output +=
        wire::encodeFrame(wire::Kind::Response, {{wire::NAME, name}, {wire::PARAMS, params}});
    ++_delivered;
    if (std::string failure = advance(SETTLING_MS); !failure.empty())
        return failure;
    return livesOn();
}

std::string HeardAnswers::signInWith(const AnswerField& field, const WrongForm& form) {
    drive::Game& game = _journey.game();
    game.kill();
    _signInForm.emplace(field, form);
    game.start();
    const std::string failure = advance(SIGNING_IN_MS);
    _signInForm.reset();
    return failure.empty() ? livesOn() : failure;
}

std::string HeardAnswers::enterBattle() {
    if (_journey.holds(std::vector<std::string>{"scene", "SCENE_BATTLE"}))
        return "";
    if (std::string failure = restart(); !failure.empty())
        return failure;
    try {
        // Past the pause that repeated surrenders earn.
        _journey.run(
            "server rig shoot=off drive=off limit=1h\nserver clock 1d\nwait 20s\nsearch 1v1\n"
            "wait scene SCENE_BATTLE 120s");
    } catch (const drive::JourneyError& error) {
        return concat("no battle: ", error.what());
    }
    return "";
}

std::string HeardAnswers::restart() {
    drive::Game& game = _journey.game();
    game.kill();
    game.start();
    // A player whose battle is still on goes back into it.
    const bool settled = game.waitFor(START_MS, [&] {
        return _journey.holds(std::vector<std::string>{"scene", "SCENE_MENU"}) ||
               _journey.holds(std::vector<std::string>{"scene", "SCENE_BATTLE"});
    });
    if (std::string lost = lostAccount(); !lost.empty())
        return lost;
    if (_journey.probe("id") != concat(_userId))
        return concat("another account signed in: ", _journey.probe("id"));
    return settled ? "" : "it comes neither to the lobby nor back into its battle";
}

}  // namespace brannoc
