/*
 * Builds the settings panel from top to bottom and connects its controls. Toggles act on their
 * managers directly, while account, scene and server changes bubble up as events for an ancestor
 * to carry out, and replays are left to a ReplayBrowser. The screen doesn't remove itself: close
 * dispatches CLOSE and its listener does the rest. The build methods add to _content, so
 * buildFrame must run before them, and the order of the calls is the order on the screen.
 */
#include "client/ui/menu/settings/SettingScreen.h"

#include "client/config/BuildConfig.h"
#include "client/config/ServerTargetResolver.h"
#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/DrillAimFadeManager.h"
#include "client/manager/NotificationManager.h"
#include "client/manager/ParticleEffectsManager.h"
#include "client/manager/SupportManager.h"
#include "client/manager/VibrationManager.h"
#include "client/server/model/PlayerAccount.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/SceneEvent.h"
#include "client/ui/menu/AccountEvents.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/screen/LobbyHost.h"
#include "client/ui/menu/settings/AdminTools.h"
#include "client/ui/menu/settings/LanguageChooser.h"
#include "client/ui/menu/settings/ProfileCard.h"
#include "client/ui/menu/settings/ReplayBrowser.h"
#include "client/ui/menu/settings/SettingsParts.h"
#include "client/ui/prompt/GooglePlayReviewManager.h"
#include "client/ui/prompt/InterstitialAdManager.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/DebugOverlay.h"
#include "client/util/LocalStore.h"
#include "client/util/PlatformUtil.h"
#include "client/util/Save.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

using namespace settings;
using TextManager::getString;

constexpr Rect PANEL{270, 30, 1060, 660};
constexpr double HEADER_HEIGHT = 64;
constexpr double INSET = 34;
// The panel's background starts at this height and grows to the full one while it fades in.
constexpr double OPENING_HEIGHT = 170;
constexpr double OPENING_SECONDS = 0.2;
constexpr double SPOT_SIZE = 60;
/// The log opens for taps on these corners: 0 is the top left, 1 the bottom left and 2 the bottom right.
constexpr std::array DIAGNOSTIC_SEQUENCE{0, 1, 2, 0};
constexpr double DIAGNOSTIC_TAP_MS = 2000;

bool offersSupport() {
    return SupportManager::instance().nativeEnabled() || isRegionalMarket(BuildConfig::knownMarket());
}

}  // namespace

// The browser comes first because the later sections ask it for their buttons.
void SettingScreen::initialize() {
    _replays = make<ReplayBrowser>(*this);
    buildFrame();
    _content->addChild(makeSectionHeader("profile"));
    _profile = _content->addChild(make<ProfileCard>());
    buildPreferences();
    buildRecoveryPaths();
    buildFurtherOptions();
    buildPrivilegedActions();
}

// Ancestors can be found only once the screen is attached, which is why this isn't done in
// initialize. Outside a LobbyHost the profile and the email button keep what they showed when they
// were built.
void SettingScreen::onAddedToStage() {
    if (LobbyHost* lobby = findAncestor<LobbyHost>()) {
        _profile->listen(lobby->scene(), ACCOUNT_DETAILS_CHANGED, &ProfileCard::refresh);
        listen(lobby->scene(), ACCOUNT_DETAILS_CHANGED, &SettingScreen::showBoundEmail);
    }
}

void SettingScreen::onDispose() {
    // The browser is no child of this screen, so it has to be disposed by hand, which also closes
    // its own pop-ups. The same goes for the pop-up opened from here.
    _replays->dispose();
    _popUp.disposeAndReset();
}

