/*
 * Builds a scrolling form and turns its contents into inbox campaign requests. Text fields are
 * registered in _inputs under their prompts, and submit copies them into _form just before a
 * request reads it; the mode buttons write into _form directly. An accepted request sets
 * _pendingAction, which disables both submit buttons until onResult clears it. Server replies, a
 * lost connection and a request that could not be sent all end in onResult, which reports the
 * outcome in the status line, or in a toast once the panel has left the stage.
 */
#include "client/ui/menu/settings/AdminTools.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/stage/Canvas.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Toast.h"
#include "platform/core/Digest.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Clipboard.h"

namespace brannoc {
namespace {

using Form = CampaignForm;

constexpr double PANEL_WIDTH = 780;
constexpr double ROW_WIDTH = 720;
constexpr double GAP = 10;
constexpr double CONTROL_HEIGHT = 48;
constexpr double CONTENT_HEIGHT = 170;
constexpr int TITLE_SIZE = 24;
constexpr int NOTE_SIZE = 16;
/// Two lines, the longest report, so that the buttons below stay where the finger left them.
constexpr double STATUS_HEIGHT = 2 * (1.125 * NOTE_SIZE + 4);
constexpr char HINT[] =
    R"(Body: text or lines. Optional "link": {"url": "https://example.com/news", "label": "Read more"})";
constexpr char EXAMPLE_CONTENT[] = R"({"en": {"title": "Maintenance gift",
  "body": ["Thanks for your patience.", "Balance notes can go here."]},
 "fa": {"title": "Persian title", "body": "Persian body"}})";

// The width of one of `parts` equal controls that fill a row with gaps between them: share(2) is
// (720 - 10) / 2 = 355, and share(4) is (720 - 30) / 4 = 172.5.
constexpr double share(int parts) {
    return (ROW_WIDTH - GAP * (parts - 1)) / parts;
}

/// The operators' texts are English in every language, in the face, direction and digits of English.
TextBoxFormat english(int size, Color color = KeshTheme::LIGHT_TEXT_COLOR) {
    return TextBoxFormat::global(size, color).digitsAsWritten();
}

TextFormat englishFormat(int size, Color color = KeshTheme::LIGHT_TEXT_COLOR) {
    return english(size, color).textFormat();
}

void notify(std::string message, double seconds) {
    Toast::show(std::move(message), seconds)->setTextFormat(englishFormat(NOTE_SIZE));
}

}  // namespace

void AdminTools::initialize() {
    setTitle("Admin Tools");
    setWidth(PANEL_WIDTH);
    setMaxHeight(0.86 * fillHeight());
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    setLayout(VerticalLayout{.gap = GAP, .hAlign = HAlign::Center});

    // The layout stacks children in the order they are added, so the order of these calls is the
    // order on screen.
    buildMessageSection();
    buildTargetSection();
    buildMd5Section();
    addButton(*this, "Preview No-Ad Alert", styles::SIMPLE_CALL_TO_ACTION_BUTTON, share(2), [this] {
        playSound("sfx_gui_click");
        dispatch(NO_ADS_PREVIEW_REQUESTED);
    });
    addButton(
        *this, TextManager::getString("cancel"), styles::SIMPLE_DANGER_BUTTON, share(2),
        [this] {
            playSound("sfx_gui_cancel");
            dispose();
        },
        false);

    EventDispatcher& hub = Hub::events();
    listen(hub, ADMIN_INBOX_CAMPAIGN_RESULT, &AdminTools::onResult);
    listen(hub, DISCONNECT, [this] {
        // Matters only while a request is out: its reply may no longer come, and the submit
        // buttons would stay disabled. The stored wire name is turned back into the action so that
        // the failure message can name it.
        if (!_pendingAction.empty()) {
            onResult({{.reasonCode = "not_connected"}, fromWireName<CampaignAction>(_pendingAction)});
        }
    });
    AccountTraffic::instance().requestCurrentTimestamp();
}

