/*
 * Builds a screen-wide form with one text field and carries its entry from typing to SUBMIT. The
 * confirm button and the Enter key both run `confirm`, which fills in the default, normalises,
 * checks, and then either raises SUBMIT or shows an error. The enabled state of the confirm button
 * is the lock for both ways in. The default text lives in the field as real text, which the focus
 * listeners take out and put back.
 */
#include "client/ui/menu/component/InputPanel.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr double BACKDROP_ALPHA = 0.95;
/// Between the field, its description and the confirm button.
constexpr double GAP = 8;
constexpr VerticalLayout COLUMN{
    .gap = GAP, .padding = {.all = 12, .top = 30}, .hAlign = HAlign::Center, .vAlign = VAlign::Top};
constexpr double DESCRIPTION_WIDTH = 700;
constexpr int DESCRIPTION_SIZE = 26;
constexpr double CONFIRM_WIDTH = 200;
constexpr VerticalLayout CARD{.gap = GAP, .padding = {.all = 28, .top = 32}, .hAlign = HAlign::Center};

// The order is key, then text, then fallback key. The result is empty only if the chosen text is,
// as for a description with neither a key nor a text.
std::string chooseText(const std::string& key, const std::string& text, std::string_view fallbackKey = {}) {
    if (!key.empty()) {
        return TextManager::getString(key);
    }
    return text.empty() && !fallbackKey.empty() ? TextManager::getString(fallbackKey) : text;
}

/// Without one of its own, the description is a blank line, so that the button stands where it would below a text.
std::string chooseDescription(const InputPanelConfig& config) {
    const std::string text = chooseText(config.descriptionKey, config.description);
    return text.empty() ? " " : text;
}

}  // namespace

InputPanel::InputPanel(bool isForce, InputPanelConfig config) : _isForce(isForce), _config(std::move(config)) {}

void InputPanel::initialize() {
    setTitle(chooseText(_config.titleKey, _config.title, "choose_name"));
    setBackgroundSkin(make<Quad>(1, 1, COLOR_BLACK, BACKDROP_ALPHA));
    setLayout(COLUMN);
    // The header shows the title, with the way back on its left unless the entry is required.
    if (!_isForce) {
        addCancelButton();
    }

    // The field, its description and the confirm button stand together on one card.
    _card = addChild(make<LayoutGroup>(CARD));
    _card->setBackgroundSkin(
        make<Image>(keshTexture("panel_background_regular"), KeshTheme::PANEL_REGULAR_SCALE9_GRID));
    addField();

    const auto format = TextBoxFormat::body(DESCRIPTION_SIZE, KeshTheme::LIGHT_BLUE_TEXT_COLOR).centered();
    const auto description = _card->addChild(make<TextBox>(chooseDescription(_config), format));
    description->setName("input_description");
    description->setWidth(DESCRIPTION_WIDTH);

    _confirmButton = _card->addChild(make<Button>(TextManager::getString("confirm")));
    _confirmButton->setName("input_confirm_btn");
    _confirmButton->setWidth(CONFIRM_WIDTH);
    listen(*_confirmButton, TRIGGERED, &InputPanel::confirm);

    // Every frame, since the scene around it may move after the stage has changed its size.
    listen(*this, ADDED_TO_STAGE, &InputPanel::coverStage);
    listen(*this, ENTER_FRAME, &InputPanel::coverStage);
}

void InputPanel::addCancelButton() {
    const Ref<Button> cancel = make<Button>(TextManager::getString("cancel"), styles::DANGER_BACK_BUTTON);
    cancel->setName("input_cancel_btn");
    // The cast is unchecked: a subclass that gives the panel another kind of header breaks it.
    static_cast<Header*>(header())->addLeftItem(cancel);
    listen(*cancel, TRIGGERED, [this](Event& event) {
        // The listener is taken off before CLOSE is raised, so that a second tap cannot raise it
        // again.
        unlisten(*event.target());
        playSound("sfx_gui_cancel");
        dispatch(CLOSE);
    });
}