void SettingScreen::buildFrame() {
    // Added first, so it lies under the panel: a tap beside the panel reaches it and closes the
    // screen.
    const auto backdrop = addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, COLOR_BLACK, 0));
    listen(*backdrop, TAPPED, &SettingScreen::close);
    tween(*backdrop, OPENING_SECONDS).fadeTo(0.9);

    // A narrow screen shows the whole panel, smaller.
    _panel = addChild(make<Sprite>());
    // With the pivot in the middle, a smaller scale shrinks the panel around its centre. At a fill
    // width of 1000 the scale is 1000 / 1094, about 0.91; from 1094 upwards it stays at 1.
    _panel->setPivot(PANEL.width / 2, PANEL.height / 2);
    _panel->setPosition(PANEL.center());
    _panel->setScale(std::min(1.0, fillWidth() / (PANEL.width + INSET)));

    const auto background =
        _panel->addChild(make<Image>(keshTexture("panel_background_regular"), KeshTheme::PANEL_REGULAR_SCALE9_GRID));
    background->setSize(PANEL.width, OPENING_HEIGHT);
    background->setAlpha(0);
    tween(*background, OPENING_SECONDS).heightTo(PANEL.height).fadeTo(1).ease(Ease::OutBack);
    const auto header =
        _panel->addChild(make<Image>(keshTexture("header_background"), KeshTheme::PANEL_HEADER_SCALE9_GRID));
    header->setSize(PANEL.width - 8, HEADER_HEIGHT);
    header->setPosition(4, 4);

    _content = _panel->addChild(make<ScrollContainer>(VerticalLayout{.gap = 12, .padding = {.bottom = 12}}));
    _content->setPosition(INSET, HEADER_HEIGHT + 8);
    // The content is 572 high and starts at 72, so it ends at 644, 16 above the panel's lower
    // edge.
    _content->setSize(CONTENT_WIDTH, PANEL.height - HEADER_HEIGHT - 24);
    _content->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // The spots are added after the content, so that they lie above it and get the taps in their
    // corners.
    buildDiagnosticSpots();

    const auto title = _panel->addChild(
        make<TextBox>(PANEL.width, HEADER_HEIGHT, getString("settings"), TextBoxFormat::title(32).centered()));
    // The title spans the whole header and lies above the top left spot, so it has to let taps
    // through.
    title->setTouchable(false);
    title->centerGlyphsVertically(HEADER_HEIGHT / 2 + 2);
    const auto closeButton = _panel->addChild(onTap(makeCloseButton(), [this] { close(); }));
    closeButton->setPosition(PANEL.width - closeButton->width() - 10, 10);
}

void SettingScreen::buildPreferences() {
    _content->addChild(makeSectionHeader("settings"));
    const auto grid = _content->addChild(makeGrid());
    // Adds one toggle whose handler keeps its own copy of apply, as it runs long after this method
    // has returned. The click is played after apply, so switching sound off silences its own click
    // and switching it on makes it heard.
    const auto add = [&](std::string_view key, bool on, std::function<void(bool)> apply) {
        grid->addChild(makeToggleCard(key, on, [apply](bool nowOn) {
            apply(nowOn);
            playSound("sfx_gui_click_wet");
        }));
    };
    // The manager and the store keep the muted state, the opposite of what the toggle shows, hence
    // the negations. The same holds for music.
    add("sound", !AudioManager::instance().muteSounds(), [](bool on) {
        AudioManager::instance().setMuteSounds(!on);
        LocalStore::saveValue(StoreKey::MuteSounds, !on);
    });
    add("music", !AudioManager::instance().muteMusic(), [](bool on) {
        AudioManager::instance().setMuteMusic(!on);
        LocalStore::saveValue(StoreKey::MuteMusic, !on);
    });
    add("vibration", LocalStore::readValue(StoreKey::Vibrate).asBool(), VibrationManager::setEnabled);
    add("notifications", NotificationManager::isUserPreferenceEnabled(), [](bool on) {
        // onUserPreferenceChanged is given no value, so the choice is stored before it is called.
        LocalStore::saveValue(StoreKey::NotificationsEnabled, on);
        NotificationManager::instance().onUserPreferenceChanged();
    });
    add("particle_effects", ParticleEffectsManager::instance().enabled(),
        [](bool on) { ParticleEffectsManager::instance().setEnabled(on); });
    add("drill_aim_fade", DrillAimFadeManager::instance().enabled(),
        [](bool on) { DrillAimFadeManager::instance().setEnabled(on); });
}