void AdminTools::buildMessageSection() {
    addText(*this, "Public Inbox", TITLE_SIZE, ROW_WIDTH);
    addText(*this, HINT, NOTE_SIZE, ROW_WIDTH);
    const auto content = addField(*this, Form::CONTENT, ROW_WIDTH);
    content->setMultiline(true);
    content->setHeight(CONTENT_HEIGHT);
    content->setText(EXAMPLE_CONTENT);

    addText(*this, "Message Options", TITLE_SIZE, ROW_WIDTH);
    addLabelledFields({{Form::DEFAULT_LANGUAGE, "en"}, {Form::COINS, "0"}, {Form::GEMS, "0"}, {Form::CHEST, "0"}});
    addText(*this, "Delivery Window", TITLE_SIZE, ROW_WIDTH);
    addLabelledFields({{Form::DELAY, "0"}, {Form::DURATION, "1440"}});
    const auto presets = addRow();
    // Each label goes with its length in minutes, the unit of the duration field: 7d is 7 * 1440 =
    // 10080. The field's initial 1440 equals the 24h preset.
    for (const auto& preset : {std::pair{"1h", 60}, {"6h", 360}, {"24h", 1440}, {"7d", 10080}}) {
        // The minutes are copied because the loop variable is gone when the button is pressed. The
        // duration field must already be registered, as `at` throws for a missing key.
        addButton(*presets, preset.first, styles::SIMPLE_BUTTON, share(4), [this, minutes = preset.second] {
            _inputs.at(Form::DURATION)->setText(concat(minutes));
            playSound("sfx_gui_click");
        });
    }
}

void AdminTools::buildTargetSection() {
    addText(*this, "Target", TITLE_SIZE, ROW_WIDTH);
    // The mode string is passed by reference, so pressing a button changes the form itself and
    // submit has nothing to copy for it.
    addModeButtons(*addRow(), _form.targetMode, {{"all", "All"}, {"users", "Specific"}, {"segment", "Segment"}},
                   share(3));
    addField(*this, Form::USERS, ROW_WIDTH)->setMultiline(true);
    addSegmentFields(*addRow(), {Form::LANGUAGES, Form::COUNTRIES, Form::LEAGUES}, share(3));
    addSegmentFields(*addRow(), {Form::MIN_MEDAL, Form::MAX_MEDAL, Form::MIN_XP, Form::MAX_XP}, share(4));
    const auto last = addRow();
    addSegmentFields(*last, {Form::MIN_VERSION, Form::MAX_VERSION}, share(5));
    addModeButtons(*last, _form.tutorialMode, {{"any", "Tut: Any"}, {"yes", "Tut: Yes"}, {"no", "Tut: No"}}, share(5));
    // Comes after the fields and mode buttons exist: it looks up the users field, gives the mode
    // buttons their first labels, and enables only what suits the initial mode.
    applyModes();

    // Just above the buttons whose requests it reports on, where nothing stands over the form.
    _status = addChild(make<TextBox>(ROW_WIDTH, STATUS_HEIGHT, "", english(NOTE_SIZE)));
    _status->setName("admin_status");

    InboxTraffic& inbox = InboxTraffic::instance();
    const auto actions = addRow();
    // Both are kept so that setPendingAction can disable them together. The names below rely on
    // this order, preview first.
    _submitButtons = {
        addButton(*actions, "Preview Count", styles::SIMPLE_CALL_TO_ACTION_BUTTON, share(2),
                  [this, &inbox] {
                      // The form is read inside the closure, so that this happens after submit has
                      // copied the fields and within its try block, which catches what the form
                      // rejects.
                      submit("Previewing target...", "preview",
                             [&] { return inbox.requestAdminInboxPreview(_form.readTarget()); });
                  }),
        addButton(*actions, "Create Campaign", styles::SIMPLE_CALL_TO_ACTION_BUTTON, share(2), [this, &inbox] {
            submit("Creating campaign...", "create",
                   [&] { return inbox.requestAdminInboxCreate(_form.readCampaign()); });
        })};
    _submitButtons[0]->setName("preview_count_btn");
    _submitButtons[1]->setName("create_campaign_btn");
}