void InputPanel::addField() {
    const std::string& preset = _config.defaultValue;
    // The prompt is left out when there is a default, since the default already fills the field.
    _field = _card->addChild(
        make<TextInput>(preset.empty() ? chooseText(_config.promptKey, _config.prompt, "choose_name_prompt") : ""));
    _field->setName("input_field");
    _field->setTextAlign(HAlign::Center);
    _field->setWidth(_config.fieldWidth);
    _field->setMaxChars(_config.maxLength);
    _field->setDisplayAsPassword(_config.displayAsPassword);
    if (_config.multiline) {
        _field->setMultiline(true);
        _field->setHeight(_config.fieldHeight);
    }
    // Set before the listeners below are attached, so none of them reacts to the preset.
    setInputText(preset);

    listen(*_field, ENTER_PRESSED, &InputPanel::confirm);
    // An error belongs to the entry that was refused, so it goes as soon as the text changes.
    listen(*_field, CHANGE, [this] { _field->setErrorText({}); });
    // Clears only an untouched default: with "Guest" as the default, "Guest" is emptied on focus,
    // but "Guest1" stays to be edited.
    listen(*_field, FOCUS_IN, [this] {
        if (!_config.defaultValue.empty() && inputText() == _config.defaultValue) {
            setInputText({});
        }
    });
    // The counterpart of the clearing above: a field that is left empty gets its default back.
    listen(*_field, FOCUS_OUT, [this] {
        if (inputText().empty() && _config.useDefaultWhenEmpty) {
            setInputText(_config.defaultValue);
        }
    });
}

const std::string& InputPanel::inputText() const {
    return _field->text();
}

// Text set by code keeps the same limit as typed text: at a `maxLength` of 15 a longer text is
// cut, at 0 it is set whole.
void InputPanel::setInputText(const std::string& text) {
    _field->setText(_config.maxLength > 0 ? cutToLength(text, _config.maxLength) : text);
}

void InputPanel::setConfirmEnabled(bool enabled) {
    _confirmButton->setEnabled(enabled);
}

void InputPanel::showError(std::string message) {
    // Focus first: a field that still shows the default gives it up on focus, and a change clears the error text.
    _field->setFocus();
    _field->setErrorText(std::move(message));
}

// The stage's bounds are taken in the parent's coordinates, so the panel covers the screen even if
// the parent is moved or scaled. It needs a parent, which is why it first runs on ADDED_TO_STAGE.
void InputPanel::coverStage() {
    const Rect screen = stage().boundsIn(*parent());
    setPosition(screen.topLeft());
    setSize(screen.width, screen.height);
}

void InputPanel::confirm() {
    // The Enter key gets here without the button, so the disabled state has to be checked again.
    if (!_confirmButton->isEnabled()) {
        return;
    }
    // Enter can confirm while the field still has the focus and is empty, before FOCUS_OUT has put
    // the default back.
    std::string entry = inputText().empty() && _config.useDefaultWhenEmpty ? _config.defaultValue : inputText();
    // The check and SUBMIT use the normalised entry, and the field is given it too.
    if (_config.normalize) {
        entry = _config.normalize(entry);
        setInputText(entry);
    }

    const InputVerdict verdict = check(entry);
    if (verdict.ok) {
        // Locked before the dispatch, so that a listener which calls `setConfirmEnabled(true)`
        // while it handles SUBMIT has the last word.
        setConfirmEnabled(false);
        dispatch(SUBMIT, entry);
    } else {
        playSound("sfx_gui_click_heavy");
        // A validator that answers with a plain false has no error text, and gets the message of
        // the config's key.
        showError(verdict.error.empty() ? TextManager::getString(_config.errorMessageKey) : verdict.error);
    }
}

// Without a validator only the length counts, in UTF-16 units, so a character outside the basic
// plane, such as most emoji, counts as 2. With the limits 3 and 15, "ab" fails and "abc" passes. A
// `maxLength` of 0 or less drops the upper limit. The bool turns into a verdict without an error
// text.
InputVerdict InputPanel::check(const std::string& entry) const {
    if (_config.validate) {
        return _config.validate(entry);
    }
    const int length = static_cast<int>(utf16Length(entry));
    return length >= _config.minLength && (_config.maxLength <= 0 || length <= _config.maxLength);
}

}  // namespace brannoc