void SettingScreen::buildRecoveryPaths() {
    // The handler keeps the address of the event type, not a copy, so pass constants that outlive
    // the screen and never a temporary.
    const auto asking = [this](const EventType<>& request, std::string label, std::string_view icon) {
        return onTap(makeOptionButton(std::move(label), icon), [this, request = &request] { bubble(*request); });
    };
    // Label and icon are left empty here because showBoundEmail sets them, now and again when the
    // account's details change. It needs the button to exist.
    _emailButton = asking(BIND_EMAIL, "", "");
    _emailButton->setName("bind_email_btn");
    showBoundEmail();

    _content->addChild(makeSectionHeader("profile_account_recovery_paths_section"));
    _content->addChild(makeRecoveryRow(
        "email", _emailButton, asking(RESTORE_ACCOUNT, getString("recover_by_email"), "icon_restore_by_email")));
    _content->addChild(makeRecoveryRow(
        "profile_password_recovery_path", asking(SET_PASSWORD_ATTEMPT, getString("set_password"), "icon_password"),
        asking(RECOVER_ACCOUNT_PASSWORD_ATTEMPT, getString("recover_by_password"), "icon_restore_by_password")));
}

/// Once an address is bound, the button shows it instead of offering to bind one.
void SettingScreen::showBoundEmail() {
    const std::string address = Save::readAuxValue(Save::AUX_EMAIL).asText();
    _emailButton->setLabel(address.empty() ? getString("bind_email") : address);
    _emailButton->setIcon(keshTexture(address.empty() ? "icon_email" : "icon_verified_email"));
    // The button works only while no address is bound; afterwards it is just a display of the
    // address.
    _emailButton->setEnabled(address.empty());
}

void SettingScreen::buildFurtherOptions() {
    _content->addChild(makeSectionHeader("profile_additional_options_section"));
    const auto grid = _content->addChild(makeGrid());
    grid->addChild(onTap(makeOptionButton(getString("language"), "icon_language"), [this] { showLanguageChooser(); }));
    grid->addChild(_replays->makeListButton());
    // The Google Play and support buttons appear only where they apply, so the number of cells in
    // this grid varies.
    if (GooglePlayReviewManager::isGooglePlay()) {
        grid->addChild(onTap(makeOptionButton(getString("googleplay_review_title"), ""), [] {
            playSound("sfx_gui_click");
            GooglePlayReviewManager::instance().openStoreListing();
        }));
    }
    if (offersSupport()) {
        grid->addChild(
            onTap(makeOptionButton(getString("support"), "icon_support"), [] { SupportManager::instance().open(); }));
    }
}

void SettingScreen::buildPrivilegedActions() {
    // Either condition opens the section, but they don't show the same buttons. An admin without a
    // debugger build gets the admin tools alone; a debugger also gets the server target and the
    // replay by ID.
    if (!PlatformUtil::isDebugger() && !PlayerAccount::isAdmin()) {
        return;
    }
    _content->addChild(makeSectionHeader("settings_privileged_actions_section"));
    const auto grid = _content->addChild(makeGrid());
    if (PlatformUtil::isDebugger()) {
        const std::string label = concat(getString("server_target"), ": ",
                                         ServerTargetResolver::getTargetLabel(ServerTargetResolver::resolve().target));
        grid->addChild(onTap(makeOptionButton(label, "icon_database"), [this] { showServerTargetChooser(); }));
    }
    grid->addChild(onTap(makeOptionButton(getString("admin"), "icon_password", styles::SIMPLE_CALL_TO_ACTION_BUTTON),
                         [this] { showAdminTools(); }));
    if (PlatformUtil::isDebugger()) {
        grid->addChild(_replays->makeByIdButton());
    }
}

void SettingScreen::buildDiagnosticSpots() {
    // The order of the corners gives the spots the numbers that DIAGNOSTIC_SEQUENCE uses, so the
    // two must change together. The lower spots start at 630 and reach 30 below the panel's edge.
    const std::array corners{Point(0, 0), Point(0, PANEL.height - SPOT_SIZE / 2),
                             Point(PANEL.width - SPOT_SIZE, PANEL.height - SPOT_SIZE / 2)};
    for (int index = 0; const Point corner : corners) {
        const auto spot = _panel->addChild(make<Quad>(SPOT_SIZE, SPOT_SIZE, COLOR_BLACK, 0));
        spot->setName("log_spot");
        spot->setPosition(corner);
        // Each handler captures its own number, 0, 1 and 2 in turn, and the increment happens as
        // the handler is made.
        listen(*spot, TAPPED, [this, number = index++] { onDiagnosticSpot(number); });
    }
}