void AdminTools::buildMd5Section() {
    addText(*this, "MD5 Tool", TITLE_SIZE, ROW_WIDTH);
    const auto input = addField(*this, "Enter text to hash", ROW_WIDTH);
    const auto result = addText(*this, "", NOTE_SIZE, ROW_WIDTH);
    addButton(*this, "Hash & Copy", styles::SIMPLE_BUTTON, share(2), [input, result] {
        result->setText(md5Hex(input->text()));
        service<Clipboard>().setText(result->text());
        // This text is in the player's language, so it does not go through notify, which sets the
        // English format.
        Toast::show(TextManager::getString("copied_to_clipboard"), 0.7);
    });
}

Ref<TextBox> AdminTools::addText(Sprite& parent, std::string text, int size, double width) {
    // The text size serves only as a first height; the box then grows to fit its text.
    auto box = parent.addChild(make<TextBox>(width, size, std::move(text), english(size)));
    box->autoSizeVertically();
    return box;
}

Ref<LayoutGroup> AdminTools::addRow() {
    return addChild(make<LayoutGroup>(HorizontalLayout{.gap = GAP}));
}

// The prompt is at once the placeholder, the control's name and the key in _inputs, so it must be
// unique in the panel: a second field with the same prompt would replace the first in the map, and
// submit would no longer read the first.
Ref<TextInput> AdminTools::addField(Sprite& parent, const char* prompt, double width, std::string initial) {
    const auto input = parent.addChild(make<TextInput>(prompt));
    input->setName(prompt);
    input->setSize(width, CONTROL_HEIGHT);
    input->setTextAlign(HAlign::Left);
    input->setText(std::move(initial));
    return _inputs[prompt] = input;
}

void AdminTools::addLabelledFields(std::initializer_list<std::pair<const char*, const char*>> fields) {
    const auto row = addRow();
    // The fields share the row evenly, so four of them are 172.5 wide and two are 355.
    const double width = share(static_cast<int>(fields.size()));
    for (const auto& [prompt, initial] : fields) {
        const auto group = row->addChild(make<LayoutGroup>(VerticalLayout{.gap = 2}));
        addText(*group, prompt, NOTE_SIZE, width);
        addField(*group, prompt, width, initial);
    }
}

void AdminTools::addSegmentFields(Sprite& row, std::initializer_list<const char*> prompts, double width) {
    for (const char* prompt : prompts) {
        // Remembered so that applyModes can enable these fields for segment targeting and disable
        // them otherwise.
        _segmentControls.push_back(addField(row, prompt, width));
    }
}

Ref<Button> AdminTools::addButton(Sprite& parent, std::string label, const char* style, double width,
                                  std::function<void()> action, bool english) {
    auto button = parent.addChild(make<Button>(std::move(label), style));
    button->setSize(width, CONTROL_HEIGHT);
    // Without this the button keeps the typography of its style, as the cancel button does for its
    // translated label.
    if (english) {
        KeshTheme::applyButtonTypography(
            *button, englishFormat(KeshTheme::FONT_SIZE_BUTTON),
            englishFormat(KeshTheme::FONT_SIZE_BUTTON, KeshTheme::LIGHT_DISABLED_TEXT_COLOR));
    }
    listen(*button, TRIGGERED, std::move(action));
    return button;
}

