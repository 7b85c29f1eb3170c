/*
 * Adds a music and a sound button to the fold-out menu, both driven by the same code. A Switch
 * holds pointers to the AudioManager methods for its setting, so a tap can flip the mute flag,
 * save it and refresh the icon without knowing which setting it is.
 */
#include "client/battle/view/hud/BattleOptionsMenu.h"

#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/util/LocalStore.h"
#include "platform/controls/Button.h"
#include "platform/core/Text.h"

namespace brannoc {

struct BattleOptionsMenu::Switch {
    const char* name;
    StoreKey key;
    bool (AudioManager::*isMuted)() const;
    void (AudioManager::*setMuted)(bool);

    std::string icon() const {
        // The icon shows the present state, not what a tap would do: muted music gives
        // "button_icon_music_off".
        return concat("button_icon_", name, (AudioManager::instance().*isMuted)() ? "_off" : "_on");
    }

    void toggle() const {
        AudioManager& audio = AudioManager::instance();
        const bool muted = !(audio.*isMuted)();
        (audio.*setMuted)(muted);
        LocalStore::saveValue(key, muted);
    }
};

void BattleOptionsMenu::initialize() {
    ToggleMenu::initialize();
    addSwitch({"music", StoreKey::MuteMusic, &AudioManager::muteMusic, &AudioManager::setMuteMusic});
    addSwitch({"sound", StoreKey::MuteSounds, &AudioManager::muteSounds, &AudioManager::setMuteSounds});
}

void BattleOptionsMenu::addSwitch(const Switch& setting) {
    const std::string name = concat(setting.name, "_btn");
    // The setting is captured by value, because the caller's Switch is a temporary that is gone
    // before a tap. The button is looked up by name at that time, and toggle runs first so that
    // the icon reads the new state.
    addButton(setting.icon(), [this, setting, name] {
        setting.toggle();
        findChild<Button>(name)->setIcon(keshTexture(setting.icon()));
        playSound("sfx_gui_click");
    })->setName(name);
}

}  // namespace brannoc