// Returns the button it was given, so a button can be made, connected and added in one expression.
Ref<Button> SettingScreen::onTap(Ref<Button> button, std::function<void()> action) {
    listen(*button, TRIGGERED, std::move(action));
    return button;
}

void SettingScreen::close() {
    dispatch(CLOSE);
    playSound("sfx_gui_cancel");
}

void SettingScreen::showLanguageChooser() {
    const auto chooser = make<LanguageChooser>();
    _popUp = chooser;
    // The chooser only asks to be closed; disposing of it is left to this screen.
    listen(*chooser, CLOSE, [this] { _popUp.disposeAndReset(); });
    listen(*chooser, LANGUAGE_CHOSEN, &SettingScreen::changeLanguage);
    chooser->show();
}

// The new language is loaded before the menu scene is asked for, so that the scene is built with
// the new texts. Open pop-ups are disposed of because they still show the old ones. The change of
// scene comes last, after the choice has been stored and sent to the server.
void SettingScreen::changeLanguage(const std::string& id) {
    LanguageLoader::instance().changeLanguage(id);
    popUps().disposeAll();
    LocalStore::saveValue(StoreKey::Language, id);
    AccountTraffic::instance().requestLanguageChange(id);
    bubble(CHANGE_SCENE, {SceneName::Menu});
}

void SettingScreen::showServerTargetChooser() {
    playSound("sfx_gui_click");
    std::vector<ButtonEntry> buttons;
    for (const ServerTarget target : ServerTargetResolver::getAllowedTargets()) {
        // The label is what the player reads, while the event carries the target's name. The
        // cancel button below has no action of its own.
        buttons.push_back({std::string(ServerTargetResolver::getTargetLabel(target)),
                           [this, target] { bubble(CHANGE_SERVER_TARGET, std::string(targetName(target))); }});
    }
    buttons.push_back({getString("cancel")});
    _popUp = Alert::show({getString("server_target_switch"), getString("server_target_switch_desc"), buttons});
}

void SettingScreen::showAdminTools() {
    playSound("sfx_gui_click");
    _popUp = popUps().add(make<AdminTools>());
    // The tools close before the preview opens. If its callback runs, the shop is requested first
    // and CLOSE follows, since the request has to bubble while this screen is still in place.
    listen(*_popUp, NO_ADS_PREVIEW_REQUESTED, [this] {
        _popUp.disposeAndReset();
        InterstitialAdManager::instance().showRemoveAdsPromptPreview(guarded([this] {
            bubble(SCREEN_REQUEST, {SCREEN_ID_SHOP});
            dispatch(CLOSE);
        }));
    });
}

// Counts how many taps in a row have matched the sequence, so 0, 1, 2, 0 opens the log. A wrong
// tap sets the count to 0 and isn't taken as a new start, even on spot 0: after 0, 0 the count is
// 0, not 1.
void SettingScreen::onDiagnosticSpot(int spot) {
    _diagnosticStep = spot == DIAGNOSTIC_SEQUENCE[_diagnosticStep] ? _diagnosticStep + 1 : 0;
    _diagnosticTimeout.cancel();
    // The timer starts afresh with each tap, so the limit is 2 seconds between two taps and not
    // for the whole sequence.
    _diagnosticTimeout = after(DIAGNOSTIC_TAP_MS, [this] { _diagnosticStep = 0; });
    if (_diagnosticStep == DIAGNOSTIC_SEQUENCE.size()) {
        // The count is reset on completion because a step of 4 would index past the end of the
        // sequence at the next tap.
        _diagnosticStep = 0;
        GameLog::showOverlay();
    }
}

}  // namespace brannoc