void AdminTools::addModeButtons(Sprite& row, std::string& chosen, std::initializer_list<Mode> modes, double width) {
    for (const Mode& mode : modes) {
        // `chosen` must outlive the buttons, because this closure and _modeButtons both keep
        // referring to it; the strings passed in are members of _form. The mode is copied, since
        // the list it comes from ends with the call.
        const auto button = addButton(row, "", styles::SIMPLE_BUTTON, width, [this, &chosen, mode] {
            chosen = mode.id;
            applyModes();
            playSound("sfx_gui_click");
        });
        button->setName(mode.id);
        _modeButtons.push_back({button, mode, &chosen});
        // Compares addresses, not text, to tell which group is being built. The tutorial choice is
        // part of the segment, so its buttons are enabled and disabled with the segment fields.
        if (&chosen == &_form.tutorialMode) {
            _segmentControls.push_back(button);
        }
    }
}

void AdminTools::applyModes() {
    // Relabels the buttons of both groups, each against its own group's string. After a press on
    // Segment the target row reads "[ ] All", "[ ] Specific", "[x] Segment".
    for (const auto& [button, mode, chosen] : _modeButtons) {
        button->setLabel(concat(*chosen == mode.id ? "[x] " : "[ ] ", mode.label));
    }
    _inputs.at(Form::USERS)->setEnabled(_form.targetMode == "users");
    for (const auto& control : _segmentControls) {
        control->setEnabled(_form.targetMode == "segment");
    }
}

void AdminTools::submit(const char* status, std::string_view action, const std::function<bool()>& request) {
    // Copies disabled fields too, so the target mode has to tell which of them count.
    for (const auto& [prompt, input] : _inputs) {
        _form.fields[prompt] = input->text();
    }
    try {
        // A request that could not be sent takes the same path as a failed reply, so the buttons
        // and the status line end up in the same state.
        if (!request()) {
            onResult({{.reasonCode = "not_connected"}, fromWireName<CampaignAction>(action)});
            return;
        }
    } catch (const std::invalid_argument& mistake) {
        // A mistake in the form is only told in a toast. Nothing was sent, so the buttons stay
        // enabled and the status line keeps its last report.
        notify(mistake.what(), 1);
        return;
    }
    // Set only after the request was accepted, which counts on the result arriving later and not
    // from within the call.
    setPendingAction(action);
    _status->setText(status);
}

void AdminTools::onResult(const CampaignResult& result) {
    // Comes first so that the submit buttons are enabled again whatever the outcome, even for a
    // successful action that has no report below.
    setPendingAction("");
    if (!result.success) {
        // The action may be absent, which leaves its name blank. The empty notice makes a toast
        // fall back on the full status text.
        report(concat("Inbox ", result.action ? wireName(*result.action) : "", " failed: ", result.reasonCode), {}, 1);
    } else if (result.action == CampaignAction::Preview) {
        report(concat("Preview matched ", result.matchCount, " players."),
               concat("Matched ", result.matchCount, " players"), 0.8);
    } else if (result.action == CampaignAction::Create) {
        report(concat("Campaign created: ", result.campaignId, "\nCurrent preview count: ", result.matchCount),
               "Inbox campaign created", 0.8);
    }
}

void AdminTools::report(std::string status, std::string notice, double seconds) {
    // Passes a copy, because the toast below may still need the text.
    _status->setText(status);
    if (!isOnStage()) {
        // Dismissed while the server was busy: only a toast can still tell.
        notify(notice.empty() ? std::move(status) : std::move(notice), seconds);
        return;
    }
    // Brings the layout up to date before positions are read from it, since a new text or earlier
    // changes may have moved things.
    validate();
    const double top = _status->y();
    const double bottom = top + _status->height();
    const double shown = verticalScrollPosition();
    const double height = viewPort().height;
    // Scrolls only when part of the line is out of view, and no further than needed. In a view 600
    // high at position 0, a line from 900 to 944 scrolls to 344; one above the view is brought to
    // the top edge.
    if (top < shown || bottom > shown + height) {
        scrollToPosition({}, top < shown ? top : bottom - height);
    }
}

void AdminTools::setPendingAction(std::string_view action) {
    // An empty action means that nothing is pending, which is also what enables the buttons.
    _pendingAction = action;
    for (const auto& button : _submitButtons) {
        button->setEnabled(action.empty());
    }
}

}  // namespace brannoc
